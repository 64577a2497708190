/*
 * Passes typed text, or a freshly made picture, to the share handler. The manager is initialised
 * once the panel is complete, before a button can use its handler. A picture goes by way of a file
 * in the cache folder, which a later share overwrites.
 */
#include "device/testscreens/NativeSharingView.h"

#include "device/sharing/ShareManager.h"
#include "engine/Random.h"

#include <QDir>
#include <QImage>
#include <QStandardPaths>

namespace zintari {

namespace {

constexpr int PICTURE_SIZE = 256;

QImage NoisePicture()
{
    QImage picture(PICTURE_SIZE, PICTURE_SIZE, QImage::Format_RGB32);
    for (int y = 0; y < PICTURE_SIZE; ++y) {
        for (int x = 0; x < PICTURE_SIZE; ++x) {
            const float red = RandomUnit();
            const float green = RandomUnit();
            const float blue = RandomUnit();
            picture.setPixelColor(x, y, QColor::fromRgbF(red, green, blue));
        }
    }
    return picture;
}

} // namespace

void NativeSharingView::componentComplete()
{
    PluginTestView::componentComplete();
    ShareManager::Instance().Init();
}

void NativeSharingView::HandleShareTextButtonClicked()
{
    ShareManager::Instance().handler->ShareText(Typed("Title"), Typed("Text"));
}

void NativeSharingView::HandleShareImageButtonClicked()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    const QString filePath = folder + "/share.jpg";
    // The folder must exist before the save, and no picture is made if it cannot be created. The
    // ".jpg" ending selects the JPEG format, matching the type given to the handler.
    if (QDir().mkpath(folder) && NoisePicture().save(filePath))
        ShareManager::Instance().handler->ShareFile(Typed("Title"), Typed("Text"), filePath, "image/jpeg");
    else
        qWarning("Cannot write %s", qUtf8Printable(filePath));
}

} // namespace zintari
