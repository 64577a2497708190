/*
 * Owns the change from one screen to another, the back targets and the switch that lets input
 * through to the screens. Screens are registered by name and made when first asked for; `ShowView`
 * then hides the current one, records it as the last and shows the new one. Input reaches the
 * screens only while neither a lock nor a popup stands against it. The loading overlay follows the
 * lock: each call that locks or unlocks also sets what the overlay does.
 */
#include "framework/views/ViewsManager.h"

#include "engine/Engine.h"
#include "framework/audio/AudioManager.h"
#include "framework/language/LanguageManager.h"
#include "framework/popups/AlertPopup.h"
#include "framework/popups/ConfirmPopup.h"
#include "framework/popups/PopupsManager.h"
#include "framework/views/LoadingOverlay.h"
#include "platform/Platform.h"

namespace zintari {

void ViewsManager::Init()
{
    const QQuickItem* canvas = FindChild(Engine::Current().root(), "Canvas");
    _viewsContainer = FindChild(canvas, "CanvasSafeArea/ViewsContainer");
    _loadingOverlay = FindChild<LoadingOverlay>(canvas, "LoadingOverlay");

    connect(&Engine::Current(), &Engine::OnBackKey, this, &ViewsManager::GoBack);
    connect(_loadingOverlay, &LoadingOverlay::OnTimedOut, this, &ViewsManager::OnLoadingTimedOut);
    connect(_viewsContainer, &QQuickItem::heightChanged, this, [this] {
        // Only the current screen follows at once; the others are fitted when `ShowView` brings
        // them up.
        if (_currentView)
            FitToContainer(_currentView);
    });
}

void ViewsManager::RegisterView(const QString& viewName)
{
    // A null entry stands for a screen that is known but not yet made. Registering again must not
    // overwrite one that exists.
    if (!_views.contains(viewName))
        _views.insert(viewName, nullptr);
}

View* ViewsManager::GetViewByName(const QString& viewName)
{
    if (!_views.contains(viewName))
        return nullptr;
    View*& view = _views[viewName];
    if (!view) {
        // "MainMenuView" loses its last four letters and becomes "MainMenuLayout".
        const QString layout = viewName.chopped(View::GAME_VIEW_SUFFIX.size()) + "Layout";
        view =
            qobject_cast<View*>(Engine::Current().Instantiate(layout, _viewsContainer, [&](QQuickItem* item) {
                item->setObjectName(viewName);
                item->setVisible(false);
                FitToContainer(item);
            }));
    }
    // Null if the layout's root is no `View`; as the entry then stays null, the next call tries
    // again.
    return view;
}

void ViewsManager::ShowView(const QString& viewName)
{
    View* view = GetViewByName(viewName);
    if (!view)
        throw LookupError("There is no screen " + viewName);

    // Locked until something calls `EnableInteraction`, as a screen does by default once its
    // elements are shown.
    DisableInteraction();
    Engine::Current().ClearFocus();
    // Set only while the old screen hides, so that code run by its `Hide` can tell which screen
    // follows.
    _nextView = view;
    if (_currentView)
        _currentView->Hide();
    // Comes before `Show`, because the new screen may ask there, through `cameFrom`, which one it
    // follows.
    _lastView = std::exchange(_currentView, view);
    _nextView = nullptr;

    FitToContainer(view);
    view->Show();
    emit OnViewShown(view);
}

void ViewsManager::GoBack()
{
    // Tests the lock alone: a popup covering the screen must not block the back key, which goes to
    // that popup first.
    if (_inputLocked)
        return;
    // A popup can be open before the first screen: the alert of a failed automatic sign-in.
    if (Popup* popup = PopupsManager::Instance().topmostPopup())
        popup->GoBack();
    else if (_currentView)
        _currentView->GoBack();
}

void ViewsManager::SetBackViewForView(const QString& viewName, const QString& backViewName)
{
    _backViews.insert(viewName, backViewName);
}

QString ViewsManager::GetBackViewForView(const QString& viewName) const
{
    if (!_backViews.contains(viewName))
        throw LookupError("No back target is set for " + viewName);
    return _backViews.value(viewName);
}

void ViewsManager::DisableInteraction(bool showLoadingOverlay, bool showPermanent, bool showInstant)
{
    // The lock is a flag, not a count: one `EnableInteraction` undoes any number of these calls.
    _inputLocked = true;
    if (showLoadingOverlay)
        _loadingOverlay->Show(showPermanent, showInstant);
    else
        _loadingOverlay->Hide();
    UpdateInputSwitch();
}

void ViewsManager::DisableInteractionWhileWaiting()
{
    _inputLocked = true;
    _loadingOverlay->Watch();
    UpdateInputSwitch();
}

void ViewsManager::EnableInteraction()
{
    _inputLocked = false;
    _loadingOverlay->Hide();
    UpdateInputSwitch();
}

void ViewsManager::SetCoveredByPopup(bool covered)
{
    // Kept apart from `_inputLocked`, so that closing a popup during a wait does not unlock the
    // screen under it.
    _coveredByPopup = covered;
    UpdateInputSwitch();
}

AlertPopup* ViewsManager::ShowMessagePopup(const QString& titleId, const QString& messageId,
                                           const QString& closeId)
{
    return ShowAlertPopup(LanguageText(titleId), LanguageText(messageId), closeId);
}

AlertPopup* ViewsManager::ShowAlertPopup(const QString& title, const QString& message, const QString& closeId)
{
    // Title and message are finished texts here, while the close label is still an ID to look up.
    auto* popup = PopupsManager::Instance().GetPopupInstance<AlertPopup>(ResourcePaths::ALERT_POPUP);
    popup->SetAlertPopupContent(title, message, LanguageText(closeId));
    popup->Open(false);
    return popup;
}

ConfirmPopup* ViewsManager::ShowConfirmPopup(const QString& titleId, const QString& messageId,
                                             const QString& cancelId, const QString& confirmId)
{
    auto* popup = PopupsManager::Instance().GetPopupInstance<ConfirmPopup>(ResourcePaths::CONFIRM_POPUP);
    popup->SetConfirmPopupContent(LanguageText(titleId), LanguageText(messageId), LanguageText(cancelId),
                                  LanguageText(confirmId));
    popup->Open(false);
    return popup;
}

void ViewsManager::ShowCloseAppPopup()
{
    using namespace LanguageTextIDs;
    const ConfirmPopup* popup = ShowConfirmPopup(CLOSE_APP_POPUP_TITLE, CLOSE_APP_POPUP_MESSAGE, NO, YES);
    connect(popup, &ConfirmPopup::OnConfirmed, this, [] { Platform::Current().shell->Quit(); });
}

void ViewsManager::ReportClick(const QString& buttonName)
{
    // Needs a current screen. A click on "BackButton" in the main menu is reported as
    // "View.MainMenuView.BackButton".
    ReportLabelledClick("View." + _currentView->objectName() + '.' + buttonName);
}

void ViewsManager::ReportLabelledClick(const QString& label)
{
    PlaySound(AudioIDs::BUTTON_CLICK);
    emit OnButtonClicked(label);
}

void ViewsManager::FitToContainer(QQuickItem* view) const
{
    view->setSize(_viewsContainer->size());
}

void ViewsManager::UpdateInputSwitch()
{
    SetInputEnabled(_viewsContainer, !_inputLocked && !_coveredByPopup);
}

} // namespace zintari
