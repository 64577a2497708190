#pragma once

#include "online/wire/Records.h"
#include "support/AppTest.h"
#include "support/harness/ServerProcess.h"

namespace zintari {

/// A test that starts on the main menu, signed in as Anna against the real server.
class OnlineTest : public AppTest
{
protected:
    static constexpr const char* PASSWORD = "geheim123";

    explicit OnlineTest(const QStringList& serverArguments = {});

    /// Makes the account `<name>@example.org` and goes to the main menu as that player.
    User Register(const QString& name);
    /// Goes to the main menu as a player who was registered before.
    void SignIn(const QString& name);
    /// Hands in a score for the player who is signed in, and waits for the server's reply.
    void SubmitScore(const QString& gameId, int score);
    /// Ends the server and starts the app again, `secondsLater`, which cannot reach it; plays offline from
    /// the error screen, and then, when asked, once more as a guest from the sign-in choices that the
    /// daily test leads to.
    void StartWithTheServerOutOfReach(bool guestFromTheSignInChoices = false, double secondsLater = 0);
    /// Starts the app again with a stored token that the server no longer takes, as after a password
    /// change on another device: the sign-in choices come.
    void StartWithTheStoredSignInRefused();
    /// At a start that could not reach the server: closes the alert and plays offline from the error
    /// screen.
    void PlayOffline();

    ServerProcess server;
};

} // namespace zintari
