#pragma once

#include "engine/Engine.h"
#include "platform/Platform.h"

namespace zintari {

/// One run of the app: the platform, the engine, the scenes and the managers.
/// When it has ended another can be started in the same process.
class App
{
public:
    App(std::unique_ptr<Platform> platform, Engine::Options options);
    ~App();
    Q_DISABLE_COPY_MOVE(App)

    /// Shows the splash, and the main scene after it.
    void StartWithSplash();
    void StartMainScene();
    /// Starts the managers, and shows one of `TestScreenNames` in place of the first screen.
    void StartTestScreen(const QString& name);

    Engine& engine() { return _engine; }

private:
    void LoadMainScene();

    std::unique_ptr<Platform> _platform;
    Engine _engine;
    QPointer<QQuickItem> _scene;
};

} // namespace zintari
