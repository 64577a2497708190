#pragma once

#include "framework/items/FlippableItem.h"

namespace zintari {

/// The card that shows the picture asked for. The name under it is there only while it lies face up.
class MemoryTargetItem : public FlippableItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// Face down.
    void Show(QQuickItem* nameLabel);
    void FlipToQuestionImage(const QString& imageID);

private:
    QQuickItem* _targetNameText = nullptr;
};

} // namespace zintari
