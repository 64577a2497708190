#pragma once

#include "online/wire/Records.h"

#include <QImage>
#include <QQuickPaintedItem>

namespace zintari {

/// A player's round profile picture. Its layout shows a placeholder while it has none.
class AvatarImage : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasPicture READ hasPicture NOTIFY pictureChanged)

public:
    using QQuickPaintedItem::QQuickPaintedItem;

    /// Clears, and asks Facebook for the picture of an account that is linked to it.
    void ShowUser(const User& user);
    /// Also drops a picture that is still on its way.
    void Clear();
    bool hasPicture() const { return !_picture.isNull(); }

    void paint(QPainter* painter) override;

signals:
    void pictureChanged();

private:
    void SetPicture(const QImage& picture);

    QImage _picture;
    int _showing = 0;
};

} // namespace zintari
