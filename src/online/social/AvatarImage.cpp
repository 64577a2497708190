/*
 * Fetches a user's Facebook picture and paints it as an ellipse that fills the item. Clear raises
 * _showing, and an answer is used only if that number is still the one it was requested under.
 */
#include "online/social/AvatarImage.h"

#include "online/social/FacebookManager.h"

#include <QPainter>

namespace zintari {

namespace {

constexpr int PICTURE_SIZE = 130;

} // namespace

void AvatarImage::ShowUser(const User& user)
{
    Clear();
    const QString facebookId = user.facebookId.value_or(QString());
    if (facebookId.isEmpty())
        return;
    // The QPointer covers an item destroyed before the answer, the number one that was reused. If
    // user A is requested under 1 and user B under 2, A's late picture finds 1 != 2 and is
    // dropped.
    FacebookManager::Instance().GetPicture(
        facebookId, PICTURE_SIZE, [self = QPointer(this), showing = _showing](const QImage& picture) {
            if (self && self->_showing == showing)
                self->SetPicture(picture);
        });
}

void AvatarImage::Clear()
{
    ++_showing;
    SetPicture({});
}

void AvatarImage::paint(QPainter* painter)
{
    if (!hasPicture())
        return;
    QBrush brush(_picture);
    // A texture brush repeats at the image's own size, so it is stretched to the item: a 130 wide
    // picture in a 65 wide item gets a scale of 0.5.
    brush.setTransform(QTransform::fromScale(width() / _picture.width(), height() / _picture.height()));
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter->setPen(Qt::NoPen);
    painter->setBrush(brush);
    painter->drawEllipse(boundingRect());
}

void AvatarImage::SetPicture(const QImage& picture)
{
    _picture = picture;
    update();
    emit pictureChanged();
}

} // namespace zintari
