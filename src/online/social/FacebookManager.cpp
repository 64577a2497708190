/*
 * Starts the platform's Facebook SDK, activates it again when the app resumes, and turns its
 * callbacks into signals. Whether the player counts as logged in depends on both the SDK's session
 * and the outcome of the last token refresh. Fetched friend ids stay in _friendIds until they are
 * forgotten or replaced by a later successful fetch.
 */
#include "online/social/FacebookManager.h"

#include "engine/Engine.h"
#include "framework/language/LanguageManager.h"
#include "framework/views/ViewsManager.h"
#include "platform/Platform.h"

namespace zintari {

using namespace LanguageTextIDs;
using Answer = FacebookSdk::Answer;

namespace {

FacebookSdk& Sdk()
{
    return *Platform::Current().facebook;
}

QList<qint64> IdsIn(const QVariantList& friends)
{
    QList<qint64> ids;
    for (const QVariant& entry : friends) {
        bool isWholeNumber = false;
        // An entry with a missing or non-numeric id, such as "12a", fails the conversion and is
        // skipped; the others are kept.
        const qint64 id = entry.toMap().value("id").toString().toLongLong(&isWholeNumber);
        if (isWholeNumber)
            ids.append(id);
    }
    return ids;
}

void HandleInviteAnswer(const Answer& answer)
{
    ViewsManager& views = ViewsManager::Instance();
    // The recipients may come as one string or as a list, so both forms are tried. An answer with
    // neither an error nor recipients shows no popup.
    const QVariant recipients = answer.result.value("to");
    if (!answer.error.isEmpty())
        views.ShowMessagePopup(INVITE_FB_FRIENDS_ERROR_TITLE, INVITE_FB_FRIENDS_ERROR_MESSAGE);
    else if (!recipients.toString().isEmpty() || !recipients.toList().isEmpty())
        views.ShowMessagePopup(INVITE_FB_FRIENDS_SUCCESS_TITLE, INVITE_FB_FRIENDS_SUCCESS_MESSAGE);
}

} // namespace

void FacebookManager::Init()
{
    connect(&Engine::Current(), &Engine::OnApplicationPause, this, [this](bool paused) {
        if (!paused)
            InitOrActivateFacebook();
    });
    InitOrActivateFacebook();
}

bool FacebookManager::isLoggedIn() const
{
    // After a failed refresh the SDK may still report a session, but the app treats the player as
    // logged out until a refresh succeeds.
    return Sdk().isLoggedIn() && !_hadErrorsDuringRefresh;
}

QString FacebookManager::accessToken() const
{
    return Sdk().currentAccessToken().tokenString;
}

bool FacebookManager::HasPermission(const QString& permission) const
{
    return Sdk().currentAccessToken().permissions.contains(permission);
}

void FacebookManager::LogInOrRequestPermissions(const QStringList& permissions)
{
    Sdk().LogInWithReadPermissions(permissions,
                                   [this](const Answer&) { emit OnLogInOrRequestPermissions(); });
}

void FacebookManager::LogOut()
{
    // Done even without a session, so that no ids remain for the next player.
    ForgetFriends();
    if (Sdk().isLoggedIn())
        Sdk().LogOut();
}

void FacebookManager::ForgetFriends()
{
    _friendIds.reset();
}

void FacebookManager::GetFacebookFriends()
{
    Sdk().Api("/me/friends?fields=id", [this](const Answer& answer) {
        // An error leaves the earlier ids in place. The signal is sent regardless, since listeners
        // continue their own loading from it.
        if (answer.error.isEmpty())
            _friendIds = IdsIn(answer.result.value("data").toList());
        emit OnFacebookFriendsRetrieved();
    });
}

void FacebookManager::InviteFacebookFriends()
{
    Sdk().AppRequest(LanguageText(INVITE_FB_FRIENDS_RECIPIENT_MESSAGE),
                     LanguageText(INVITE_FB_FRIENDS_POPUP_TITLE), HandleInviteAnswer);
}

void FacebookManager::GetPicture(const QString& id, int size, std::function<void(const QImage&)> onPicture)
{
    // The size fills both places marked %2, so 130 gives height=130&width=130.
    const QString path =
        QStringLiteral("/%1/picture?type=square&height=%2&width=%2").arg(id, QString::number(size));
    Sdk().Api(path, [onPicture = std::move(onPicture)](const Answer& answer) {
        if (!answer.picture.isNull())
            onPicture(answer.picture);
    });
}

void FacebookManager::InitOrActivateFacebook()
{
    // A resume during initialization would otherwise start a second one. The flag is set before
    // the call, so that a callback made at once can clear it.
    if (_isInitializing)
        return;
    if (Sdk().isInitialized()) {
        Sdk().ActivateApp();
        // Coming back to the app is the moment to retry a failed refresh, for instance when the
        // connection was down before.
        if (_hadErrorsDuringRefresh)
            RefreshAccessToken();
        return;
    }
    _isInitializing = true;
    Sdk().Init([this](const Answer&) {
        _isInitializing = false;
        Sdk().ActivateApp();
        RefreshAccessToken();
    });
}

void FacebookManager::RefreshAccessToken()
{
    if (Sdk().isLoggedIn())
        Sdk().RefreshCurrentAccessToken(
            [this](const Answer& answer) { _hadErrorsDuringRefresh = !answer.error.isEmpty(); });
}

} // namespace zintari
