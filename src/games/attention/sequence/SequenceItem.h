#pragma once

#include "engine/Element.h"
#include "games/attention/sequence/SequenceManager.h"

namespace zintari {

/// One card, with its value as a number, a word or a die face. It is filled once.
class SequenceItem : public Element
{
    Q_OBJECT
    QML_ELEMENT

public:
    void DisplayForContent(SequenceCard card);
    void SetClicked();
    Q_INVOKABLE void HandleClicked();

signals:
    void OnClicked(int value);

private:
    int _value = 0;
};

} // namespace zintari
