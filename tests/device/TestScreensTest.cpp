/*
 * Opens the test screens, types into their fields, taps their buttons and checks what reached the
 * plugin bridge and the notification scheduler. The fixture looks controls up by name under the
 * panel that OpenPanel showed last, so a test calls that before the other helpers.
 */
#include "app/Screens.h"
#include "support/AppTest.h"
#include "support/ScopedEnvironment.h"

namespace zintari {

namespace {

class TestScreens : public AppTest
{
protected:
    void OpenPanel(const QString& name)
    {
        app.Settle();
        _panel = ShowTestScreen(name);
        // Starting the app and opening the screen may record calls too; they are dropped so that a
        // test counts from its own first tap.
        app.recording().pluginCalls.clear();
        app.recording().schedulerCalls.clear();
    }

    QQuickItem* Control(const QString& name) const { return FindChild(_panel, "Content/" + name); }
    void Fill(const QString& name, const QString& text) { SetText(Control(name + "InputField"), text); }
    void TapButton(const QString& which) { app.Tap(FindChild(_panel, "BottomPanel/" + which + "Button")); }

    // A reference to the harness's own list, so calls show up here as they are recorded.
    const QList<StandInJavaBridge::Call>& calls = app.recording().pluginCalls;

private:
    QQuickItem* _panel = nullptr;
};

TEST_F(TestScreens, TheTrackerGetsLabelsAsTypedAndOnlyWithANumber)
{
    OpenPanel("AtTrackerView");
    // 2147483648 is one more than an int of 32 bits can hold.
    for (const char* bad : {"", "abc", "2147483648"}) {
        Fill("Level2", bad);
        TapButton("First");
        TapButton("Second");
    }
    EXPECT_TRUE(calls.isEmpty());

    // Spaces around the number are accepted, and it arrives as the integer 73.
    Fill("Level2", " 73 ");
    Fill("Page", "Eén Pagina");
    Fill("MediaType", "M");
    TapButton("First");
    TapButton("Second");
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls[0].arguments, QVariantList({73, "", "", "", "Eén Pagina", "", "", "", "", "", "M"}));
    EXPECT_EQ(calls[1].arguments, QVariantList({73, "", "", "", "Eén Pagina"}));
}

TEST_F(TestScreens, ANotificationUsesItsIdOnce)
{
    OpenPanel("LocalNotificationsView");
    EXPECT_NE(TextOf(Control("IdInputField")), "");
    Fill("Id", "42");
    Fill("Delay", "soon");
    // "soon" is no number, so this tap schedules nothing; the record below has one Schedule for
    // two taps.
    TapButton("First");
    Fill("Delay", "-1");
    app.Tap(Control("VibrateToggle"));
    TapButton("First");
    TapButton("Second");

    EXPECT_EQ(app.recording().schedulerCalls, QStringList({"Schedule 42", "DeleteAllChannels"}));
    const LocalNotification sent = app.recording().notifications.value(42);
    EXPECT_EQ(sent.delayMs, -1);
    EXPECT_TRUE(sent.sound && !sent.vibrate);
    EXPECT_TRUE(sent.soundName.isNull() && sent.channelDescription.isNull() && !sent.channel.isNull());
    EXPECT_NE(TextOf(Control("IdInputField")), "42");
}

TEST_F(TestScreens, TheSharedPictureIsWrittenBeforeItIsOffered)
{
    const ScopedEnvironment cache("XDG_CACHE_HOME", app.dataDir().toLocal8Bit());
    OpenPanel("NativeSharingView");
    Fill("Title", "Kies");
    Fill("Text", "Hallo");
    TapButton("First");
    TapButton("Second");

    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls[0].arguments, QVariantList({"Kies", "Hallo"}));
    EXPECT_EQ(calls[1].arguments.value(3), "image/jpeg");
    // Reading the path back shows a JPEG is there; a missing file would give a null image of size
    // 0 by 0.
    EXPECT_EQ(QImage(calls[1].arguments.value(2).toString(), "JPEG").size(), QSize(256, 256));
}

} // namespace

} // namespace zintari
