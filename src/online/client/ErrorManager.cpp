/*
 * Turns a failed exchange, an unreadable reply or a refusal by the server into an alert, and moves
 * the player on once he closes it. These paths end in HandleError, with either the code that the
 * server sent or DEVICE_FAILURE, which is resolved from the current screen and account.
 * HandleError leaves the target in _redirectView, and HandleErrorPopupClosed uses it up; an empty
 * target means that the player stays.
 */
#include "online/client/ErrorManager.h"

#include "framework/language/LanguageManager.h"
#include "framework/popups/AlertPopup.h"
#include "framework/views/ViewsManager.h"
#include "online/account/UserManager.h"
#include "online/client/ServerClient.h"
#include "platform/Platform.h"

namespace zintari {

using namespace LanguageTextIDs;

namespace {

struct Redirect
{
    int code;
    QLatin1String view;
    QLatin1String appendedTextId;
};

// An empty view keeps the player where he is, as for NOT_CRITICAL. An empty text id adds nothing
// to the message, as for UPDATE_REQUIRED, which still changes the screen.
constexpr Redirect REDIRECTS[] = {
    {RedirectCode::ERROR_SCREEN, View::ERROR_VIEW, REDIRECT_TO_ERROR_VIEW},
    {RedirectCode::LOGIN_OPTIONS, View::LOGIN_OPTIONS_VIEW, REDIRECT_TO_LOGIN_OPTIONS_VIEW},
    {RedirectCode::MAIN_MENU, View::MAIN_MENU_VIEW, REDIRECT_TO_MAIN_MENU_VIEW},
    {RedirectCode::NOT_CRITICAL, {}, {}},
    {RedirectCode::UPDATE_REQUIRED, View::UPDATE_REQUIRED_VIEW, {}},
};

// Before the first screen, or on the error screen itself, this gives the error screen, so a retry
// that fails there ends there again. Elsewhere a signed-in player goes to the main menu and a
// guest to the login options.
int CodeForDeviceFailure()
{
    const View* view = ViewsManager::Instance().currentView();
    if (!view || view->objectName() == View::ERROR_VIEW)
        return RedirectCode::ERROR_SCREEN;
    return UserManager::Instance().currentUser() ? RedirectCode::MAIN_MENU : RedirectCode::LOGIN_OPTIONS;
}

// A screen that waits for its data shows nothing yet, and a player who stays on it needs a way out.
void RevealBackButton()
{
    const View* view = ViewsManager::Instance().currentView();
    if (QQuickItem* backButton = view ? TryFindChild(view, u"TopBar/BackButton") : nullptr)
        ShowElement(backButton);
}

} // namespace

void ErrorManager::HandleTimeout()
{
    HandleConnectionError(TIMEOUT_ERROR_TITLE, TIMEOUT_ERROR_MESSAGE);
}

// True hands the result to the caller, and it may then still hold a refusal. A success without its
// token or account, and a failure without an error record, are reported as device failures.
bool ErrorManager::Accept(const Result& result, bool isComplete, OnRefusal onRefusal)
{
    if (result.success && isComplete)
        return true;
    if (result.success || !result.error) {
        HandleDeviceError(DEFAULT_ERROR_TITLE, DEFAULT_ERROR_MESSAGE);
        return false;
    }

    if (onRefusal == OnRefusal::ReturnAll ||
        (onRefusal == OnRefusal::ReturnNonCritical && result.error->onError == RedirectCode::NOT_CRITICAL))
        return true;
    ReportRefusal(*result.error);
    return false;
}

void ErrorManager::HandleTransportError(WebClient::Failure failure)
{
    if (failure == WebClient::Failure::CouldNotConnect)
        HandleConnectionError(COULDNT_CONNECT_TO_HOST_TITLE, COULDNT_CONNECT_TO_HOST_MESSAGE);
    else
        HandleConnectionError(DEFAULT_ERROR_TITLE, DEFAULT_ERROR_MESSAGE);
}

void ErrorManager::HandleUnreadableReply()
{
    HandleDeviceError(DEFAULT_ERROR_TITLE, DEFAULT_ERROR_MESSAGE);
}

void ErrorManager::HandleConnectionError(const QString& titleId, const QString& messageId)
{
    if (Platform::Current().web->hasNetwork())
        HandleDeviceError(titleId, messageId);
    else
        HandleDeviceError(NO_CONNECTION_TITLE, NO_CONNECTION_MESSAGE);
}

void ErrorManager::HandleDeviceError(const QString& titleId, const QString& messageId)
{
    HandleError(LanguageText(titleId), LanguageText(messageId), RedirectCode::DEVICE_FAILURE);
}

Popup* ErrorManager::ReportRefusal(const Error& error)
{
    return HandleError(error.title.value_or(QString()), error.message.value_or(QString()), error.onError);
}

Popup* ErrorManager::HandleError(const QString& title, QString errorMessage, int onError)
{
    // Comes first, so that no late reply to Send can raise a second alert or act on a screen that
    // is about to change.
    ServerClient::Instance().StopPendingRequests();

    const int code = onError == RedirectCode::DEVICE_FAILURE ? CodeForDeviceFailure() : onError;
    // The server sends to the login options only a player whose token it no longer takes.
    if (onError == RedirectCode::LOGIN_OPTIONS)
        UserManager::Instance().HandleTokenRefused();
    // A code that is not in the table leaves _redirectView as it was and the message without an
    // addition.
    if (const auto* redirect = std::ranges::find(REDIRECTS, code, &Redirect::code);
        redirect != std::end(REDIRECTS)) {
        _redirectView = redirect->view;
        if (!redirect->appendedTextId.isEmpty())
            errorMessage += LanguageText(redirect->appendedTextId);
    }
    // Before the first screen there is nothing to stay on, and an empty window offers no way on.
    if (_redirectView.isEmpty() && !ViewsManager::Instance().currentView())
        _redirectView = View::LOGIN_OPTIONS_VIEW;

    ViewsManager& views = ViewsManager::Instance();
    AlertPopup* alert = views.ShowAlertPopup(title, errorMessage);
    connect(alert, &Popup::OnCloseCompleted, this, &ErrorManager::HandleErrorPopupClosed);
    views.EnableInteraction();
    return alert;
}

void ErrorManager::HandleErrorPopupClosed()
{
    // The target is emptied before the screen opens, so that it cannot steer a later alert, even
    // one raised during the opening.
    if (const QString view = std::exchange(_redirectView, {}); !view.isEmpty())
        ViewsManager::Instance().ShowView(view);
    else
        RevealBackButton();
}

} // namespace zintari
