#include "app/Renderer.h"

#include <QLoggingCategory>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>

namespace zintari {

namespace {

Q_LOGGING_CATEGORY(rendererLog, "zintari.renderer", QtWarningMsg)

// The variables by which Qt Quick takes a renderer from the one who starts the program.
constexpr const char* CHOSEN_RENDERER_VARIABLES[] = {"QT_QUICK_BACKEND", "QSG_RHI_BACKEND"};

// Mesa's rasterizers on the processor, as their names start or appear within another's name.
constexpr QLatin1String SOFTWARE_RASTERIZERS[] = {QLatin1String("llvmpipe"), QLatin1String("softpipe"),
                                                  QLatin1String("software rasterizer"),
                                                  QLatin1String("swrast")};

/// The renderer's name, or nothing when no OpenGL context can be made.
std::optional<QString> OpenGlRenderer()
{
    QOpenGLContext context;
    if (!context.create())
        return std::nullopt;
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!context.makeCurrent(&surface))
        return std::nullopt;
    const auto* name = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    QString renderer = name ? QString::fromLatin1(name) : QString();
    context.doneCurrent();
    return renderer;
}

} // namespace

bool IsSoftwareRasterizer(const QString& openGlRenderer)
{
    return std::ranges::any_of(SOFTWARE_RASTERIZERS, [&](QLatin1String rasterizer) {
        return openGlRenderer.contains(rasterizer, Qt::CaseInsensitive);
    });
}

bool PrefersSoftwareRenderer(const std::optional<QString>& openGlRenderer)
{
    return !openGlRenderer || openGlRenderer->isEmpty() || IsSoftwareRasterizer(*openGlRenderer);
}

void ChooseRenderer()
{
    if (std::ranges::any_of(CHOSEN_RENDERER_VARIABLES,
                            [](const char* variable) { return !qEnvironmentVariableIsEmpty(variable); }))
        return;
    const std::optional<QString> renderer = OpenGlRenderer();
    if (!PrefersSoftwareRenderer(renderer))
        return;
    qCInfo(rendererLog, "Drawing with the software renderer, as OpenGL is %s.",
           renderer ? qUtf8Printable(*renderer) : "missing");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

} // namespace zintari
