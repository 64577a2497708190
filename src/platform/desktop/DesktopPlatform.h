#pragma once

#include "platform/Platform.h"

namespace zintari {

/// Whether there is a screen on which a window can open. May be asked before Qt is started.
bool HasDisplay();

/// `serverKey`, where not empty, goes with every request to the server.
std::unique_ptr<Platform> MakeDesktopPlatform(const QUrl& serverUrl, const QString& dataDir,
                                              const QByteArray& serverKey = {});

} // namespace zintari
