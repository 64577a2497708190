#include "platform/desktop/DesktopPlatform.h"

#include "platform/HttpClient.h"
#include "platform/StandInJavaBridge.h"
#include "platform/desktop/DesktopAudio.h"
#include "platform/desktop/DesktopPush.h"
#include "platform/desktop/DesktopScheduler.h"
#include "platform/desktop/DesktopSignIn.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QUrl>

namespace zintari {

namespace {

// Off by default; QT_LOGGING_RULES=zintari.plugins.debug=true shows what would be tracked.
Q_LOGGING_CATEGORY(pluginLog, "zintari.plugins", QtWarningMsg)

class DesktopShell final : public Shell
{
public:
    void OpenUrl(const QString& url) override { QDesktopServices::openUrl(QUrl(url)); }
    // After the handler that asked: quitting closes the window, which steps the engine once more, and
    // that may release the very popup whose button is still being handled.
    void Quit() override { QMetaObject::invokeMethod(qApp, "quit", Qt::QueuedConnection); }
};

// The clipboard is the desktop's share sheet. Nothing leaves the machine.
void AnswerPluginCall(const StandInJavaBridge::Call& call, Notices& notices)
{
    qCDebug(pluginLog) << call.className << call.method << call.arguments;
    if (call.method == "shareText") {
        QGuiApplication::clipboard()->setText(call.arguments.value(1).toString());
        notices.Post("De tekst is gekopieerd. Je kunt hem nu in een bericht plakken.");
    } else if (call.method == "shareFile") {
        QGuiApplication::clipboard()->setText(
            QUrl::fromLocalFile(call.arguments.value(2).toString()).toString());
        notices.Post("Het adres van het bestand is gekopieerd.");
    }
}

} // namespace

bool HasDisplay()
{
#ifdef Q_OS_LINUX
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
#else
    return true;
#endif
}

std::unique_ptr<Platform> MakeDesktopPlatform(const QUrl& serverUrl, const QString& dataDir,
                                              const QByteArray& serverKey)
{
    auto platform = std::make_unique<Platform>();
    Notices& notices = platform->notices;
    platform->audio = std::make_unique<DesktopAudio>();
    platform->java = std::make_unique<StandInJavaBridge>(
        [&notices](const auto& call) { AnswerPluginCall(call, notices); });
    platform->shell = std::make_unique<DesktopShell>();
    platform->web = std::make_unique<HttpClient>(serverUrl, serverKey);
    platform->facebook = std::make_unique<DesktopFacebook>(notices);
    platform->apple = std::make_unique<DesktopAppleSignIn>(notices);
    platform->scheduler = std::make_unique<DesktopScheduler>(dataDir, QDBusConnection::sessionBus(), notices);
    platform->push = std::make_unique<DesktopPush>();
    return platform;
}

} // namespace zintari
