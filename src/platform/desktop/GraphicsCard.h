#pragma once

#include <optional>

namespace zintari {

/// What can be told of the machine's graphics without loading an OpenGL driver, which on a machine
/// without a graphics card costs tens of megabytes and a good part of the start.
struct GraphicsFacts
{
    /// A device node of a graphics card that this user may open.
    bool hasDevice = false;
    /// On X11: whether the X server lets its clients draw on a graphics card. Nothing elsewhere.
    std::optional<bool> displayDrawsOnDevice;
};

/// Call it after the QGuiApplication is made.
GraphicsFacts ReadGraphicsFacts();

} // namespace zintari
