#include "games/Players.h"
#include "online/account/UserManager.h"
#include "online/statistics/StatisticsManager.h"
#include "support/OnlineTest.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>
#include <QThread>

namespace zintari {

namespace {

/// A mail program that writes its message to a file.
struct Mailbox
{
    Mailbox()
    {
        QFile file(program);
        file.open(QFile::WriteOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        file.write("#!/bin/sh\ncat > \"$0.part\" && mv \"$0.part\" \"$0.out\"\n");
    }

    /// The server mails on a thread of its own, and stores the password once the mail program is done.
    QString MailedPassword() const
    {
        using namespace std::chrono_literals;
        for (const QDeadlineTimer patience(5s); !QFile::exists(program + ".out") && !patience.hasExpired();)
            QThread::msleep(10);
        QThread::msleep(300);
        QFile file(program + ".out");
        file.open(QFile::ReadOnly);
        return QRegularExpression("wachtwoord is: (\\w+)").match(file.readAll()).captured(1);
    }

    QTemporaryDir folder;
    QString program = folder.filePath("sendmail");
};

TEST(CappedUsername, CutsBetweenTheCharactersThatAPlayerSees)
{
    const QString tulip = u"\U0001F337"_qs;
    const std::tuple<QString, int, QString> cases[] = {
        {QString(20, u'a'), 17, QString(16, u'a') + "..."},
        {QString(17, u'a'), 17, QString(17, u'a')},
        {"Oma Els" + tulip.repeated(7), 17, "Oma Els" + tulip.repeated(4) + "..."},
        {u"Ren\u00e9e en Jose\u0301 Smit"_qs, 14, u"Ren\u00e9e en Jos..."_qs},
        {u"Familie \U0001F468\u200D\U0001F469\u200D\U0001F467 Smit"_qs, 14, "Familie ..."},
    };
    for (const auto& [name, cap, shown] : cases)
        EXPECT_EQ(UserManager::GetCappedUsername(name, cap), shown) << name.toStdString();
}

class Account : protected Mailbox, public OnlineTest
{
protected:
    Account() : OnlineTest({"--sendmail", program}) {}

    /// Types over the fields from this one on, with Enter after each.
    void Submit(const QString& firstField, const QStringList& texts)
    {
        app.Tap("CenterPanel/" + firstField);
        for (const QString& text : texts) {
            app.Key(Qt::Key_End);
            for (qsizetype left = TextOf(app.top()->window()->activeFocusItem()).size(); left > 0; --left)
                app.Key(Qt::Key_Backspace);
            app.Type(text);
            app.Key(Qt::Key_Return);
        }
        app.Settle();
    }

    QString CloseAlert()
    {
        QString title = app.Text("HeaderPanel/HeaderText");
        BackAndSettle();
        return title;
    }

    static User user() { return UserManager::Instance().currentUser().value(); }
};

TEST_F(Account, ANewPlayerRegistersAndFindsTheScoreBackAfterARestart)
{
    UserManager::Instance().Logout();
    app.Restart();
    app.Settle();
    TapAndSettle("CenterPanel/AcceptButton");
    TapAndSettle("CenterPanel/EmailButton");
    Submit("UsernameField", {"Zoë & co", "z+1@b.nl", "100% +&=", "100% +&="});
    EXPECT_EQ(app.recording().requests.last().json,
              R"({"version":140,"user":{"id":0,"username":"Zoë & co","email":"z+1@b.nl",)"
              R"("password":"100% +&=","isFacebookFriend":false}})");

    TapAndSettle("CenterPanel/ToggleButtonsPanel/GenderToggleButtonMale");
    TapAndSettle("CenterPanel/ToggleButtonsPanel/GenderToggleButtonFemale");
    const qsizetype sent = app.recording().requests.size();
    for (const char* year : {"19x0", "1899", "2028", "-1"}) {
        Submit("AgeField", {year});
        EXPECT_EQ(CloseAlert(), "Geboortejaar ongeldig") << year;
    }
    EXPECT_EQ(app.recording().requests.size(), sent);
    Submit("AgeField", {"1950"});
    EXPECT_EQ(app.viewName(), "MainMenuView");

    StartGame("Memory", 1);
    PlayMemory(app, Answers::AllRight);
    StepUntilView("GameEndView");
    server.Restart();
    app.Restart();
    app.Settle();
    EXPECT_EQ(std::tuple(user().username, user().yob, user().sex), std::tuple("Zoë & co", 1950, QChar('f')));
    Open("GameStartView");
    EXPECT_EQ(app.Text("CenterPanel/ContentPanel/GameStartItem_Highscore/ValuePanel/ValueText"), "984");
}

TEST_F(Account, TheRegisterFormReportsTheFirstFaultAndKeepsWhatWasTyped)
{
    Open("EmailRegisterView");
    for (const auto& [texts, title] : {
             std::pair<QStringList, QString>{{"", "x", "", ""}, "Onvolledige invoer"},
             {{"ab", "x", "", ""}, "Gebruikersnaam te kort"},
             {{QString(21, 'a'), "x", "", ""}, "Gebruikersnaam te lang"},
             {{"abc", "a@", "", ""}, "E-mailadres ongeldig"},
             {{"abc", "a@b", "12345", ""}, "Wachtwoord te kort"},
             {{"abc", "a@b", "abcdef", "abcdeF"}, "Wachtwoorden ongelijk"},
             {{"anna", "a@b.nl", "abcdef", "abcdef"}, "Gebruikersnaam in gebruik"},
         }) {
        Submit("UsernameField", texts);
        EXPECT_EQ(CloseAlert(), title);
        EXPECT_EQ(app.Text("CenterPanel/UsernameField"), texts.first());
    }
    EXPECT_EQ(app.recording().requests.size(), 2);

    const QQuickItem* password = app.Find("CenterPanel/PasswordField");
    EXPECT_FALSE(app.Text("CenterPanel/PasswordField").contains('a'));
    BackAndSettle();
    EXPECT_EQ(TextOf(password), "");
}

// The server takes a name without the blanks at its ends, so a blank that a keyboard or a paste adds
// after a name of twenty letters makes it no longer than twenty.
TEST_F(Account, ANameOfTwentyLettersWithABlankAfterItRegisters)
{
    Open("EmailRegisterView");
    const QString name = "Wilhelmina Jacobsdr.";
    ASSERT_EQ(name.size(), 20);
    Submit("UsernameField", {name + " ", "wilhelmina@example.org", "abcdef", "abcdef"});
    EXPECT_EQ(app.popupName(), "") << qPrintable(app.Text("HeaderPanel/HeaderText"));
    EXPECT_EQ(app.viewName(), "OptionalInfoView");
    EXPECT_EQ(user().username, name);
}

TEST_F(Account, AProfileChangeKeepsThePlayerSignedIn)
{
    Open("ProfileView");
    const QString firstToken = *user().token;
    Submit("AgeField", {"1948", "", ""});
    EXPECT_EQ(CloseAlert(), "Gegevens bijgewerkt");
    EXPECT_EQ(user().token, firstToken);
    Submit("AgeField", {"", "", ""});
    EXPECT_EQ(CloseAlert(), "Onvolledige invoer");
    Submit("AgeField", {"1899", "", ""});
    EXPECT_EQ(CloseAlert(), "Geboortejaar ongeldig");
    Submit("UsernameField", {"Annie", "annie@example.org", "1949", "nieuwer", "nieuwer"});
    EXPECT_EQ(CloseAlert(), "Gegevens bijgewerkt");
    EXPECT_EQ(user().token, firstToken) << "a new password ends the tokens of the other devices only";

    app.Restart();
    app.Settle();
    Open("ProfileView");
    EXPECT_EQ(app.Text("CenterPanel/UsernameField"), "Annie");
    EXPECT_EQ(app.Text("CenterPanel/AgeField"), "1949");
}

// Anna sets a new password on the profile screen, and then corrects her year of birth a few times
// there. Those saves change no password: they cost the server no hash, and never count as changes of it.
TEST_F(Account, SavesAfterANewPasswordOnTheProfileScreenSendItNoMore)
{
    Open("ProfileView");
    Submit("UsernameField", {"Anna", "Anna@example.org", "1949", "nieuwer", "nieuwer"});
    ASSERT_NE(app.popupName(), "") << app.viewName().toStdString();
    ASSERT_EQ(CloseAlert(), "Gegevens bijgewerkt");
    for (int year = 1950; year < 1960; ++year) {
        app.Tap("CenterPanel/AgeField");
        app.Key(Qt::Key_End);
        for (int left = 4; left > 0; --left)
            app.Key(Qt::Key_Backspace);
        app.Type(QString::number(year));
        TapAndSettle("CenterPanel/SubmitButton");
        ASSERT_NE(app.popupName(), "") << year;
        EXPECT_EQ(CloseAlert(), "Gegevens bijgewerkt") << year;
        EXPECT_FALSE(app.recording().requests.last().json.contains("nieuwer")) << year;
    }
}

// The server hangs while it takes a new password, as when it is paused, and then carries the change
// out. The app has said only that the server was slow, and goes on as the player who is signed in.
TEST_F(Account, APasswordChangeWhoseReplyIsLostKeepsThisDeviceSignedIn)
{
    app.UseServer(server.url(), std::chrono::seconds(1));
    Open("ProfileView");
    server.Freeze();
    Submit("UsernameField", {"Anna", "Anna@example.org", "1949", "nieuwer", "nieuwer"});
    app.StepUntil([&] { return app.popupName() == "AlertPopup"; });
    EXPECT_EQ(app.Text("HeaderPanel/HeaderText"), "Helaas");
    BackAndSettle();
    EXPECT_EQ(app.viewName(), "MainMenuView");
    ASSERT_TRUE(UserManager::Instance().currentUser());

    server.Recover();
    // The change is hashed and stored meanwhile.
    QTest::qWait(5000);
    app.UseServer(server.url(), std::chrono::seconds(30));

    SubmitScore("Memory", 30);
    app.Step(1);
    EXPECT_EQ(app.popupName(), "") << app.Text("HeaderPanel/HeaderText").toStdString() << ": "
                                   << app.Text("ContentPanel/MessageText").toStdString();
    const QList<Score>& scores = StatisticsManager::Instance().recentScores();
    ASSERT_FALSE(scores.isEmpty());
    EXPECT_EQ(scores.last().score, 30);
}

// Anna opens the app while the server is out of reach and plays as a guest. The daily test asks her to
// sign in, and she chooses guest play once more. Her stored sign-in was never refused, so the app signs
// her in by itself once the server is back.
TEST_F(Account, GuestPlayWhileTheServerIsOutOfReachKeepsTheStoredSignIn)
{
    const int annasId = user().id;
    ASSERT_NO_FATAL_FAILURE(StartWithTheServerOutOfReach(true));

    server.Restart();
    app.Restart();
    app.Settle();
    EXPECT_EQ(app.viewName(), "MainMenuView");
    ASSERT_TRUE(UserManager::Instance().currentUser()) << "she has to sign in again";
    EXPECT_EQ(user().id, annasId);
}

TEST_F(Account, AMailedPasswordSignsIn)
{
    Open("EmailLoginView");
    Submit("EmailField", {"Anna@example.org", "x"});
    EXPECT_EQ(CloseAlert(), "Inloggen mislukt");
    TapAndSettle("CenterPanel/ForgotPasswordButton");
    Submit("EmailField", {"Anna@example.org"});
    EXPECT_EQ(CloseAlert(), "Verstuurd");
    Submit("EmailField", {"Anna@example.org", MailedPassword()});
    EXPECT_EQ(app.viewName(), "MainMenuView");
}

TEST_F(Account, SpaceReplaysTheOptionalInfoScreenUnlessInputIsLocked)
{
    Open("OptionalInfoView");
    app.Key(Qt::Key_Space);
    EXPECT_FALSE(app.Shows("CenterPanel/HeaderText"));
    app.Step(1);
    app.Tap("CenterPanel/SkipButton");
    app.Key(Qt::Key_Space);
    app.Settle();
    EXPECT_EQ(app.viewName(), "MainMenuView");
}

} // namespace

} // namespace zintari
