#pragma once

#include "platform/desktop/GraphicsCard.h"

#include <QString>

#include <optional>

namespace zintari {

/// Why OpenGL can only run on the processor here, as far as that is known without loading its
/// driver; nothing when it may well have a graphics card to run on.
std::optional<QString> WhyNoGraphicsCard(const GraphicsFacts& facts);

/// Whether an OpenGL renderer's name is that of a rasterizer on the processor, on which drawing
/// every frame in full costs far more than Qt Quick's own software renderer.
bool IsSoftwareRasterizer(const QString& openGlRenderer);

/// Whether to draw with the software renderer: when OpenGL is missing (no name, or an empty one) or
/// only a rasterizer on the processor.
bool PrefersSoftwareRenderer(const std::optional<QString>& openGlRenderer);

/// Chooses the renderer for every window to come, unless the one who started the program chose it
/// through Qt Quick's variables: the software renderer where there is no graphics card to draw on,
/// else after a look at the OpenGL renderer, whose driver Qt Quick then loads anyway. Call it after
/// the QGuiApplication is made and before the first window.
void ChooseRenderer();

} // namespace zintari
