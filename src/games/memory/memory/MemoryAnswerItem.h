#pragma once

#include "framework/items/FlippableItem.h"

namespace zintari {

/// One card: a picture on its front, its number and the marks of an answer on its back.
class MemoryAnswerItem : public FlippableItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// Face down and unmarked.
    void Show();
    void SetContent(int number, const QString& imageID);
    const QString& imageID() const { return _imageID; }

    void ShowAsDefault() { SetIndicators(false, false); }
    void ShowAsSelected() { SetIndicators(true, false); }
    /// After a moment, with its sound.
    void ShowAsIncorrect();

    Q_INVOKABLE void HandleAnswerItemClicked();

signals:
    void OnAnswerItemSelected(zintari::MemoryAnswerItem* answerItem);

private:
    void SetIndicators(bool selected, bool incorrect);

    QString _imageID;
};

} // namespace zintari
