#include "server/ApiFixture.h"
#include "server/accounts/AttemptTimes.h"
#include "server/accounts/Throttle.h"

#include <QFile>
#include <QRegularExpression>

namespace zintari::server {

namespace {

using namespace std::chrono_literals;

/// The time that is right, where the fixture's clock starts.
const Time RIGHT{std::chrono::sys_days{std::chrono::year{2027} / 3 / 9}};

/// The server's clock steps ahead, as after a wrong time from the network or a virtual machine taken up
/// from a snapshot, and is then put right. It mails new passwords into a file.
class ServerClockStep : public ApiFixture
{
protected:
    ServerClockStep()
    {
        _options.sendmail = _folder.filePath("sendmail");
        QFile file(_options.sendmail);
        EXPECT_TRUE(file.open(QFile::WriteOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        file.write("#!/bin/sh\ncat > \"$0.out\"\n");
        file.close();
        Restart();
    }

    bool Forgot(const QString& client)
    {
        const bool asked = SendFrom(client, User{.email = _anna.email}, ForgotPasswordRequest{}).success;
        _api->FinishMail();
        return asked;
    }

    QString MailedPassword() const
    {
        QFile file(_options.sendmail + ".out");
        if (!file.open(QFile::ReadOnly))
            return {};
        return QRegularExpression("wachtwoord is: (\\w+)")
            .match(QString::fromUtf8(file.readAll()))
            .captured(1);
    }

    const User _anna = Register("Anna", 1950);
};

// A household that uses up a limit while the clock is a day ahead must not be held back by it once the
// clock is right, as if its attempts were still to come.
TEST_F(ServerClockStep, LimitsUsedUpUnderAClockADayAheadHoldNothingBackOnceItIsRight)
{
    const struct
    {
        const char* limit;
        int uses;
        std::function<bool(int)> use; ///< whether the use went as it does without the limit
        std::chrono::minutes later;   ///< after the right time
        std::function<bool()> again;
    } cases[] = {
        {"ten minutes after five wrong passwords", 5,
         [&](int) { return Refused(Login(_anna, "vergeten"), Refusals::WRONG_CREDENTIALS); }, 10min,
         [&] { return Login(_anna, PASSWORD).success; }},
        {"two hours after five registrations", 5,
         [&](int i) { return Register(QString("Kind%1").arg(i)).id != 0; }, 2h,
         [&] {
             return Send(User{.username = "Opa", .email = "opa@example.org", .password = PASSWORD},
                         RegisterRequest{})
                 .success;
         }},
        {"half a day after ten new passwords asked", 10,
         [&](int i) { return Forgot(QString("10.0.%1.1").arg(i)); }, 12h,
         [&] { return Forgot("10.0.99.1"); }},
    };
    for (const auto& [limit, uses, use, later, again] : cases) {
        Restart();
        _now = RIGHT + 24h;
        for (int i = 0; i < uses; ++i)
            ASSERT_TRUE(use(i)) << limit << ' ' << i;
        _now = RIGHT + later;
        EXPECT_TRUE(again()) << limit;
    }
}

TEST(AttemptTimesClockStep, TimesAfterTheOneAskedAboutAreDroppedAndNeverCount)
{
    AttemptTimes times(1h);
    times.Add("anna", RIGHT + 24h);
    EXPECT_EQ(times.CountSince("anna", RIGHT - 1h, RIGHT), 0) << "the clock is right";
    EXPECT_EQ(times.CountSince("anna", RIGHT + 23h, RIGHT + 24h), 0) << "and has caught up with it";

    // A step back within the window, which sweeps nothing.
    times.Add("bert", RIGHT);
    times.Add("bert", RIGHT + 30min);
    times.Add("bert", RIGHT + 10min);
    EXPECT_EQ(times.CountSince("bert", RIGHT + 15min, RIGHT + 40min), 0);
    EXPECT_EQ(times.CountSince("bert", Time::min(), RIGHT + 40min), 2);
}

// The records are swept once per window; a sweep under a clock ahead must not put the next one off
// until that clock's time, keeping all that is recorded meanwhile, and the next one drops what was
// recorded under it.
TEST(AttemptTimesClockStep, TheSweepIsNotPutOffByAClockThatWasAheadForAMoment)
{
    AttemptTimes times(1h);
    times.Add("ahead", RIGHT + std::chrono::days(365));
    times.Add("stranger", RIGHT);
    times.Add("later", RIGHT + 2h);
    EXPECT_EQ(times.CountSince("stranger", Time::min(), RIGHT + 2h), 0)
        << "two hours old, with a window of one";
    EXPECT_EQ(times.CountSince("ahead", Time::min(), RIGHT + std::chrono::days(365)), 0) << "swept too";
}

// An address that signs in under a clock a year ahead is the owner's for the 90 days after it, not for
// a year more once the clock is right.
TEST(ThrottleClockStep, ASignInUnderAClockAheadMakesTheAddressTheOwnersNoLongerThanUsual)
{
    Time now = RIGHT + std::chrono::days(365);
    Throttle throttle({.perClient = {5, 5min}, .perAccount = {2, 1h}, .perAddress = {0, 5min}},
                      [&] { return now; });
    throttle.Begin("anna", "home");
    throttle.Succeeded("anna", "home");
    // The next sign-in sweeps, now that the clock has gone back.
    now = RIGHT;
    throttle.Begin("anna", "tablet");
    throttle.Succeeded("anna", "tablet");

    now = RIGHT + std::chrono::days(91);
    throttle.Begin("anna", "home");
    throttle.Begin("anna", "stranger");
    EXPECT_THROW(throttle.Begin("anna", "home"), Refusal) << "home's guess counted at the account";
}

// Mailed while the clock was a day ahead, the password that "is valid for an hour" would open the
// account for a day and an hour once the clock is right.
TEST_F(ServerClockStep, AMailedPasswordLastsNoLongerThanItsHourWhenTheClockGoesBack)
{
    _now = RIGHT + 24h;
    ASSERT_TRUE(Forgot(_client));
    ASSERT_FALSE(MailedPassword().isEmpty());
    _now = RIGHT + 3h;
    EXPECT_FALSE(Login(_anna, MailedPassword()).success) << "mailed three hours ago";
}

// One game played under a clock three months ahead, and 499 more after it was put right at eight a
// day: the 24-hour limit would then refuse every score of that game for the next four weeks.
TEST_F(ServerClockStep, OneScoreUnderAClockAheadDoesNotLaterBlockTheGameForWeeks)
{
    _now = RIGHT + std::chrono::days(90);
    ASSERT_TRUE(Submit(_anna, 10).success);
    _now = RIGHT;
    for (int i = 0; i < 499; ++i, _now += 3h)
        ASSERT_TRUE(Submit(_anna, 10).success) << i;
    const SubmitScoreResult result = Submit(_anna, 10);
    EXPECT_TRUE(result.success) << "eight games in the last day: " << WriteJson(result).toStdString();
}

// A sign-in under a clock half a year ahead must not sign the player's other devices out for good.
TEST_F(ServerClockStep, AClockHalfAYearAheadSignsNoDeviceOutForGood)
{
    const User tablet{.id = _anna.id, .token = Login(_anna, PASSWORD).token};
    _now = RIGHT + std::chrono::days(181);
    const User phone{.id = _anna.id, .token = Login(_anna, PASSWORD).token};
    ASSERT_TRUE(phone.token);
    _now = RIGHT + 1h;
    for (const User& device : {_anna, tablet, phone})
        EXPECT_TRUE(AutoLogin(device).success) << device.token->toStdString();

    // Unused for half a year by the right clock, the tablet is still signed out.
    _now = RIGHT + std::chrono::days(181) + 2h;
    EXPECT_TRUE(Refused(AutoLogin(tablet), Refusals::SIGN_IN_EXPIRED));
    EXPECT_TRUE(AutoLogin(phone).success);
}

TEST_F(ServerClockStep, TokensUnusedForHalfAYearAreRefusedAndTheTableStaysBounded)
{
    std::vector<User> devices;
    for (int device = 0; device < 12; ++device) {
        _now += std::chrono::days(181);
        devices.push_back({.id = _anna.id, .token = Login(_anna, PASSWORD).token});
    }
    EXPECT_TRUE(AutoLogin(devices.back()).success);
    devices.pop_back();
    for (const User& device : devices)
        EXPECT_TRUE(Refused(AutoLogin(device), Refusals::SIGN_IN_EXPIRED)) << device.token->toStdString();
    Database database = OpenDatabase();
    Transaction transaction(database);
    Rows rows = transaction.Query("SELECT count(*) FROM tokens WHERE user_id = ?", _anna.id);
    ASSERT_TRUE(rows.Next());
    EXPECT_LE(rows.Int(0), 10);
}

} // namespace

} // namespace zintari::server
