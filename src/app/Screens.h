#pragma once

#include <QtGlobal>

namespace zintari {

/// Registers every screen with the view manager.
void RegisterScreens();

} // namespace zintari
