#include "framework/views/ViewsManager.h"
#include "gameflow/catalogue/GamesManager.h"
#include "support/OnlineTest.h"

#include <QQuickWindow>

namespace zintari {

namespace {

constexpr const char* NOTICE = "De spelserver start niet. Je kunt wel als gast spelen.";

class NoticeTest : public OnlineTest, public testing::WithParamInterface<QSize>
{
protected:
    NoticeTest()
    {
        Engine::Current().window().resize(GetParam());
        QCoreApplication::processEvents();
    }

    static const QQuickItem* bar() { return FindChild(Engine::Current().root(), "Canvas/NoticeBar"); }

    /// Whether the notice is in full view; and if it is, a failure for each control that it covers.
    bool ShowsTheNoticeClearOfEveryControl()
    {
        if (!IsShown(bar()))
            return false;
        EXPECT_EQ(TextOf(FindChild(bar(), "Text")), NOTICE);
        const QRectF notice = WindowRect(bar());
        for (const QQuickItem* control : TappableItems(app.top())) {
            const QRectF covered = WindowRect(control).intersected(notice);
            EXPECT_FALSE(covered.width() > 0.5 && covered.height() > 0.5)
                << qPrintable(control->objectName()) << " under the notice at " << notice.y();
        }
        return true;
    }

    /// Posts the notice and looks at it once it is in full view; then waits until it has gone.
    bool PostAndLook()
    {
        Platform::Current().notices.Post(NOTICE);
        app.Step(1);
        const bool shown = ShowsTheNoticeClearOfEveryControl();
        app.Step(5);
        return shown;
    }
};

// The notice stays five seconds, and a player who waits for it to go would think the app stuck.
TEST_P(NoticeTest, TheNoticeCoversNoControlOnAnyScreenOrPopup)
{
    QStringList names = ViewsManager::Instance().viewNames();
    names.sort();
    QStringList shownOn;
    for (const QString& name : names) {
        SCOPED_TRACE(qPrintable(name));
        GamesManager::Instance().setInDailyTest(false);
        app.Show(name);
        app.Step(2);
        if (PostAndLook())
            shownOn.append(name);
        // One that waited for room goes, so as not to come on the next screen.
        Engine::Current().Step(0);
    }
    // Where the notice that the server did not start comes, and a few where others come.
    for (const char* name : {"PrivacyPolicyView", "MainMenuView", "LoginOptionsView", "GameEndView"})
        EXPECT_TRUE(shownOn.contains(name)) << name;

    SCOPED_TRACE("the quit question");
    Open("MainMenuView");
    app.Back();
    app.Settle();
    ASSERT_EQ(app.popupName(), "ConfirmPopup");
    EXPECT_TRUE(PostAndLook());
}

// On the first start the notice comes with the privacy screen, and covered its OK.
TEST_P(NoticeTest, ANoticeWaitsOnAScreenWithoutRoomAndComesOnTheNext)
{
    app.Show("PrivacyPolicyView");
    app.Step(0.1);
    EXPECT_TRUE(PostAndLook());

    app.Show("WordSearcherView");
    app.Step(2);
    Platform::Current().notices.Post(NOTICE);
    app.Step(6);
    EXPECT_FALSE(IsShown(bar())) << "the letters fill the screen";
    Open("MainMenuView");
    app.Step(1);
    EXPECT_TRUE(ShowsTheNoticeClearOfEveryControl()) << DescribeTree(app.top()).size();
    app.Step(5);
    EXPECT_FALSE(IsShown(bar()));
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, NoticeTest, testing::Values(QSize(540, 720), QSize(540, 960), QSize(1280, 800)),
    [](const auto& info) {
        return QString("%1x%2").arg(info.param.width()).arg(info.param.height()).toStdString();
    });

} // namespace

} // namespace zintari
