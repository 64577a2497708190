/*
 * Checks the road from a forgotten password to a mailed one: which password signs in when, how
 * often a mail may be asked for, and what becomes of mails when the server stops or the mail
 * program fails. A shell script acts as the mail program and writes what it gets beside itself,
 * where the tests read it back. Mails go out apart from the replies, so a test calls FinishMail
 * before it counts on a mail being there.
 */
#include "server/ApiFixture.h"
#include "server/accounts/Fields.h"
#include "server/accounts/Secrets.h"
#include "support/Warnings.h"
#include "support/harness/ServerProcess.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

#include <csignal>

namespace zintari::server {

namespace {

using namespace std::chrono_literals;

/// A server whose mail program writes its arguments and the message to a file.
class ServerPasswordReset : public ApiFixture
{
protected:
    ServerPasswordReset()
    {
        _options.sendmail = _folder.filePath("send mail");
        // $0 is the script's own path, so the output lands in "send mail.out". printf repeats its
        // format for each argument: -i and -t give [-i][-t]. The single > keeps just the latest
        // mail; the tests that count mails install a script with >> instead.
        InstallMailProgram(R"({ printf '[%s]' "$@"; cat; } > "$0.out")");
        Restart();
    }

    // Replaces the script at the same path, so a running server uses the new one from its next
    // mail without a restart.
    void InstallMailProgram(const QByteArray& script)
    {
        QFile file(_options.sendmail);
        ASSERT_TRUE(file.open(QFile::WriteOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        file.write("#!/bin/sh\n" + script + "\n");
    }

    /// Waits for the mail too.
    ForgotPasswordResult Forgot(const User& user)
    {
        const ForgotPasswordResult result = Send(User{.email = user.email}, ForgotPasswordRequest{});
        _api->FinishMail();
        return result;
    }

    QString LastMail() const
    {
        QFile file(_options.sendmail + ".out");
        return file.open(QFile::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QString MailedPassword() const
    {
        return QRegularExpression("wachtwoord is: (\\w+)").match(LastMail()).captured(1);
    }

    // Set before the constructor's body runs, so the account is made before the restart there and
    // has to survive it.
    const User _anna = Register("Anna");
};

TEST_F(ServerPasswordReset, TheMailedPasswordReplacesTheOldOneOnceUsed)
{
    ASSERT_TRUE(Forgot(_anna).success);
    // Just inside the hour, and the mailed password is still unused: the old one and the token
    // must keep working.
    _now += 59min;
    EXPECT_TRUE(Login(_anna, PASSWORD).success);
    EXPECT_TRUE(AutoLogin(_anna).success);

    EXPECT_TRUE(Login(_anna, MailedPassword()).success);
    // Once used, the mailed password outlives its hour, while the old password and the old token
    // no longer sign in.
    _now += 24h;
    EXPECT_TRUE(Login(_anna, MailedPassword()).success);
    EXPECT_FALSE(Login(_anna, PASSWORD).success);
    EXPECT_FALSE(AutoLogin(_anna).success);
}

TEST_F(ServerPasswordReset, AnUnusedPasswordEndsWithTheHourOrAChangeOfAddressOrPassword)
{
    ASSERT_TRUE(Forgot(_anna).success);
    _now += 1h;
    EXPECT_FALSE(Login(_anna, MailedPassword()).success);

    const User moved{.email = "elders@example.org"};
    ASSERT_TRUE(Forgot(_anna).success && Update(_anna, moved).success);
    EXPECT_FALSE(Login(moved, MailedPassword()).success);

    ASSERT_TRUE(Forgot(moved).success && Update(_anna, {.password = "nieuwer"}).success);
    EXPECT_FALSE(Login(moved, MailedPassword()).success);
}

TEST_F(ServerPasswordReset, AnUnknownAddressGetsTheSameRepliesAndNoMail)
{
    int client = 0;
    // The unknown address goes first: the mail file must still be empty when Anna's turn comes,
    // which shows that nothing was sent for it.
    for (const User& user : {User{.email = "niemand@example.org"}, _anna}) {
        const QString from = QString("127.0.4.%1").arg(++client);
        EXPECT_TRUE(LastMail().isEmpty());
        for (int attempt = 0; attempt < 3; ++attempt) {
            EXPECT_EQ(WriteJson(SendFrom(from, User{.email = user.email}, ForgotPasswordRequest{})),
                      R"({"success":true})");
            _api->FinishMail();
        }
        // The fourth request within the hour is refused for both, so the limit does not tell which
        // address has an account.
        EXPECT_TRUE(Refused(SendFrom(from, User{.email = user.email}, ForgotPasswordRequest{}),
                            Refusals::TOO_MANY_ATTEMPTS));
    }
}

TEST_F(ServerPasswordReset, AnAccountGetsTenADayFromAllAddressesAndAnAddressThreeAnHourForAllAccounts)
{
    InstallMailProgram(R"(cat >> "$0.out")");
    const auto forgot = [&](const QString& client, const QString& email) {
        const ForgotPasswordResult result = SendFrom(client, User{.email = email}, ForgotPasswordRequest{});
        _api->FinishMail();
        return result.success;
    };
    int accepted = 0;
    // One request from each of 20 client addresses stays below the limit per address, so the ten
    // that pass show the limit per account.
    for (int client = 1; client <= 20; ++client)
        accepted += forgot(QString("127.0.4.%1").arg(client), *_anna.email);
    EXPECT_EQ(accepted, 10);
    EXPECT_EQ(LastMail().count("wachtwoord is:"), 10);

    accepted = 0;
    for (int account = 1; account <= 60; ++account)
        accepted += forgot("127.0.4.100", QString("speler%1@example.org").arg(account));
    EXPECT_EQ(accepted, 3);

    // An hour renews the three requests of a client address, but the account's ten still count
    // until 24 hours have gone by, 1 + 23 here.
    _now += 1h;
    EXPECT_TRUE(forgot("127.0.4.100", "speler61@example.org"));
    EXPECT_FALSE(forgot("127.0.4.101", *_anna.email));
    _now += 23h;
    EXPECT_TRUE(forgot("127.0.4.101", *_anna.email));
}

TEST_F(ServerPasswordReset, OneAddressTakesOnlyAFewPlacesInTheQueue)
{
    InstallMailProgram(R"(sleep 0.2; cat >> "$0.out")");
    // Does not wait for the mail, so that requests can pile up while the script sleeps.
    const auto ask = [&](const QString& client, const QString& email) {
        return SendFrom(client, User{.email = email}, ForgotPasswordRequest{}).success;
    };
    int accepted = 0;
    for (int account = 1; account <= 100; ++account)
        accepted += ask("127.0.4.200", QString("speler%1@example.org").arg(account));
    EXPECT_LE(accepted, 3);
    EXPECT_TRUE(ask("127.0.4.201", *_anna.email));
    _api->FinishMail();
    EXPECT_EQ(LastMail().count("wachtwoord is:"), 1);
}

TEST_F(ServerPasswordReset, TheReplyDoesNotWaitForTheMail)
{
    // The script sleeps longer than the 500 ms allowed, so a reply that waited for it would fail.
    // It writes after the sleep, hence no mail yet at the first look.
    InstallMailProgram(R"(sleep 1; cat > "$0.out")");
    for (const User& user : {_anna, User{.email = "niemand@example.org"}}) {
        QElapsedTimer timer;
        timer.start();
        EXPECT_TRUE(Send(User{.email = user.email}, ForgotPasswordRequest{}).success);
        EXPECT_LT(timer.elapsed(), 500) << user.email->toStdString();
    }
    EXPECT_TRUE(LastMail().isEmpty());
    _api->FinishMail();
    EXPECT_FALSE(MailedPassword().isEmpty());
}

TEST_F(ServerPasswordReset, AStopLeavesTheUnsentMailsForTheNextStart)
{
    constexpr int PLAYERS = 40;
    InstallMailProgram(R"(sleep 2; cat >> "$0.out")");
    {
        Database database = OpenDatabase();
        Transaction transaction(database);
        for (int player = 1; player <= PLAYERS; ++player) {
            const QString email = QString("speler%1@example.org").arg(player);
            transaction.Run("INSERT INTO users (username, username_key, email, email_key, password_hash) "
                            "VALUES (?, ?, ?, ?, '')",
                            email.first(email.indexOf(u'@')), email.first(email.indexOf(u'@')), email, email);
        }
        transaction.Commit();
    }
    // Two players share a client address, 1 and 2 the first, 39 and 40 the twentieth, which stays
    // below the three requests an hour.
    for (int player = 1; player <= PLAYERS; ++player)
        ASSERT_TRUE(SendFrom(QString("127.0.5.%1").arg((player + 1) / 2),
                             User{.email = QString("speler%1@example.org").arg(player)},
                             ForgotPasswordRequest{})
                        .success);
    const auto waiting = [this] {
        Database database = OpenDatabase();
        Transaction transaction(database);
        Rows row = transaction.Query("SELECT count(*) FROM mail_queue");
        row.Next();
        return row.Int(0);
    };

    QElapsedTimer timer;
    timer.start();
    _api.reset();
    // A mail takes 2 s here, so the stop may wait for one under way but has no time for a second
    // after it. At most two may have left the queue.
    EXPECT_LT(timer.elapsed(), 3000);
    const int left = waiting();
    EXPECT_GE(left, PLAYERS - 2);

    // The program, stopped by a signal while it sends.
    QProcess server;
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server.start(ServerProcess::ProgramPath(),
                 {"--port", "0", "--data-dir", _options.dataDir, "--sendmail", _options.sendmail});
    ASSERT_TRUE(server.waitForReadyRead(10000));
    // Gives the program time to start on a mail, so that the signal falls within its 2 s.
    QThread::msleep(500);
    timer.restart();
    kill(static_cast<pid_t>(server.processId()), SIGTERM);
    ASSERT_TRUE(server.waitForFinished(10000));
    EXPECT_LT(timer.elapsed(), 5000);
    EXPECT_EQ(server.exitCode(), 0);
    EXPECT_GE(waiting(), left - 2);

    // A quick script now sends the rest. It appends to the same output as the slow one, so the
    // count of 40 covers the three runs together: no mail lost, none sent twice.
    InstallMailProgram(R"(cat >> "$0.out")");
    Restart();
    _api->FinishMail();
    EXPECT_EQ(waiting(), 0);
    const QString mails = LastMail();
    EXPECT_EQ(mails.count("wachtwoord is:"), PLAYERS);
    for (int player = 1; player <= PLAYERS; ++player)
        EXPECT_EQ(mails.count(QString("To: speler%1@example.org\n").arg(player)), 1) << player;
}

TEST_F(ServerPasswordReset, TheRecipientIsInTheMessageAlone)
{
    // The arguments are -i and -t alone: -t has sendmail take the recipient from the To line, so
    // an address that starts with a dash cannot pass for an option. The domain turns into its
    // ASCII form when the part before the @ is ASCII; with zoë it stays as written.
    const std::pair<QString, const char*> cases[] = {
        {"-oQ/tmp/x@example.org", "[-i][-t]To: -oQ/tmp/x@example.org\n"},
        {"anna@café.nl", "[-i][-t]To: anna@xn--caf-dma.nl\n"},
        {"zoë@café.nl", "[-i][-t]To: zoë@café.nl\n"},
    };
    int number = 0;
    for (const auto& [address, expected] : cases) {
        SCOPED_TRACE(address.toStdString());
        const User form{
            .username = QString("Speler%1").arg(++number), .email = address, .password = PASSWORD};
        ASSERT_TRUE(SendFrom("127.0.7.1", form, RegisterRequest{}).success);
        ASSERT_TRUE(SendFrom(QString("127.0.7.%1").arg(number + 1), form, ForgotPasswordRequest{}).success);
        _api->FinishMail();
        EXPECT_THAT(LastMail().toStdString(), testing::StartsWith(expected));
    }
}

TEST_F(ServerPasswordReset, AStoredAddressThatIsNotOnePlainMailboxGetsNoMailButStillSignsIn)
{
    // As an earlier version let them in.
    const char* addresses[] = {"anna@example.org,eve@example.org", "Anna <eve@example.org>",
                               "a b@example.org", "x@y;eve@example.org", "@@@"};
    {
        Database database = OpenDatabase();
        Transaction transaction(database);
        int number = 0;
        for (const char* address : addresses) {
            const QString name = QString("oud%1").arg(++number);
            transaction.Run("INSERT INTO users (username, username_key, email, email_key, password_hash) "
                            "VALUES (?, ?, ?, ?, ?)",
                            name, name, QString(address), MatchKey(address), Secrets::HashPassword(PASSWORD));
        }
        transaction.Commit();
    }
    int client = 0;
    for (const char* address : addresses) {
        SCOPED_TRACE(address);
        const CaughtWarnings logged;
        const QString from = QString("127.0.7.%1").arg(++client + 10);
        // The reply is the usual success, and the one warning in the log tells of the missing
        // mail. With -t, the comma in the first address would name two recipients.
        EXPECT_TRUE(SendFrom(from, User{.email = address}, ForgotPasswordRequest{}).success);
        _api->FinishMail();
        EXPECT_EQ(LastMail(), "");
        EXPECT_EQ(logged.messages.size(), 1);
        EXPECT_TRUE(LoginFrom(from, User{.email = address}, PASSWORD).success);
    }
}

TEST_F(ServerPasswordReset, AFailedMailIsLoggedAndLeavesThePasswords)
{
    const CaughtWarnings logged;
    // Two ways to fail, with one warning each: the program ends with an error, then it is not
    // there at all. The player gets the usual reply both times.
    InstallMailProgram("exit 75");
    EXPECT_TRUE(Forgot(_anna).success);
    QFile::remove(_options.sendmail);
    EXPECT_TRUE(Forgot(_anna).success);
    EXPECT_EQ(logged.messages.size(), 2);
    EXPECT_TRUE(Login(_anna, PASSWORD).success);

    _options.sendmail.clear();
    Restart();
    EXPECT_TRUE(Refused(Forgot(_anna), Refusals::NO_MAIL_PROGRAM));
}

} // namespace

} // namespace zintari::server
