#include "app/App.h"

#include "BuildSettings.h"
#include "app/GeneralManager.h"
#include "app/Screens.h"
#include "framework/language/LanguageManager.h"
#include "framework/splash/Splash.h"

#include <QDir>
#include <QQuickWindow>

namespace zintari {

App::App(std::unique_ptr<Platform> platform, Engine::Options options)
    : _platform(std::move(platform)), _engine(std::move(options))
{
    _engine.window().setTitle(BuildSettings::PRODUCT_NAME);
    _engine.Instantiate("Backdrop", _engine.root());
    // The screen shows every change at once; this says when one will not be there after a restart.
    _engine.preferences().setOnSaveFailed([this] {
        _platform->notices.Post("Je instellingen konden niet worden bewaard. Misschien is de schijf vol.");
    });
}

// The screens go first: on their way out they may still call a manager. Before that the app goes away
// as into the background, where a device may end it, so that what waits for that is kept.
App::~App()
{
    _engine.setInBackground(true);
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
    // Once the scene can show it, and in this run alone: the file that replaces the copy is sound.
    if (const QString& copy = _engine.preferences().setAsideAs(); !copy.isEmpty())
        _platform->notices.Post(
            "Je instellingen konden niet goed worden gelezen. Wat niet te lezen was, begint "
            "opnieuw. Een kopie staat in " +
            QDir::toNativeSeparators(copy) + '.');
}

} // namespace zintari
