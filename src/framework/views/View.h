#pragma once

#include "framework/views/ElementStages.h"

namespace zintari {

/// The base of every screen. A screen is made at its first showing and lives for the rest of the run.
///
/// A screen lists its `_elements` in `Init`, fills itself and calls `ShowElements` in `Show`, and
/// leaves through `LeaveTo`. Hiding ends all its tweens, timed calls and subscriptions.
class View : public Element
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    static constexpr QLatin1String PRIVACY_POLICY_VIEW{"PrivacyPolicyView"};
    static constexpr QLatin1String LOGIN_OPTIONS_VIEW{"LoginOptionsView"};
    static constexpr QLatin1String EMAIL_REGISTER_VIEW{"EmailRegisterView"};
    static constexpr QLatin1String EMAIL_LOGIN_VIEW{"EmailLoginView"};
    static constexpr QLatin1String FORGOT_PASSWORD_VIEW{"ForgotPasswordView"};
    static constexpr QLatin1String NEW_FEATURES_VIEW{"NewFeaturesView"};
    static constexpr QLatin1String MAIN_MENU_VIEW{"MainMenuView"};
    static constexpr QLatin1String SETTINGS_VIEW{"SettingsView"};
    static constexpr QLatin1String DAILY_TEST_VIEW{"DailyTestView"};
    static constexpr QLatin1String DAILY_TEST_END_VIEW{"DailyTestEndView"};
    static constexpr QLatin1String SELECT_GAME_VIEW{"SelectGameView"};
    static constexpr QLatin1String GAME_START_VIEW{"GameStartView"};
    static constexpr QLatin1String GAME_END_VIEW{"GameEndView"};
    static constexpr QLatin1String SELECT_STATISTICS_VIEW{"SelectStatisticsView"};
    static constexpr QLatin1String GAME_STATISTICS_VIEW{"GameStatisticsView"};
    static constexpr QLatin1String GAME_INSTRUCTIONS_VIEW{"GameInstructionsView"};
    static constexpr QLatin1String ERROR_VIEW{"ErrorView"};
    static constexpr QLatin1String UPDATE_REQUIRED_VIEW{"UpdateRequiredView"};
    static constexpr QLatin1String PROFILE_VIEW{"ProfileView"};
    static constexpr QLatin1String ABOUT_VIEW{"AboutView"};
    static constexpr QLatin1String FRIENDS_VIEW{"FriendsView"};
    static constexpr QLatin1String ADD_FRIENDS_VIEW{"AddFriendsView"};
    static constexpr QLatin1String FRIEND_STATISTICS_VIEW{"FriendStatisticsView"};
    static constexpr QLatin1String COUNTDOWN_VIEW{"CountDownView"};
    static constexpr QLatin1String NOTIFICATIONS_VIEW{"NotificationsView"};
    static constexpr QLatin1String OPTIONAL_INFO_VIEW{"OptionalInfoView"};
    static constexpr QLatin1String GAME_VIEW_SUFFIX{"View"};

    using Element::Element;

    /// Called by the view manager, with input locked. Overrides call the base first.
    virtual void Show();
    virtual void Hide();
    /// The back key, and the top bar's back button.
    Q_INVOKABLE virtual void GoBack() {}

protected:
    /// Runs once, at the first showing.
    virtual void Init() {}

    /// Plays the stages of `_elements`, then `HandleElementsShown`.
    void ShowElements();
    /// Unlocks input.
    virtual void HandleElementsShown();
    /// Locks input, plays the stages of `_elements` backwards, then runs `next`.
    virtual void HideElements(Action next);
    void LeaveTo(const QString& viewName);
    /// Leaves for a screen whose back action returns to this one.
    void Visit(const QString& viewName);
    bool cameFrom(const QString& viewName) const;

    /// What every button handler starts with: the click sound and the report of the click.
    void ReportClick(const QString& buttonName) const;
    /// The back action of a screen that has nothing behind it.
    void AskToQuit() const;
    /// Tells a guest that something needs an account, and offers the way to the sign-in.
    void PromptLogin(const QString& titleId, const QString& messageId);

    ElementStages _elements;

private:
    bool _initialized = false;
};

} // namespace zintari
