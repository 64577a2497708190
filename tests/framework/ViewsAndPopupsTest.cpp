/*
 * Checks how screens, popups, notices and pooled layouts take turns, and above all when input is
 * let through. The tests tap and press back at moments inside a transition or let it settle first,
 * then look at which view and popup are current. The limits on waiting are pinned by stepping to
 * just before and just after them.
 */
#include "framework/popups/AlertPopup.h"
#include "framework/popups/ConfirmPopup.h"
#include "framework/popups/PopupsManager.h"
#include "framework/views/ViewsManager.h"
#include "support/AppTest.h"

#include <QSignalSpy>

namespace zintari {

namespace {

class ViewsTest : public AppTest
{
protected:
    ViewsManager& views = ViewsManager::Instance();
};

TEST_F(ViewsTest, NeitherTapsNorTheBackKeyGetThroughWhileAScreenOrPopupComesIn)
{
    // The first screen is still coming in, so both the tap and the back key that follow must have
    // no effect.
    app.Step(0.5);
    app.Tap("CenterPanel/AcceptButton");
    app.Back();
    app.Settle();
    EXPECT_EQ(app.viewName(), "PrivacyPolicyView");
    EXPECT_EQ(app.popupName(), "");

    app.Back();
    // Back on the settled screen has brought up the question whether to quit. After 0.2 seconds it
    // is still coming in, so its button does not answer yet.
    app.Step(0.2);
    app.Tap("ButtonsPanel/ConfirmButton");
    app.Back();
    app.Settle();
    EXPECT_EQ(app.popupName(), "ConfirmPopup");
    EXPECT_FALSE(app.recording().quit);

    app.Tap("ButtonsPanel/ConfirmButton");
    EXPECT_TRUE(app.recording().quit);
}

TEST_F(ViewsTest, TheSpinnerComesLateAndTimesOutUnlessTheWaitEnds)
{
    app.Settle();
    const QSignalSpy timeouts(&views, &ViewsManager::OnLoadingTimedOut);
    views.DisableInteractionWhileLoading();
    // The spinner appears between 0.65 and 0.75 seconds after the wait begins, so a short wait
    // never shows it.
    app.Step(0.65);
    EXPECT_FALSE(app.ShowsSpinner());
    app.Step(0.1);
    EXPECT_TRUE(app.ShowsSpinner());
    views.EnableInteraction();
    EXPECT_FALSE(app.ShowsSpinner());

    // The 20 seconds locked in this way do not count towards the timeout. It runs from the loading
    // wait below and comes between 7.65 and 7.75 seconds.
    views.DisableInteraction(true, true);
    app.Step(20);
    views.DisableInteractionWhileLoading();
    app.Step(7.65);
    EXPECT_EQ(timeouts.size(), 0);
    app.Step(0.1);
    EXPECT_EQ(timeouts.size(), 1);
}

TEST_F(ViewsTest, AWaitWithoutTheSpinnerStillTimesOut)
{
    app.Settle();
    const QSignalSpy timeouts(&views, &ViewsManager::OnLoadingTimedOut);
    views.DisableInteractionWhileWaiting();
    app.Step(7.65);
    EXPECT_FALSE(app.ShowsSpinner());
    EXPECT_TRUE(app.locked());
    EXPECT_EQ(timeouts.size(), 0);
    app.Step(0.1);
    EXPECT_EQ(timeouts.size(), 1);
}

TEST_F(ViewsTest, AScreenHiddenOnItsWayOutGoesNowhere)
{
    Open("MainMenuView");
    app.Tap("CenterPanel/PracticeButton");
    // The menu is still on its way out here. Opening another screen now must also drop the one the
    // tap was leading to.
    app.Step(0.4);
    Open("PrivacyPolicyView");
    EXPECT_EQ(app.viewName(), "PrivacyPolicyView");
}

TEST_F(ViewsTest, PopupsStackAndAnswerFromTheTopDown)
{
    app.Settle();
    // The place is noted while the button is free. Later taps there must stop at the popup on top
    // and neither close it nor accept the policy underneath.
    const QPoint acceptButton = app.CentreOf(app.Find("CenterPanel/AcceptButton"));
    QStringList events;
    const QPointer<ConfirmPopup> question = views.ShowConfirmPopup("Yes", "Yes", "No", "Yes");
    QObject::connect(question, &Popup::OnCloseCompleted, [&] { events.append("closed"); });
    QObject::connect(question, &ConfirmPopup::OnCancelled, [&] { events.append("cancelled"); });
    QObject::connect(question, &ConfirmPopup::OnConfirmed, [&] { events.append("confirmed"); });
    app.Settle();
    views.ShowMessagePopup("Error", "Error");
    app.Settle();

    app.TapAt(acceptButton);
    EXPECT_EQ(app.popupName(), "AlertPopup");
    BackAndSettle();
    app.TapAt(acceptButton);
    EXPECT_EQ(app.popupName(), "ConfirmPopup");
    BackAndSettle();
    // Back closes the question as a refusal, and the answer is reported only after the closing is
    // complete.
    EXPECT_THAT(events, testing::ElementsAre("closed", "cancelled"));
    EXPECT_TRUE(question.isNull());
    EXPECT_EQ(app.viewName(), "PrivacyPolicyView");
}

TEST_F(ViewsTest, APopupCanAskToBeClosedByATapBesideIt)
{
    app.Settle();
    auto* popup = PopupsManager::Instance().GetPopupInstance<AlertPopup>(ResourcePaths::ALERT_POPUP);
    popup->SetAlertPopupContent("<b>Titel</b>", "Bericht", "OK");
    popup->Open(true);
    app.Settle();
    // A tap on the popup itself leaves it open; only one beside it closes it.
    app.Tap("HeaderPanel/HeaderText");
    EXPECT_EQ(app.popupName(), "AlertPopup");
    app.TapAt({5, 5});
    EXPECT_EQ(app.popupName(), "");
}

TEST_F(ViewsTest, APoolHandsOutWhatCameBackLastAndOtherInstancesAreDestroyed)
{
    ResourcesManager& resources = ResourcesManager::Instance();
    const auto take = [&](const QString& path) { return resources.GetResourceInstance(path, app.top()); };
    resources.RegisterPool(ResourcePaths::GRAPH_POINT);
    QQuickItem* first = take(ResourcePaths::GRAPH_POINT);
    QQuickItem* second = take(ResourcePaths::GRAPH_POINT);
    // No pool is registered for this path, so giving the instance back destroys it.
    const QPointer<QQuickItem> plain = take(ResourcePaths::GRAPH_LINE);
    for (QQuickItem* instance : {first, second, plain.data()})
        resources.RemoveResourceInstance(instance);
    // Registering the same pool again must not lose the instances already waiting in it.
    resources.RegisterPool(ResourcePaths::GRAPH_POINT);
    // Destruction waits for the end of the frame, so the pointer is checked after one step.
    app.Step(Harness::FRAME);

    EXPECT_TRUE(plain.isNull());
    // The first point was given back before the second, so the second is on top and comes out
    // shown again.
    EXPECT_EQ(take(ResourcePaths::GRAPH_POINT), second);
    EXPECT_TRUE(IsShown(second));
    EXPECT_THAT([&] { take("No/Such"); },
                testing::ThrowsMessage<LookupError>(testing::HasSubstr("SuchLayout")));
}

TEST_F(ViewsTest, NoticesPassOneAfterAnother)
{
    const QQuickItem* notice = FindChild(Engine::Current().root(), "Canvas/NoticeBar/Text");
    Platform::Current().notices.Post("Een");
    // Posted while the first is still due, so it waits: one second in "Een" is up, at six seconds
    // "Twee", and at eleven the bar is gone.
    Platform::Current().notices.Post("Twee");
    app.Step(1);
    EXPECT_EQ(TextOf(notice), "Een");
    app.Step(5);
    EXPECT_EQ(TextOf(notice), "Twee");
    EXPECT_TRUE(IsShown(notice));
    app.Step(5);
    EXPECT_FALSE(IsShown(notice));
}

} // namespace

} // namespace zintari
