#include "framework/items/Button.h"
#include "framework/timer/Timer.h"
#include "framework/views/ViewsManager.h"
#include "support/AppTest.h"
#include "support/harness/Inspection.h"

#include <QAccessible>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickWindow>

namespace zintari {

namespace {

QStringList ButtonsReadOutButNotShown()
{
    QStringList unseen;
    for (QAccessibleInterface* button : ButtonsReadOut(Engine::Current().window())) {
        const auto* item = qobject_cast<QQuickItem*>(button->object());
        if (item && !IsShown(item))
            unseen.append('"' + button->text(QAccessible::Name) + "\" (" +
                          (item->parentItem() ? item->parentItem()->objectName() : QString()) + ")");
    }
    return unseen;
}

class ScreenReaderShownTest : public AppTest
{};

// A letter of "Letterwirwar" that has not come up yet, or that was taken and has shrunk away, is not on
// the screen; a screen reader is not to read it out as a button there.
TEST_F(ScreenReaderShownTest, LettersThatAreNotThereAreNotReadOut)
{
    StartGame("LetterRain", 1);
    app.StepUntil([&] { return !app.locked(); });
    app.Step(1);
    EXPECT_EQ(ButtonsReadOutButNotShown(), QStringList()) << "before a letter is taken";
    QQuickItem* letter = nullptr;
    app.StepUntil([&] {
        for (QQuickItem* tile : TappableItems(app.Find("CenterPanel/LetterItems")))
            letter = tile;
        return letter != nullptr;
    });
    ASSERT_TRUE(letter);
    EXPECT_EQ(ButtonsReadOutButNotShown(), QStringList()) << "while the letters come up";
    app.Tap(letter);
    app.Step(1);
    EXPECT_EQ(ButtonsReadOutButNotShown(), QStringList()) << "after a letter was taken";
}

// Under the pause, the answers of a game take no press and no tap; a screen reader is not to read them out
// as buttons that can be used.
TEST_F(ScreenReaderShownTest, AnswersUnderThePauseAreNotReadOutAsUsable)
{
    StartGame("Correction", 1);
    app.StepUntil([&] { return app.TakesTaps("BottomPanel/CorrectButton") && !app.locked(); });
    TapAndSettle("TopBar/PauseButton");
    ASSERT_NE(app.popupName(), "");
    ASSERT_FALSE(app.TakesTaps("BottomPanel/CorrectButton"));
    QStringList usable;
    for (QAccessibleInterface* button : ButtonsReadOut(Engine::Current().window())) {
        const auto* item = qobject_cast<QQuickItem*>(button->object());
        if (item && ViewsManager::Instance().currentView()->isAncestorOf(item) && !button->state().disabled)
            usable.append(button->text(QAccessible::Name));
    }
    EXPECT_EQ(usable, QStringList()) << "read out as usable under the pause";
}

/// The press of a screen reader on the "Goed" of a game of "Correctiespel" that was left through the pause.
class LeftGameTest : public ScreenReaderShownTest
{
protected:
    void SetUp() override
    {
        StartGame("Correction", 1);
        app.StepUntil([&] { return app.TakesTaps("BottomPanel/CorrectButton") && !app.locked(); });
        for (QQuickItem* child : app.Find("BottomPanel/CorrectButton")->childItems())
            if (qobject_cast<Button*>(child))
                tapArea = child;
        ASSERT_TRUE(tapArea);
        TapAndSettle("TopBar/PauseButton");
        TapAndSettle("ContentPanel/DifferentGameButton");
        ASSERT_EQ(app.viewName(), "SelectGameView");
        ASSERT_FALSE(IsShown(tapArea));
    }

    void PressTheLeftGamesAnswer()
    {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(tapArea);
        ASSERT_TRUE(accessible && accessible->actionInterface());
        accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }

    QQuickItem* tapArea = nullptr;
};

// The game lies hidden behind the list of games, where no tap reaches it; a press is not to answer it.
TEST_F(LeftGameTest, APressOnItsAnswerDoesNothing)
{
    app.recording().TakeEvents();
    PressTheLeftGamesAnswer();
    app.Step(2);
    QStringList events;
    for (const QJsonValue& event : app.recording().TakeEvents())
        events.append(QJsonDocument(event.toObject()).toJson(QJsonDocument::Compact));
    EXPECT_EQ(events, QStringList()) << "the hidden game's answer was pressed";
    EXPECT_EQ(app.viewName(), "SelectGameView");
}

// Nor, while another game is played, may the press stop that game's clock.
TEST_F(LeftGameTest, APressOnItsAnswerLeavesTheClockOfTheNextGameRunning)
{
    StartGame("LetterRain", 1);
    app.StepUntil([&] { return Timer::Instance().isRunning() && !app.locked(); });
    ASSERT_TRUE(Timer::Instance().isRunning());
    PressTheLeftGamesAnswer();
    app.Step(0.5);
    EXPECT_TRUE(Timer::Instance().isRunning())
        << "the hidden game's answer stopped the clock of the game being played";
}

} // namespace

} // namespace zintari
