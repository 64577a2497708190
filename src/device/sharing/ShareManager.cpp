/*
 * Passes share requests on to a Java plugin, through a bridge that `Init` creates and the manager
 * owns.
 */
#include "device/sharing/ShareManager.h"

#include "platform/Platform.h"

namespace zintari {

namespace {

class AndroidShare final : public IShare
{
public:
    void ShareText(const QString& chooserTitle, const QString& text) override
    {
        _instance->Call("shareText", {chooserTitle, text});
    }

    void ShareFile(const QString& chooserTitle, const QString& text, const QString& filePath,
                   const QString& type) override
    {
        _instance->Call("shareFile", {chooserTitle, text, filePath, type});
    }

private:
    // The plugin starts as soon as the bridge is constructed, so the platform's `java` must be in
    // place before `ShareManager::Init` runs.
    std::unique_ptr<JavaObject> _instance = Platform::Current().java->StartPlugin(
        "nl.quorvan.nativeplugins.nativesharing.NativeSharingFragment", {});
};

} // namespace

void ShareManager::Init()
{
    handler = std::make_unique<AndroidShare>();
}

} // namespace zintari
