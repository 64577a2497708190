#pragma once

#include "framework/items/FlippableItem.h"

namespace zintari {

/// One card of the field, with a picture or nothing on its front.
class UniqueAnswerItem : public FlippableItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// Face down.
    void Show() { ShowWithProperSide(Side::BACK); }
    /// An empty id leaves the front blank.
    void SetContent(const QString& imageID);
    const QString& imageID() const { return _imageID; }

    Q_INVOKABLE void HandleAnswerItemClicked();

signals:
    void OnAnswerItemSelected(zintari::UniqueAnswerItem* answerItem);

private:
    QString _imageID;
};

} // namespace zintari
