#pragma once

#include "engine/Element.h"

namespace zintari {

/// Shows the platform's passing notices for a few seconds each, over everything else.
class NoticeBar : public Element
{
    Q_OBJECT
    QML_ELEMENT

public:
    using Element::Element;

protected:
    void componentComplete() override;

private:
    void Enqueue(const QString& text);
    void ShowNext();

    /// The notice on show comes first.
    QStringList _queue;
};

} // namespace zintari
