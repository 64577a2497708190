#include "support/AppTest.h"

#include "gameflow/catalogue/GamesManager.h"

namespace zintari {

void AppTest::TapAndSettle(const QString& path)
{
    app.Tap(path);
    app.Settle();
}

void AppTest::BackAndSettle()
{
    app.Back();
    app.Settle();
}

void AppTest::Open(const QString& viewName)
{
    app.Show(viewName);
    app.Settle();
}

void AppTest::StartGame(const QString& gameId, int level)
{
    app.SelectGame(gameId);
    GamesManager::Instance().selectedGame()->setDifficulty(level);
    app.Show(GamesManager::Instance().SelectedPhaseId() + "View");
}

void AppTest::StepUntilView(const QString& viewName)
{
    app.StepUntil([&] { return app.viewName() == viewName; });
}

} // namespace zintari
