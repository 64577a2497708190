#include "server/ApiFixture.h"
#include "support/Warnings.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>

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
        InstallMailProgram(R"({ printf '[%s]' "$@"; cat; } > "$0.out")");
        Restart();
    }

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

    const User _anna = Register("Anna");
};

TEST_F(ServerPasswordReset, TheMailedPasswordReplacesTheOldOneOnceUsed)
{
    ASSERT_TRUE(Forgot(_anna).success);
    _now += 59min;
    EXPECT_TRUE(Login(_anna, PASSWORD).success);
    EXPECT_TRUE(AutoLogin(_anna).success);

    EXPECT_TRUE(Login(_anna, MailedPassword()).success);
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
    for (const User& user : {User{.email = "niemand@example.org"}, _anna}) {
        EXPECT_TRUE(LastMail().isEmpty());
        for (int attempt = 0; attempt < 3; ++attempt)
            EXPECT_EQ(WriteJson(Forgot(user)), R"({"success":true})");
        EXPECT_TRUE(Refused(Forgot(user), Refusals::TOO_MANY_ATTEMPTS));
    }
}

TEST_F(ServerPasswordReset, TheReplyDoesNotWaitForTheMail)
{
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

TEST_F(ServerPasswordReset, TheAddressIsNeitherAnOptionNorACommand)
{
    ASSERT_TRUE(Forgot(Register("-X $(id);%3")).success);
    EXPECT_THAT(LastMail().toStdString(),
                testing::StartsWith("[-i][--][-X $(id);%3@example.org]To: -X $(id);%3@example.org\n"));
}

TEST_F(ServerPasswordReset, AnAddressThatNamesASecondRecipientGetsNoMail)
{
    int number = 0;
    for (const char* address : {"anna@example.org,eve@example.org", "Anna <eve@example.org>"}) {
        SCOPED_TRACE(address);
        const CaughtWarnings logged;
        const User form{
            .username = QString("Speler%1").arg(++number), .email = address, .password = PASSWORD};
        ASSERT_TRUE(Send(form, RegisterRequest{}).success);
        EXPECT_TRUE(Forgot(form).success);
        EXPECT_EQ(LastMail(), "");
        EXPECT_EQ(logged.messages.size(), 1);
        EXPECT_TRUE(Login(form, PASSWORD).success);
    }
}

TEST_F(ServerPasswordReset, TheToHeaderHoldsOnlyAscii)
{
    const std::pair<QString, const char*> cases[] = {
        {"anna@café.nl", "[anna@xn--caf-dma.nl]To: anna@xn--caf-dma.nl\n"},
        {"zoë@café.nl", "[zoë@café.nl]To: =?UTF-8?B?em/Dq0BjYWbDqS5ubA==?=:;\n"},
        {QString(30, u'ë') + "@example.org",
         "To: =?UTF-8?B?w6vDq8Orw6vDq8Orw6vDq8Orw6vDq8Orw6vDq8Orw6vDq8Orw6vDq8Orw6s=?=\n "
         "=?UTF-8?B?w6vDq8Orw6vDq8Orw6vDq0BleGFtcGxlLm9yZw==?=:;\n"},
    };
    int number = 0;
    for (const auto& [address, expected] : cases) {
        const User form{
            .username = QString("Speler%1").arg(++number), .email = address, .password = PASSWORD};
        ASSERT_TRUE(Send(form, RegisterRequest{}).success);
        ASSERT_TRUE(Forgot(form).success);
        EXPECT_THAT(LastMail().toStdString(), testing::HasSubstr(expected));
    }
}

TEST_F(ServerPasswordReset, AFailedMailIsLoggedAndLeavesThePasswords)
{
    const CaughtWarnings logged;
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
