#pragma once

#include <QString>

#include <optional>

namespace zintari {

/// Whether an OpenGL renderer's name is that of a rasterizer on the processor, on which drawing
/// every frame in full costs far more than Qt Quick's own software renderer.
bool IsSoftwareRasterizer(const QString& openGlRenderer);

/// Whether to draw with the software renderer: when OpenGL is missing (no name, or an empty one) or
/// only a rasterizer on the processor.
bool PrefersSoftwareRenderer(const std::optional<QString>& openGlRenderer);

/// Chooses the renderer for every window to come, after a look at the OpenGL renderer, unless the
/// one who started the program chose it through Qt Quick's variables. Call it after the
/// QGuiApplication is made and before the first window.
void ChooseRenderer();

} // namespace zintari
