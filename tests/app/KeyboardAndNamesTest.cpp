#include "framework/items/Button.h"
#include "framework/views/ViewsManager.h"
#include "gameflow/catalogue/GamesManager.h"
#include "support/OnlineTest.h"

#include <QAccessible>
#include <QJsonArray>
#include <QJsonObject>
#include <QQuickWindow>

namespace zintari {

namespace {

QQuickItem* FocusedItem()
{
    return Engine::Current().window().activeFocusItem();
}

QString FocusedName()
{
    const QQuickItem* item = FocusedItem();
    return item ? item->objectName() : QStringLiteral("<nothing>");
}

QAccessibleInterface* AccessibleOf(QQuickItem* item)
{
    return QAccessible::queryAccessibleInterface(item);
}

class KeyboardAndNamesTest : public OnlineTest
{};

// Escape does what the screen's back button does.
TEST_F(KeyboardAndNamesTest, EscapeGoesWhereTheBackButtonGoes)
{
    QStringList names = ViewsManager::Instance().viewNames();
    names.sort();
    for (const QString& name : names) {
        if (name == "CountDownView" || name.endsWith("GameView"))
            continue;
        GamesManager::Instance().setInDailyTest(false);
        Open(name);
        if (app.popupName() != "" || !app.TakesTaps("TopBar/BackButton"))
            continue;
        TapAndSettle("TopBar/BackButton");
        const QString byButton = app.viewName() + "|" + app.popupName();
        Open(name);
        BackAndSettle();
        const QString byKey = app.viewName() + "|" + app.popupName();
        EXPECT_EQ(byKey, byButton) << qPrintable(name);
    }
}

struct Form
{
    const char* view;
    std::vector<const char*> fields;
};

// Tab walks the fields of a form in order and comes back round to the first.
TEST_F(KeyboardAndNamesTest, TabWalksEveryFieldOfAFormInOrder)
{
    const Form forms[] = {
        {"EmailLoginView", {"EmailField", "PasswordField"}},
        {"EmailRegisterView", {"UsernameField", "EmailField", "PasswordField", "RepeatPasswordField"}},
        {"ForgotPasswordView", {"EmailField"}},
        {"ProfileView", {"UsernameField", "EmailField", "AgeField", "PasswordField", "RepeatPasswordField"}},
        {"OptionalInfoView", {"AgeField"}},
        {"NotificationsView", {"HoursInput", "MinutesInput"}},
        {"AddFriendsView", {"SearchInputField"}},
    };
    for (const Form& form : forms) {
        Open(form.view);
        app.Key(Qt::Key_Tab);
        QStringList seen{FocusedName()};
        for (size_t i = 0; i < form.fields.size(); ++i) {
            app.Key(Qt::Key_Tab);
            seen.append(FocusedName());
        }
        QStringList expected;
        for (const char* field : form.fields)
            expected.append(field);
        expected.append(form.fields.front());
        EXPECT_EQ(seen, expected) << form.view;
    }
}

// While an alert stands over a form, keys do not reach the form under it.
TEST_F(KeyboardAndNamesTest, TypingUnderAnAlertDoesNotReachTheForm)
{
    Open("ForgotPasswordView");
    app.Tap("CenterPanel/EmailField");
    app.Type("geen-adres");
    app.Key(Qt::Key_Return);
    app.Settle();
    ASSERT_EQ(app.popupName(), "AlertPopup");
    app.Key(Qt::Key_Tab);
    app.Type("x");
    app.Key(Qt::Key_Return);
    app.Step(0.5);
    EXPECT_EQ(TextOf(FindChild(ViewsManager::Instance().currentView(), "CenterPanel/EmailField")),
              "geen-adres");
    EXPECT_EQ(app.popupName(), "AlertPopup");
    BackAndSettle();
    EXPECT_EQ(app.popupName(), "");
    EXPECT_EQ(app.viewName(), "ForgotPasswordView");
}

// Every button that a screen reader lists on the reminders' screen says what it is.
TEST_F(KeyboardAndNamesTest, TheRemindersScreenListsNoNamelessButton)
{
    Open("NotificationsView");
    const QList<QAccessibleInterface*> controls = ButtonsReadOut(Engine::Current().window());
    const QRect fields = WindowRect(app.Find("CenterPanel/ContentPanel/InputFieldsPanel")).toRect();
    int listed = 0;
    for (QAccessibleInterface* control : controls) {
        const QRect rect = control->rect();
        const QQuickItem* item = qobject_cast<QQuickItem*>(control->object());
        if (!item || !IsShown(item) || !ViewsManager::Instance().currentView()->isAncestorOf(item))
            continue;
        ++listed;
        EXPECT_NE(control->text(QAccessible::Name), "")
            << "a nameless button over " << qPrintable(item->parentItem()->objectName()) << " at " << rect.x()
            << "," << rect.y()
            << (fields.intersects(WindowRect(item).toRect()) ? " (on the time fields)" : "");
    }
    EXPECT_GT(listed, 0);
}

// A button that does not answer yet, greyed and counting down, is not read out as one that can be used.
TEST_F(KeyboardAndNamesTest, ButtonsThatDoNotAnswerYetAreNotReadOutAsUsable)
{
    struct Case
    {
        const char* view;
        const char* button;
    };
    for (const Case& c : {Case{"ErrorView", "BottomPanel/RetryButton"},
                          Case{"GameInstructionsView", "BottomPanel/PrevButton"}}) {
        Open(c.view);
        auto* button = app.Find<Button>(c.button);
        ASSERT_TRUE(app.Shows(c.button)) << c.view;
        ASSERT_FALSE(button->interactable()) << c.view;
        QAccessibleInterface* accessible = AccessibleOf(button);
        ASSERT_TRUE(accessible);
        EXPECT_TRUE(accessible->state().disabled || !accessible->text(QAccessible::Description).isEmpty())
            << c.view << ": \"" << qPrintable(accessible->text(QAccessible::Name))
            << "\" is read out as usable";
        // What a screen reader's press does.
        if (QAccessibleActionInterface* actions = accessible->actionInterface())
            actions->doAction(QAccessibleActionInterface::pressAction());
        app.Step(0.5);
        EXPECT_EQ(app.viewName(), c.view);
    }
}

// A screen reader's press on an answer of a game answers it, as a tap does.
TEST_F(KeyboardAndNamesTest, AScreenReadersPressAnswersAGame)
{
    StartGame("Correction", 1);
    app.StepUntil([&] { return app.TakesTaps("BottomPanel/CorrectButton") && !app.locked(); });
    app.Step(1);
    QQuickItem* face = app.Find("BottomPanel/CorrectButton");
    QQuickItem* tapArea = nullptr;
    for (QQuickItem* child : face->childItems())
        if (qobject_cast<Button*>(child))
            tapArea = child;
    ASSERT_TRUE(tapArea);
    QAccessibleInterface* accessible = AccessibleOf(tapArea);
    ASSERT_TRUE(accessible && accessible->actionInterface());
    EXPECT_TRUE(
        accessible->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    app.recording().TakeEvents();
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    app.Step(0.5);
    // A tap on a piece reports the click of the game; the press has to do the same.
    QStringList kinds;
    for (const QJsonValue& event : app.recording().TakeEvents())
        kinds.append(event["kind"].toString() + ":" + event["id"].toString() + event["call"].toString());
    EXPECT_TRUE(kinds.contains("analytics:LogEvent")) << qPrintable(kinds.join(u' '));
}

// The rows of the list of games are read out as buttons; pressing one opens its game, as a tap does.
TEST_F(KeyboardAndNamesTest, AScreenReadersPressOpensAGameOfTheList)
{
    // The way there works: the menu's buttons take a screen reader's press.
    Open("MainMenuView");
    AccessibleOf(app.Find("CenterPanel/PracticeButton"))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    app.Settle();
    ASSERT_EQ(app.viewName(), "SelectGameView");
    QQuickItem* row = nullptr;
    for (QQuickItem* item : TappableItems(app.top()))
        if (item->objectName() == "SelectGameItem" && item->property("unlocked").toBool())
            row = item;
    ASSERT_TRUE(row);
    QAccessibleInterface* face = nullptr;
    for (QQuickItem* child : row->childItems()) {
        QAccessibleInterface* accessible = AccessibleOf(child);
        if (accessible && accessible->role() == QAccessible::Button)
            face = accessible;
    }
    ASSERT_TRUE(face);
    ASSERT_TRUE(face->actionInterface());
    EXPECT_TRUE(face->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    app.Settle();
    EXPECT_EQ(app.viewName(), "GameStartView") << "pressed " << qPrintable(face->text(QAccessible::Name));
}

// A screen reader's press on a letter of the word search takes it, as a tap does.
TEST_F(KeyboardAndNamesTest, AScreenReadersPressTakesALetterOfTheWordSearch)
{
    StartGame("WordSearcher", 1);
    app.StepUntil([&] { return !app.locked(); });
    app.Step(1);
    QQuickItem* letter = nullptr;
    for (QQuickItem* tile : app.Find("CenterPanel/GridPanel")->childItems())
        if (qobject_cast<Button*>(tile) && IsShown(tile))
            letter = tile;
    ASSERT_TRUE(letter);
    ASSERT_FALSE(letter->property("selected").toBool());
    QAccessibleInterface* accessible = AccessibleOf(letter);
    ASSERT_TRUE(accessible && accessible->actionInterface());
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    app.Step(0.2);
    EXPECT_TRUE(letter->property("selected").toBool());
}

// A die of "Laag naar hoog" is read out with its number of pips, which is what it is to be sorted by.
TEST_F(KeyboardAndNamesTest, ADieOfSequenceIsReadOutWithItsValue)
{
    int dice = 0;
    for (int round = 0; round < 5 && dice == 0; ++round) {
        StartGame("Sequence", 3);
        app.Step(6);
        for (QQuickItem* card : NamedChildren(app.Find("CenterPanel/AnswersPanel"))) {
            for (int pips = 1; pips <= 6; ++pips) {
                QQuickItem* die = FindChild(card, "Dice_" + QString::number(pips));
                if (!die->isVisible())
                    continue;
                ++dice;
                for (QQuickItem* child : card->childItems()) {
                    if (!qobject_cast<Button*>(child))
                        continue;
                    const QString name = AccessibleOf(child)->text(QAccessible::Name);
                    EXPECT_TRUE(name.contains(QString::number(pips)))
                        << "a die of " << pips << " is read out as \"" << qPrintable(name) << "\"";
                }
            }
        }
        Open("MainMenuView");
    }
    EXPECT_GT(dice, 0);
}

class GuestNamesTest : public AppTest
{};

// A guest's main menu shows three of its buttons locked; a screen reader has to say so as well.
TEST_F(GuestNamesTest, TheLockedMenuButtonsSayThatTheyAreLocked)
{
    Open("MainMenuView");
    for (const char* path : {"CenterPanel/DailyTestButton", "CenterPanel/StatisticsButton",
                             "CenterPanel/FriendsManagementButton"}) {
        auto* button = app.Find(path);
        ASSERT_FALSE(button->property("unlocked").toBool()) << path;
        ASSERT_TRUE(app.Shows(QString(path) + "/LockImage")) << path;
        QAccessibleInterface* accessible = AccessibleOf(button);
        ASSERT_TRUE(accessible);
        EXPECT_TRUE(accessible->text(QAccessible::Name) != app.Text(QString(path) + "/Text") ||
                    !accessible->text(QAccessible::Description).isEmpty())
            << path << " is read out as a button that can be used";
    }
}

} // namespace

} // namespace zintari
