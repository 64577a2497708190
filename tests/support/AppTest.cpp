/*
 * Short steps for tests that drive the app: each acts through the harness, and those that settle
 * return only when the app takes input again. Rows reads a list back as the texts on the screen.
 */
#include "support/AppTest.h"

#include "gameflow/catalogue/GamesManager.h"

namespace zintari {

namespace {

// Goes depth first, so a parent's text comes before those of its children. An item without a shown
// text adds nothing itself, but its children are still looked at.
QStringList TextsIn(const QQuickItem* item)
{
    QStringList texts;
    for (const QQuickItem* child : NamedChildren(item)) {
        if (const std::optional<QString> text = ShownText(child); text && IsShown(child))
            texts.append(*text);
        texts += TextsIn(child);
    }
    return texts;
}

} // namespace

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

QStringList AppTest::Rows(const QString& listPath) const
{
    QStringList rows;
    for (const QQuickItem* row : NamedChildren(app.Find(listPath))) {
        if (IsShown(row))
            rows.append(TextsIn(row).join(u' '));
    }
    return rows;
}

} // namespace zintari
