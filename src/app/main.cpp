#include "BuildSettings.h"
#include "app/App.h"
#include "app/FrameLoop.h"
#include "app/Renderer.h"
#include "app/Screens.h"
#include "engine/Picture.h"
#include "framework/Settings.h"
#include "platform/HttpClient.h"
#include "platform/desktop/DataFolderLock.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/LocalServer.h"
#include "platform/desktop/RunningApp.h"
#include "platform/desktop/StopSignals.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QIcon>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>
#include <QStandardPaths>

#include <cstdio>

using namespace zintari;

namespace {

constexpr int EXIT_BAD_USAGE = 2;
constexpr std::chrono::seconds SERVER_START_TIME(5);

struct CommandLine
{
    QString dataDir;
    QUrl serverUrl;
    /// Whether the player named a server, or the build's own is taken.
    bool serverNamed = false;
    /// Empty for the app itself.
    QString testScreen;
};

[[noreturn]] void Fail(const QString& message, int exitCode)
{
    std::fprintf(stderr, "zintari: %s\n", qUtf8Printable(message));
    std::exit(exitCode);
}

// Without an application object, so that --help and --version need no display. One made and ended
// here would take Qt Quick's accessibility with it, and a screen reader would find no window.
CommandLine ReadCommandLine(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("%1, a Dutch brain-training app.").arg(BuildSettings::PRODUCT_NAME));
    const QCommandLineOption help({"h", "help"}, "Show this help.");
    const QCommandLineOption version({"v", "version"}, "Show the version.");
    const QCommandLineOption dataDir("data-dir", "Keep the player's data in <dir>.", "dir",
                                     QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    const QCommandLineOption server("server", "Use the game server at <url>.", "url", Settings::HOST_URL);
    const QString testScreens = TestScreenNames().join(", ");
    const QCommandLineOption testScreen("test-screen", "Try a plugin by hand, on one of " + testScreens + '.',
                                        "name");
    parser.addOptions({help, version, dataDir, server, testScreen});

    if (!parser.parse(arguments))
        Fail(parser.errorText(), EXIT_BAD_USAGE);
    if (!parser.positionalArguments().isEmpty())
        Fail("Unexpected argument '" + parser.positionalArguments().first() + "'.", EXIT_BAD_USAGE);
    if (parser.value(dataDir).isEmpty())
        Fail("--data-dir needs a folder.", EXIT_BAD_USAGE);
    if (parser.isSet(testScreen) && !TestScreenNames().contains(parser.value(testScreen)))
        Fail("--test-screen needs one of " + testScreens + '.', EXIT_BAD_USAGE);
    if (parser.isSet(help) || parser.isSet(version)) {
        // Both end the program.
        const QCoreApplication application(argc, argv);
        if (parser.isSet(help))
            parser.showHelp();
        parser.showVersion();
    }
    const std::optional<QUrl> serverUrl = HttpClient::ParseBaseUrl(parser.value(server));
    if (!serverUrl)
        Fail("--server needs an address that starts with http:// or https://.", EXIT_BAD_USAGE);
    return {parser.value(dataDir), *serverUrl, parser.isSet(server), parser.value(testScreen)};
}

// A small window of its own, for a player who started the app from the desktop's menu and would see
// nothing on standard error.
void ShowMessageWindow(const QString& message)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import QtQuick.Controls.Basic
        Window {
            required property string message
            width: 440; height: 200; visible: true; color: "#14395C"
            title: Qt.application.displayName
            Text {
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 24 }
                text: message; wrapMode: Text.Wrap; color: "white"; font { family: "Lato"; pixelSize: 22 }
            }
            Button {
                id: ok
                anchors { right: parent.right; bottom: parent.bottom; margins: 24 }
                width: 120; height: 56
                focus: true
                text: "OK"; onClicked: Qt.quit(); Keys.onReturnPressed: Qt.quit()
                contentItem: Text {
                    text: ok.text; color: "#14263A"; font { family: "Lato"; pixelSize: 24; bold: true }
                    horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
                }
                background: Rectangle { radius: 16; color: ok.down ? "#E8A630" : "#FFB938" }
            }
        })",
                      QUrl());
    const std::unique_ptr<QObject> window(component.createWithInitialProperties({{"message", message}}));
    if (window)
        QGuiApplication::exec();
}

// Two apps on one data folder would overwrite each other's preferences. A second start brings the first
// one's window to the front instead, and ends.
void HoldDataFolder(const DataFolderLock& lock, const QString& dataDir)
{
    if (lock.state() == DataFolderLock::State::Held)
        return;
    if (lock.state() == DataFolderLock::State::Failed)
        Fail(lock.error(), EXIT_FAILURE);
    if (RunningApp::AskToShowItself(dataDir))
        std::exit(EXIT_SUCCESS);
    std::fprintf(stderr, "zintari: %s\n", qUtf8Printable(lock.error()));
    ShowMessageWindow(QStringLiteral("%1 is al open, met dezelfde gegevens. Gebruik dat venster.")
                          .arg(BuildSettings::PRODUCT_NAME));
    std::exit(EXIT_FAILURE);
}

// A game server of the app's own, in the data folder, for as long as the app runs. Without one the
// app plays on at the build's address, where no server may answer, and only guests can play.
std::unique_ptr<LocalServer> StartOwnServer(const QString& dataDir)
{
    try {
        const QString program = LocalServer::FindProgram();
        if (program.isEmpty())
            throw std::runtime_error("zintari-server is neither beside the app nor on the PATH");
        auto server = std::make_unique<LocalServer>(program, dataDir + "/server");
        server->RequireKey();
        server->Start(SERVER_START_TIME);
        // Not before: a server that ends at once is not started again, and the log is not to say so.
        server->KeepRunning();
        return server;
    } catch (const std::runtime_error& failure) {
        std::fprintf(stderr, "zintari: The game server did not start: %s.\n", failure.what());
        return nullptr;
    }
}

// Upright at 9:16, as large as fits the desktop.
void OpenWindow(QQuickWindow& window)
{
    const int height = std::min(960, window.screen()->availableSize().height() * 9 / 10) / 16 * 16;
    window.setMinimumSize({270, 360});
    window.resize(height * 9 / 16, height);
    window.setIcon(QIcon(Picture::FileOf("Icons/AppIcon")));
    window.show();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication::setApplicationName("zintari");
    QCoreApplication::setApplicationVersion(BuildSettings::VERSION);
    const CommandLine commandLine = ReadCommandLine(argc, argv);
    if (!HasDisplay())
        Fail("There is no display to open a window on. Start it from a desktop, or set DISPLAY.",
             EXIT_FAILURE);

    const QGuiApplication application(argc, argv);
    // Told to end, the app closes as when the player quits: the server stops and the lock is let go.
    const StopSignals stopSignals(&QCoreApplication::quit);
    const DataFolderLock dataLock(commandLine.dataDir);
    HoldDataFolder(dataLock, commandLine.dataDir);
    RunningApp runningApp(commandLine.dataDir);
    ChooseRenderer();

    // Ends after the app, which may still send a request on its way out.
    std::unique_ptr<LocalServer> ownServer;
    const bool wantsOwnServer =
        BuildSettings::USES_LOCAL_SERVER && !commandLine.serverNamed && commandLine.testScreen.isEmpty();
    if (wantsOwnServer)
        ownServer = StartOwnServer(commandLine.dataDir);
    const QUrl serverUrl = ownServer ? QUrl(ownServer->url()) : commandLine.serverUrl;
    std::unique_ptr<Platform> platform =
        MakeDesktopPlatform(serverUrl, commandLine.dataDir, ownServer ? ownServer->key() : QByteArray());
    if (wantsOwnServer && !ownServer)
        platform->notices.Post("De spelserver start niet. Je kunt wel als gast spelen.");
    App app(std::move(platform), {.dataDir = commandLine.dataDir});
    OpenWindow(app.engine().window());
    runningApp.setWindow(&app.engine().window());
    if (commandLine.testScreen.isEmpty())
        app.StartWithSplash();
    else
        app.StartTestScreen(commandLine.testScreen);
    const FrameLoop frameLoop(app.engine());
    return QGuiApplication::exec();
}
