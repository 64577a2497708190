#include "platform/desktop/GraphicsCard.h"

#include <QDir>
#include <QGuiApplication>

#include <unistd.h>
#include <xcb/xcb.h>

namespace zintari {

namespace {

bool HasDevice()
{
    // The kernel's nodes of a card, and those of the one maker's own driver that has none.
    const std::pair<const char*, QStringList> places[] = {{"/dev/dri", {"renderD*", "card*"}},
                                                          {"/dev", {"nvidia[0-9]*"}}};
    for (const auto& [folder, patterns] : places) {
        const QDir dir(folder);
        for (const QString& name : dir.entryList(patterns, QDir::System)) {
            if (access(QFile::encodeName(dir.filePath(name)).constData(), R_OK | W_OK) == 0)
                return true;
        }
    }
    return false;
}

/// The extensions by which an X server hands drawing to a graphics card. A virtual screen, or a server
/// that draws into memory for a remote desktop, offers none of them.
bool ServerDrawsOnDevice(xcb_connection_t* connection)
{
    constexpr std::string_view EXTENSIONS[] = {"DRI3", "DRI2", "NV-GLX"};
    QList<xcb_query_extension_cookie_t> cookies;
    for (const std::string_view name : EXTENSIONS)
        cookies.append(xcb_query_extension(connection, name.size(), name.data()));
    bool found = false;
    for (const xcb_query_extension_cookie_t cookie : cookies) {
        xcb_query_extension_reply_t* reply = xcb_query_extension_reply(connection, cookie, nullptr);
        found = found || (reply && reply->present);
        free(reply);
    }
    return found;
}

} // namespace

GraphicsFacts ReadGraphicsFacts()
{
    GraphicsFacts facts{.hasDevice = HasDevice()};
    // The offscreen platform offers the interface without a connection.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (xcb_connection_t* connection = x11 ? x11->connection() : nullptr)
        facts.displayDrawsOnDevice = ServerDrawsOnDevice(connection);
    return facts;
}

} // namespace zintari
