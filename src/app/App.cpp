#include "app/App.h"

#include "BuildSettings.h"
#include "app/GeneralManager.h"
#include "app/Screens.h"
#include "framework/language/LanguageManager.h"
#include "framework/splash/Splash.h"

#include <QQuickWindow>

namespace zintari {

App::App(std::unique_ptr<Platform> platform, Engine::Options options)
    : _platform(std::move(platform)), _engine(std::move(options))
{
    _engine.window().setTitle(BuildSettings::PRODUCT_NAME);
    _engine.Instantiate("Backdrop", _engine.root());
}

// The screens go first: on their way out they may still call a manager.
App::~App()
{
    delete _scene.data();
    Manager::DestroyAll();
}

void App::StartWithSplash()
{
    auto* splash = qobject_cast<Splash*>(_engine.Instantiate("SplashLayout", _engine.root()));
    _scene = splash;
    QObject::connect(splash, &Splash::OnFinished, &_engine, [this, splash] {
        Destroy(splash);
        StartMainScene();
    });
    splash->Start();
    splash->After(
        0, [this] { _engine.LoadLayout("MainScene"); }, Clock::Real);
}

void App::StartMainScene()
{
    LoadMainScene();
    GeneralManager::Instance().Start();
}

void App::StartTestScreen(const QString& name)
{
    LoadMainScene();
    LanguageManager::Instance().SetCurrentLanguage(InitLanguagesCommand::DUTCH, true);
    ShowTestScreen(name);
}

void App::LoadMainScene()
{
    _scene = _engine.Instantiate("MainScene", _engine.root());
    GeneralManager::Instance().Init();
}

} // namespace zintari
