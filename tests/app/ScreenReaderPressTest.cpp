#include "framework/Settings.h"
#include "support/AppTest.h"

#include <QAccessible>
#include <QJsonArray>
#include <QJsonObject>

namespace zintari {

namespace {

class ScreenReaderPressTest : public AppTest
{
protected:
    /// Where the app is after the control was worked, and what it did on the way.
    QString Outcome()
    {
        app.Settle();
        QStringList kinds;
        for (const QJsonValue& event : app.recording().TakeEvents())
            kinds.append(event["kind"].toString() + ":" + event["id"].toString() + event["call"].toString() +
                         event["url"].toString());
        return app.viewName() + "|" + app.popupName() + "|" + kinds.join(' ');
    }
};

struct Control
{
    const char* view;
    const char* path;
};

// A screen reader's press on a link or a tick box does what a tap on it does.
TEST_F(ScreenReaderPressTest, APressDoesWhatATapDoes)
{
    for (const Control& control :
         {Control{"PrivacyPolicyView", "CenterPanel/TermsPanel/Line2/PrivacyButton"},
          Control{"LoginOptionsView", "CenterPanel/WhyButton"},
          Control{"EmailLoginView", "CenterPanel/ForgotPasswordButton"},
          Control{"OptionalInfoView", "CenterPanel/SkipButton"},
          Control{"OptionalInfoView", "CenterPanel/ToggleButtonsPanel/GenderToggleButtonMale"},
          Control{"SettingsView", "CenterPanel/SoundToggleButton"}}) {
        Open(control.view);
        ASSERT_TRUE(app.TakesTaps(control.path)) << control.path;
        QQuickItem* item = app.Find(control.path);
        app.recording().TakeEvents();
        app.Tap(item);
        const QString byTap = Outcome();
        // A tick is put back as it was, so that the press starts from the same setting.
        if (item->property("checked").isValid()) {
            app.Tap(item);
            Outcome();
        }

        Open(control.view);
        app.recording().TakeEvents();
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(app.Find(control.path));
        ASSERT_TRUE(accessible) << control.path;
        ASSERT_TRUE(accessible->actionInterface()) << control.path << " offers no action";
        const QStringList actions = accessible->actionInterface()->actionNames();
        ASSERT_FALSE(actions.isEmpty()) << control.path << " offers no action";
        accessible->actionInterface()->doAction(actions.first());
        EXPECT_EQ(Outcome(), byTap) << control.view << " " << control.path << ", pressed with "
                                    << qPrintable(actions.first());
    }
}

// The tick of "Geluiden" says whether sounds are on. A screen reader's first action on it, which is
// what it offers a check box, must not turn the tick over while the sounds stay as they were.
TEST_F(ScreenReaderPressTest, TheSoundTickSaysWhatTheSettingIs)
{
    Open("SettingsView");
    QQuickItem* toggle = app.Find("CenterPanel/SoundToggleButton");
    ASSERT_EQ(toggle->property("checked").toBool(), Settings::audioEnabled());
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(toggle);
    ASSERT_TRUE(accessible && accessible->actionInterface());
    const QStringList actions = accessible->actionInterface()->actionNames();
    ASSERT_FALSE(actions.isEmpty());
    accessible->actionInterface()->doAction(actions.first());
    app.Settle();
    EXPECT_EQ(accessible->state().checked, Settings::audioEnabled())
        << "after " << qPrintable(actions.first());
    EXPECT_EQ(toggle->property("checked").toBool(), Settings::audioEnabled()) << "the tick on the screen";
}

} // namespace

} // namespace zintari
