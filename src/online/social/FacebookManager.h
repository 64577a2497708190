#pragma once

#include "framework/Singleton.h"

#include <functional>
#include <optional>

class QImage;

namespace zintari {

/// Stands between the app and Facebook. Its events are raised whether the call succeeded or not,
/// possibly before it returns; listeners look at the state afterwards.
class FacebookManager final : public Singleton<FacebookManager>
{
    Q_OBJECT

public:
    static constexpr QLatin1String EMAIL_PERMISSION{"email"};
    static constexpr QLatin1String USER_FRIENDS_PERMISSION{"user_friends"};

    void Init() override;

    /// False too while the token could not be refreshed.
    bool isLoggedIn() const;
    QString accessToken() const;
    bool HasPermission(const QString& permission) const;
    /// The player's Facebook friends; nothing until they have been fetched for this account.
    const std::optional<QList<qint64>>& friendIds() const { return _friendIds; }

    void LogInOrRequestPermissions(const QStringList& permissions);
    void LogOut();
    /// The friends fetched so far are another player's; the session stays.
    void ForgetFriends();
    void GetFacebookFriends();
    void InviteFacebookFriends();
    /// `onPicture` is not called when no picture comes.
    void GetPicture(const QString& id, int size, std::function<void(const QImage&)> onPicture);

signals:
    void OnLogInOrRequestPermissions();
    void OnFacebookFriendsRetrieved();

private:
    void InitOrActivateFacebook();
    void RefreshAccessToken();

    bool _isInitializing = false;
    bool _hadErrorsDuringRefresh = false;
    std::optional<QList<qint64>> _friendIds;
};

} // namespace zintari
