/*
 * Holds back the retry button for ten seconds while the shared Timer counts down on the screen,
 * then lets the player try the stored sign-in again.
 */
#include "online/client/ErrorView.h"

#include "framework/items/Button.h"
#include "framework/timer/Timer.h"
#include "framework/views/ViewsManager.h"
#include "online/account/UserManager.h"

#include <cmath>

namespace zintari {

namespace {

constexpr float RETRY_COOLDOWN_DURATION = 10;

} // namespace

void ErrorView::Show()
{
    OfflineOfferView::Show();
    auto* retryButton = Find<Button>("BottomPanel/RetryButton");
    QQuickItem* cooldownText = Find("BottomPanel/CooldownText");
    retryButton->setInteractable(false);
    SetText(cooldownText, {});

    Timer* timer = &Timer::Instance();
    timer->SetTimerProperties(RETRY_COOLDOWN_DURATION, true);
    // Rounded up: with 9.2 seconds left the text reads 10s, and 0s does not appear before the time
    // is up.
    Subscribe(timer, &Timer::OnTimerTimeChanged,
              [=] { SetText(cooldownText, QString::number(std::ceil(timer->remainingTime())) + u's'); });
    Subscribe(timer, &Timer::OnTimerTimedOut, [=] {
        retryButton->setInteractable(true);
        HideElement(cooldownText);
    });
    timer->StartTimer(true);
}

void ErrorView::Hide()
{
    OfflineOfferView::Hide();
    // The timer is a shared instance, and would otherwise run on after this screen has gone.
    Timer::Instance().StopTimer();
}

void ErrorView::HandleRetryButtonClicked()
{
    ReportClick("RetryButton");
    Timer::Instance().StopTimer();
    ViewsManager::Instance().DisableInteractionWhileLoading();
    UserManager::Instance().AttemptAutoLogin();
}

} // namespace zintari
