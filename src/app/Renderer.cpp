/*
 * Decides whether Qt Quick draws with its software renderer. ChooseRenderer first respects a
 * choice made through the environment, then looks at the known facts about the graphics card, and
 * only when those give no reason against it makes a trial OpenGL context to judge the renderer by
 * name. When OpenGL passes, nothing is set and Qt Quick keeps its own default.
 */
#include "app/Renderer.h"

#include <QLoggingCategory>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>

namespace zintari {

namespace {

// The threshold is warnings, so the info line in ChooseRenderer stays hidden until logging rules
// enable info for this category.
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
    // Takes the format that the context really got, which may differ from the one requested, so
    // that the two are compatible in makeCurrent.
    surface.setFormat(context.format());
    surface.create();
    if (!context.makeCurrent(&surface))
        return std::nullopt;
    // The driver owns this string, so it is copied while the context is still current. A null name
    // becomes an empty string, which PrefersSoftwareRenderer treats like a missing context.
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
    // The order matters: the first test keeps the later ones from dereferencing an empty optional.
    return !openGlRenderer || openGlRenderer->isEmpty() || IsSoftwareRasterizer(*openGlRenderer);
}

std::optional<QString> WhyNoGraphicsCard(const GraphicsFacts& facts)
{
    if (!facts.hasDevice)
        return QStringLiteral("there is no graphics card");
    if (facts.displayDrawsOnDevice == false)
        return QStringLiteral("the X server draws on no graphics card");
    return std::nullopt;
}

void ChooseRenderer()
{
    // A variable that is set but empty counts as not set. Other values are not inspected; Qt Quick
    // deals with them.
    if (std::ranges::any_of(CHOSEN_RENDERER_VARIABLES,
                            [](const char* variable) { return !qEnvironmentVariableIsEmpty(variable); }))
        return;
    std::optional<QString> reason = WhyNoGraphicsCard(ReadGraphicsFacts());
    if (!reason) {
        const std::optional<QString> renderer = OpenGlRenderer();
        if (!PrefersSoftwareRenderer(renderer))
            return;
        // A renderer called llvmpipe gives "OpenGL is llvmpipe"; no context or an empty name gives
        // "OpenGL is missing".
        reason = "OpenGL is " + (renderer && !renderer->isEmpty() ? *renderer : QStringLiteral("missing"));
    }
    qCInfo(rendererLog, "Drawing with the software renderer, as %s.", qUtf8Printable(*reason));
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

} // namespace zintari
