/*
 * Sends requests to the server's accounts API and checks the answers: registering, signing in with
 * a password or a token, changing a profile, and the limits on guesses, registrations and password
 * changes. Restart opens the server again on the same data folder, so a test can check what lasts,
 * or first put the data of an earlier version there and have it upgraded. Adding to _now lets
 * limits and tokens run out without waiting. The limits count by client address, so tests give an
 * address of their own to requests that should not share a count.
 */
#include "server/ApiFixture.h"
#include "server/accounts/Secrets.h"
#include "support/Warnings.h"

#include <QDirIterator>

namespace zintari::server {

namespace {

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

/// A player as the first version of the data stored him: keys only case-folded, and nothing trimmed.
struct FirstVersionPlayer
{
    int id;
    QString username, usernameKey, email, emailKey;
};

// Adds to the fixture a way to begin with data from before the upgrades, written straight into the
// database.
class ServerAccounts : public ApiFixture
{
protected:
    /// Starts the server on the data of its first version, holding these players; each player's token
    /// is his id.
    void StartFromFirstVersion(std::initializer_list<FirstVersionPlayer> players)
    {
        // The server has to let go of the database before its files are removed. The pattern below
        // also takes the files that SQLite keeps beside it, such as a journal, which must not be
        // applied to the new database.
        _api.reset();
        for (const QString& file : QDir(_options.dataDir).entryList({"zintari.sqlite*"}))
            ASSERT_TRUE(QFile::remove(_options.dataDir + "/" + file));
        {
            // The number in user_version marks the data as version 1, so that the restart upgrades
            // it. The block closes this connection before the server opens the file.
            Database earlier(_options.dataDir + "/zintari.sqlite", R"(
                BEGIN;
                CREATE TABLE users (id INTEGER PRIMARY KEY AUTOINCREMENT, username TEXT NOT NULL,
                    username_key TEXT NOT NULL UNIQUE, email TEXT NOT NULL, email_key TEXT NOT NULL UNIQUE,
                    password_hash TEXT NOT NULL, yob INTEGER, sex TEXT) STRICT;
                CREATE TABLE tokens (user_id INTEGER NOT NULL REFERENCES users, token_hash BLOB NOT NULL,
                    PRIMARY KEY (user_id, token_hash)) STRICT, WITHOUT ROWID;
                PRAGMA user_version = 1;
                COMMIT;)");
            Transaction transaction(earlier);
            for (const FirstVersionPlayer& player : players) {
                // The empty password hash matches no password, so these players can sign in only
                // with their token.
                transaction.Run("INSERT INTO users (id, username, username_key, email, email_key, "
                                "password_hash) VALUES (?, ?, ?, ?, ?, '')",
                                player.id, player.username, player.usernameKey, player.email,
                                player.emailKey);
                // Stored as a hash, as the server does it: player 3 signs in with the token "3".
                transaction.Run("INSERT INTO tokens VALUES (?, ?)", player.id,
                                Secrets::HashToken(QString::number(player.id)));
            }
            transaction.Commit();
        }
        Restart();
    }
};

TEST_F(ServerAccounts, EachDeviceKeepsItsTokenOverARestart)
{
    const User phone = Register("Zoë");
    User tablet = phone;
    // Signs in with the address in other capitals, which still finds the account.
    tablet.token = Login({.email = "ZOË@Example.org"}, PASSWORD).token;
    EXPECT_NE(tablet.token, phone.token);

    Restart();
    // The expected user has no token: that comes in a field of its own, as the next line reads it.
    EXPECT_EQ(AutoLogin(phone).user, (User{.id = phone.id, .username = "Zoë", .email = "Zoë@example.org"}));
    EXPECT_EQ(AutoLogin(tablet).token, tablet.token.value());
}

TEST_F(ServerAccounts, StoresNoPasswordOrTokenAsItIs)
{
    const User anna = Register("Anna");
    // All files of the data folder are read, so a secret in a journal or a log beside the database
    // would be found too.
    QByteArray stored;
    for (QDirIterator files(_options.dataDir, QDir::Files); files.hasNext();) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QFile::ReadOnly));
        stored += file.readAll();
    }
    // Shows that the bytes read do hold the account. Without this, the checks below would pass on
    // an empty folder as well.
    EXPECT_TRUE(stored.contains("$argon2id$"));
    // The token is sought both as the hex text that the client holds and as the bytes it stands
    // for.
    for (const QByteArray& secret :
         {PASSWORD.toUtf8(), anna.token->toUtf8(), QByteArray::fromHex(anna.token->toUtf8())})
        EXPECT_FALSE(stored.contains(secret));
}

TEST_F(ServerAccounts, RegistrationAndUpdateApplyTheSameRules)
{
    Register("Zoë");
    const User bert = Register("Bert");
    const std::pair<User, Refusal> cases[] = {
        {{.username = ""}, Refusals::EMPTY_FIELD},
        {{.username = "ab"}, Refusals::USERNAME_TOO_SHORT},
        {{.username = QString(21, u'a')}, Refusals::USERNAME_TOO_LONG},
        {{.username = "ab\ncd"}, Refusals::USERNAME_INVALID},
        {{.username = "Zo\u200bë"}, Refusals::USERNAME_INVALID},
        {{.username = "ZOE\u0308"}, Refusals::USERNAME_TAKEN},
        {{.username = " zoë\u00a0"}, Refusals::USERNAME_TAKEN},
        {{.username = "  ab  "}, Refusals::USERNAME_TOO_SHORT},
        {{.email = "nergens"}, Refusals::EMAIL_INVALID},
        {{.email = "a@b\r\nBcc: c@d"}, Refusals::EMAIL_INVALID},
        {{.email = "@@@"}, Refusals::EMAIL_INVALID},
        {{.email = "a@b@example.org"}, Refusals::EMAIL_INVALID},
        {{.email = "@example.org"}, Refusals::EMAIL_INVALID},
        {{.email = "anna@localhost"}, Refusals::EMAIL_INVALID},
        {{.email = "anna@example."}, Refusals::EMAIL_INVALID},
        {{.email = "a b@example.org"}, Refusals::EMAIL_INVALID},
        {{.email = "a\u00a0b@example.org"}, Refusals::EMAIL_INVALID},
        {{.email = "a;b@example.org"}, Refusals::EMAIL_INVALID},
        {{.email = "a(b)@example.org"}, Refusals::EMAIL_INVALID},
        {{.email = "a,b@example.org"}, Refusals::EMAIL_INVALID},
        {{.email = "Anna <a@example.org>"}, Refusals::EMAIL_INVALID},
        {{.email = "[a]@example.org"}, Refusals::EMAIL_INVALID},
        {{.email = "a\\b@example.org"}, Refusals::EMAIL_INVALID},
        {{.email = "\"a\"@example.org"}, Refusals::EMAIL_INVALID},
        {{.email = "zoË@EXAMPLE.org"}, Refusals::EMAIL_TAKEN},
        {{.email = " zoë@example.org\t"}, Refusals::EMAIL_TAKEN},
        {{.password = "12345"}, Refusals::PASSWORD_TOO_SHORT},
        {{.password = QString(2000, u'x')}, Refusals::OVERSIZED},
        {{.sex = u'x'}, Refusals::SEX_INVALID},
        {{.yob = 1899}, Refusals::YEAR_OF_BIRTH_INVALID},
        {{.yob = -1}, Refusals::YEAR_OF_BIRTH_INVALID},
        {{.yob = 2028}, Refusals::YEAR_OF_BIRTH_INVALID},
    };
    // From an address each, so that no limit on registrations gets in the way.
    int device = 0;
    for (const auto& [fault, refusal] : cases) {
        // Name, address and password get valid values where the case has none, so the refusal can
        // only come from the fault itself.
        const User form{.username = fault.username.value_or("Carla"),
                        .email = fault.email.value_or("c@example.org"),
                        .password = fault.password.value_or(PASSWORD),
                        .yob = fault.yob,
                        .sex = fault.sex};
        // The counter sits in the third number, so each case has a /24 network of its own too, and
        // the limit by network stays out of the way as well.
        const QString client = QString("127.1.%1.2").arg(++device);
        EXPECT_TRUE(Refused(SendFrom(client, form, RegisterRequest{}), refusal)) << refusal.title;
        // A password only where it is the fault: each one sent costs a hash, and they are limited.
        User changes = form;
        changes.password = fault.password;
        EXPECT_TRUE(Refused(Update(bert, changes), refusal)) << refusal.title;
    }
    // Every refused update carried a name, mostly the valid "Carla". That Bert still has his own
    // shows that a refused update changes nothing at all.
    EXPECT_EQ(AutoLogin(bert).user.value().username, "Bert");
    // The outermost years allowed; 1899 and 2028 are refused above.
    for (const int year : {1900, 2027})
        EXPECT_EQ(Update(bert, {.yob = year}).user.value().yob, year);
}

TEST_F(ServerAccounts, ANameThatLooksLikeAnotherOrHidesCharactersIsRefused)
{
    // From an address each, so that no limit on registrations gets in the way.
    int device = 0;
    // These six names are the ones that the cases below are compared with. The space is taken out
    // for the address, where it would not be valid.
    for (const char* name : {"Hans", "Ingrid", "Joost", "Wim", "Jan Piet", "Renée"})
        ASSERT_TRUE(SendFrom(QString("127.0.7.%1").arg(++device),
                             User{.username = name,
                                  .email = QString(name).remove(' ') + "@example.org",
                                  .password = PASSWORD},
                             RegisterRequest{})
                        .success)
            << name;
    const std::pair<QString, std::optional<Refusal>> cases[] = {
        {"\uff28\uff41\uff4e\uff53", Refusals::USERNAME_TAKEN}, // full-width
        {"\u0399ngrid", Refusals::USERNAME_TAKEN},              // Greek capital iota
        {"J\u043eost", Refusals::USERNAME_TAKEN},               // Cyrillic o
        {"W\u0456m", Refusals::USERNAME_TAKEN},                 // Cyrillic i
        {"WIM", Refusals::USERNAME_TAKEN},
        {"Jan\u00a0Piet", Refusals::USERNAME_TAKEN},
        {"Jan  Piet", Refusals::USERNAME_TAKEN},
        {"Rene\u0301e", Refusals::USERNAME_TAKEN},
        {"joost@example.org", Refusals::USERNAME_TAKEN},
        {"Ha\u034fns", Refusals::USERNAME_INVALID},
        {"Hans\ufe0f", Refusals::USERNAME_INVALID},
        {"Hans\u3164", Refusals::USERNAME_INVALID},
        {"\u115fHans", Refusals::USERNAME_INVALID},
        {"Hans\u2800", Refusals::USERNAME_INVALID},
        {"Han\u1680s", Refusals::USERNAME_INVALID},
        {"Hans\u0378", Refusals::USERNAME_INVALID}, // unassigned
        {"Hane\u0301\u0301\u0301", Refusals::USERNAME_INVALID},
        {"Hanna", std::nullopt},
        {"Ng\u00f4 B\u1ea3o Ch\u00e2u", std::nullopt},
        {"Nguy\u1ec5n", std::nullopt}, // two marks on one letter
        {"\u039f\u03bb\u03c5\u03bc\u03c0\u03af\u03b1", std::nullopt},
        {"Jos\u00e9 \u00c1lvarez", std::nullopt},
    };
    int number = 0;
    for (const auto& [name, refusal] : cases) {
        SCOPED_TRACE(name.toStdString());
        // An address of its own for each case, so that none is refused for an address already
        // taken.
        const User form{
            .username = name, .email = QString("speler%1@example.org").arg(++number), .password = PASSWORD};
        // All cases share one client, which may register five players an hour. Exactly five are
        // accepted here, so a sixth accepted name would need another client or a step of the
        // clock.
        const RegisterResult result = SendFrom("127.0.6.2", form, RegisterRequest{});
        if (refusal)
            EXPECT_TRUE(Refused(result, *refusal));
        else
            EXPECT_TRUE(result.success) << WriteJson(result).toStdString();
    }
}

// In a name's skeleton a musical note, or a Hangul syllable, stands for several characters.
TEST_F(ServerAccounts, ANameWhoseSkeletonIsManyTimesLongerIsTaken)
{
    // Here "taken" means accepted. A note counts for six characters in the skeleton, so ten of
    // them give sixty, far beyond the twenty allowed in a name. The limit on length must therefore
    // look at the name and not at its skeleton.
    int device = 0;
    for (const QString& name :
         {u"\ud64d\uae38\ub3d9"_s, u"\uad1c\ucc2e\uc2b5\ub2c8\ub2e4\uad1c\ucc2e\uc2b5\ub2c8\ub2e4"_s,
          u"\u266a\u266a\u266a\u266a\u266a\u266a\u266a\u266a\u266a\u266a"_s,
          u"Anna \u266a\u266a\u266a\u266a\u266a\u266a\u266a\u266a\u266a\u266a"_s}) {
        SCOPED_TRACE(name.toStdString());
        const User form{
            .username = name, .email = QString("speler%1@example.org").arg(++device), .password = PASSWORD};
        // Gathers what the server logs during the request, so that a failure can show the cause.
        const CaughtWarnings logged;
        const RegisterResult result = SendFrom(QString("127.0.8.%1").arg(device), form, RegisterRequest{});
        EXPECT_TRUE(result.success) << WriteJson(result).toStdString() << " "
                                    << logged.messages.join('\n').toStdString();
    }
}

TEST_F(ServerAccounts, NamesThatLookAlikeFromAnEarlierVersionKeepSigningIn)
{
    // The last, of ten notes, has a skeleton six times as long.
    const QString NAMES[] = {"Hans", "\uff28\uff41\uff4e\uff53", "Jan  Piet",
                             u"\u266a\u266a\u266a\u266a\u266a\u266a\u266a\u266a\u266a\u266a"_s};
    // Closes the server's database before the test changes its layout.
    _api.reset();
    {
        // As the version before left it: the names' keys only case-folded, and no skeletons.
        Database earlier = OpenDatabase();
        Transaction transaction(earlier);
        // The index has to go first: SQLite does not drop a column that an index still uses.
        transaction.Run("DROP INDEX users_by_skeleton");
        transaction.Run("ALTER TABLE users DROP COLUMN username_skeleton");
        // Makes the restart run the upgrade from version 2, which has to work out the skeletons of
        // the players put in here.
        transaction.Run("PRAGMA user_version = 2");
        // The address serves as its own key, since it is in small letters already. The passwords
        // are truly hashed, as the players sign in with them below.
        for (int player = 0; player < std::ssize(NAMES); ++player)
            transaction.Run("INSERT INTO users (username, username_key, email, email_key, password_hash) "
                            "VALUES (?1, ?2, ?3, ?3, ?4)",
                            NAMES[player], NAMES[player].toCaseFolded(),
                            QString("speler%1@example.org").arg(player), Secrets::HashPassword(PASSWORD));
        transaction.Commit();
    }
    Restart();

    // "Hans" and its full-width twin have the same skeleton but different keys. The upgrade has to
    // let both stay, with the names they had, and a change of profile must not trip over the
    // likeness.
    for (int player = 0; player < std::ssize(NAMES); ++player) {
        const QString& name = NAMES[player];
        SCOPED_TRACE(name.toStdString());
        const LoginResult result =
            LoginFrom("127.0.6.3", {.email = QString("speler%1@example.org").arg(player)}, PASSWORD);
        ASSERT_TRUE(result.success);
        User signedIn = result.user.value();
        // The user in the answer has no token, and the update needs one.
        signedIn.token = result.token;
        EXPECT_EQ(signedIn.username, name);
        EXPECT_TRUE(Update(signedIn, {.yob = 1960}).success);
    }
    // For a new player, the names from the earlier version count as taken all the same.
    for (const char* name : {"HANS", "Jan Piet"}) {
        const User form{.username = name, .email = "nieuw@example.org", .password = PASSWORD};
        EXPECT_TRUE(Refused(SendFrom("127.0.6.3", form, RegisterRequest{}), Refusals::USERNAME_TAKEN))
            << name;
    }
}

TEST_F(ServerAccounts, NamesAndAddressesAreStoredTrimmed)
{
    // The name ends in a no-break space, which has to go just like a plain one.
    const User form{.username = " Anna\u00a0", .email = " anna@example.org ", .password = PASSWORD};
    const RegisterResult result = Send(form, RegisterRequest{});
    EXPECT_EQ(result.user.value().username, "Anna");
    EXPECT_EQ(result.user.value().email, "anna@example.org");
    // The address typed at sign-in is trimmed and folded too, so it need not be typed just as it
    // is stored.
    EXPECT_TRUE(Login({.email = "ANNA@example.org  "}, PASSWORD).success);
}

TEST_F(ServerAccounts, NamesThatAnEarlierVersionStoredUntrimmedAreTakenTrimmed)
{
    // Player 1 can be trimmed. Player 2 cannot: "bert " would become "bert", which is player 3's
    // key, and keys are unique.
    StartFromFirstVersion({{1, "anna ", "anna ", "anna@example.org ", "anna@example.org "},
                           {2, "bert ", "bert ", "b1@example.org", "b1@example.org"},
                           {3, "Bert", "bert", "b2@example.org", "b2@example.org"}});

    EXPECT_EQ(AutoLogin({.id = 1, .token = "1"}).user,
              (User{.id = 1, .username = "anna", .email = "anna@example.org"}));
    // "bert " is refused too. A new name is trimmed before the comparison, so it cannot slip in
    // beside the two older ones.
    for (const char* name : {"Anna", "BERT", "bert "}) {
        const User form{.username = name, .email = "nieuw@example.org", .password = PASSWORD};
        EXPECT_TRUE(Refused(Send(form, RegisterRequest{}), Refusals::USERNAME_TAKEN)) << name;
    }
    const User form{.username = "Anneke", .email = "ANNA@example.org", .password = PASSWORD};
    EXPECT_TRUE(Refused(Send(form, RegisterRequest{}), Refusals::EMAIL_TAKEN));
}

// The profile screen sends the name and address it shows with every change. A player whose name or
// address the upgrade had to leave untrimmed beside another's, or whose address today's rules refuse,
// still changes his year of birth and his password.
TEST_F(ServerAccounts, AnOlderPlayerChangesHisProfileWithTheNameAndAddressItShows)
{
    // Player 1 has the untrimmed name and player 3 the untrimmed address, each beside the trimmed
    // one of the next player. Player 5 has an address in a form that is refused at registration.
    StartFromFirstVersion({{1, "bert ", "bert ", "b1@example.org", "b1@example.org"},
                           {2, "Bert", "bert", "b2@example.org", "b2@example.org"},
                           {3, "Carla", "carla", "c@example.org ", "c@example.org "},
                           {4, "Carla2", "carla2", "c@example.org", "c@example.org"},
                           {5, "Dirk", "dirk", "Dirk <d@example.org>", "dirk <d@example.org>"}});

    for (int id = 1; id <= 5; ++id) {
        const LoginResult signedIn = AutoLogin({.id = id, .token = QString::number(id)});
        ASSERT_TRUE(signedIn.success) << id;
        User stored = signedIn.user.value();
        stored.token = QString::number(id);
        SCOPED_TRACE(stored.username->toStdString() + " / " + stored.email->toStdString());
        // Two changes one after the other, each with the name and address exactly as stored.
        // Neither may be refused for them, although as a new player's they would be taken or
        // invalid.
        for (User changes : {User{.yob = 1950}, User{.password = "nieuwer"}}) {
            changes.username = stored.username;
            changes.email = stored.email;
            const UpdateUserResult result = Update(stored, changes);
            EXPECT_TRUE(result.success) << WriteJson(result).toStdString();
            // Should the server hand out another token with a change, the requests that follow
            // have to use it.
            if (result.updatedToken && !result.updatedToken->isEmpty())
                stored.token = result.updatedToken;
        }
        // The password change came last and carried no year, so the year set before it must still
        // be there. The sign-in itself shows that the token outlived the change.
        EXPECT_EQ(AutoLogin(stored).user,
                  (User{.id = id, .username = stored.username, .email = stored.email, .yob = 1950}));
    }
    // A real change of either is still checked.
    const LoginResult signedIn = Login({.email = "b1@example.org"}, "nieuwer");
    User bert = signedIn.user.value();
    bert.token = signedIn.token;
    // "BERT" differs from the stored "bert " in more than spaces, so it is checked like any new
    // name and meets player 2's key.
    EXPECT_TRUE(Refused(Update(bert, {.username = "BERT"}), Refusals::USERNAME_TAKEN));
}

// Once the other player has left the trimmed name and address, the one whose were left untrimmed beside
// them gets them trimmed at his next change.
TEST_F(ServerAccounts, APlayerTrimsHisNameAndAddressOnceTheyAreFree)
{
    // Player 1's name and address both end in a space, and player 2 holds the trimmed form of
    // both.
    StartFromFirstVersion({{1, "bert ", "bert ", "c@example.org ", "c@example.org "},
                           {2, "Bert", "bert", "c@example.org", "c@example.org"}});
    User bert = AutoLogin({.id = 1, .token = "1"}).user.value();
    bert.token = "1";
    // The trimmed forms are still player 2's. The update goes through all the same, but leaves the
    // name as it was, which the next line checks.
    ASSERT_TRUE(Update(bert, {.username = "bert", .email = "c@example.org", .yob = 1950}).success);
    ASSERT_EQ(AutoLogin(bert).user.value().username, "bert ");

    // A password is not needed here; id and token are enough to act as player 2.
    User other{.id = 2, .token = "2"};
    ASSERT_TRUE(Update(other, {.username = "Robert", .email = "r@example.org"}).success);
    // The same name and address as before, which now collide with nobody and are stored trimmed.
    EXPECT_TRUE(Update(bert, {.username = "bert", .email = "c@example.org"}).success);
    const User stored = AutoLogin(bert).user.value();
    EXPECT_EQ(stored.username, "bert");
    EXPECT_EQ(stored.email, "c@example.org");
}

TEST_F(ServerAccounts, APlayerKeepsTenTokensAndTheOneUsedLongestAgoEndsFirst)
{
    const User phone = Register("Anna");
    std::vector<User> devices;
    // Nine sign-ins and the token from registering make ten, the most that a player keeps.
    for (int device = 1; device < 10; ++device)
        devices.push_back({.id = phone.id, .token = Login(phone, PASSWORD).token});
    _now += std::chrono::days(2);
    // The phone has the oldest token of all. Only because it is used now does another one end
    // first.
    EXPECT_TRUE(AutoLogin(phone).success);

    // The eleventh token. It pushes out that of the first sign-in in the loop, which was not used
    // since.
    const User newest{.id = phone.id, .token = Login(phone, PASSWORD).token};
    EXPECT_TRUE(Refused(AutoLogin(devices.front()), Refusals::SIGN_IN_EXPIRED));
    // Includes devices[1], the next in line, to show that no more than one token ended.
    for (const User& device : {phone, devices[1], devices.back(), newest})
        EXPECT_TRUE(AutoLogin(device).success);
}

TEST_F(ServerAccounts, ATokenEndsAfterHalfAYearUnused)
{
    const User anna = Register("Anna");
    _now += std::chrono::days(179);
    // Any request with the token counts as use, not only signing in: at day 358 it is valid just
    // because it was used on day 179.
    EXPECT_TRUE(Send(anna, GetHighscoreRequest{.gametype = Gametype::TILE}).success);
    _now += std::chrono::days(179);
    EXPECT_TRUE(AutoLogin(anna).success);
    // One day longer than the gaps before, and the token has ended.
    _now += std::chrono::days(180);
    EXPECT_TRUE(Refused(AutoLogin(anna), Refusals::SIGN_IN_EXPIRED));
    // The same ended token gets another refusal here: signing in with it says that the sign-in has
    // expired, other requests that the token is bad.
    EXPECT_TRUE(Refused(Send(anna, GetHighscoreRequest{.gametype = Gametype::TILE}), Refusals::BAD_TOKEN));
}

TEST_F(ServerAccounts, AnUpdateChangesOnlyWhatItCarriesAndOnlyItsSender)
{
    const User anna = Register("Anna");
    const User bert = Register("Bert");
    Update(anna, {.yob = 1950, .sex = u'f'});
    // The change carries Bert's id, but the sender decides whose account it is. The empty password
    // stands for no change, as the sign-in below with the old one shows. "ANNA" is no name taken
    // by another, since it is her own in capitals.
    EXPECT_FALSE(Update(anna, {.id = bert.id, .username = "ANNA", .password = ""}).updatedToken);

    // Year and sex were not in the second update and have to be as the first one left them.
    EXPECT_EQ(Login(anna, PASSWORD).user,
              (User{.id = anna.id, .username = "ANNA", .email = anna.email, .yob = 1950, .sex = u'f'}));
    EXPECT_EQ(AutoLogin(bert).user.value().username, "Bert");
}

TEST_F(ServerAccounts, ANewPasswordEndsTheOtherTokens)
{
    User phone = Register("Anna");
    const User tablet{.id = phone.id, .token = Login(phone, PASSWORD).token};
    // No token comes back: the phone that made the change goes on with the one it has.
    EXPECT_FALSE(Update(phone, {.password = "nieuwer"}).updatedToken);

    EXPECT_TRUE(AutoLogin(phone).success);
    EXPECT_TRUE(Refused(AutoLogin(tablet), Refusals::SIGN_IN_EXPIRED));
    // The old password ends with the change, and not just the tokens given out for it.
    EXPECT_TRUE(Refused(Login(phone, PASSWORD), Refusals::WRONG_CREDENTIALS));
    EXPECT_TRUE(Login(phone, "nieuwer").success);
}

// Each change costs a hash: ten an hour from one address to an account, twenty from one address in all.
TEST_F(ServerAccounts, PasswordChangesAreLimitedByAddress)
{
    const User anna = Register("Anna");
    const User bert = Register("Bert");
    const auto change = [&](const QString& client, const User& user, int round) {
        // The password differs from round to round, so each one is a real change.
        return SendFrom(client, user,
                        UpdateUserRequest{.updatedUser = User{.password = QString("nieuw-%1").arg(round)}});
    };
    const QString home = "127.0.0.3";
    for (int round = 0; round < 10; ++round)
        EXPECT_TRUE(change(home, anna, round).success) << round;
    EXPECT_TRUE(Refused(change(home, anna, 10), Refusals::TOO_MANY_ATTEMPTS));
    // A change of name costs no hash, and is not held back.
    EXPECT_TRUE(SendFrom(home, anna, UpdateUserRequest{.updatedUser = User{.username = "Annie"}}).success);
    // Another address has a count of its own for the same account. The sign-in after it shows that
    // the refused change did not stop later ones.
    EXPECT_TRUE(change("127.0.0.4", anna, 10).success);
    EXPECT_TRUE(Login(anna, "nieuw-10").success);

    for (int round = 0; round < 10; ++round)
        EXPECT_TRUE(change(home, bert, round).success) << round;
    // Both limits are reached here: ten changes for Bert, and with Anna's ten, twenty from this
    // address. The refused eleventh for Anna did not use up one of the twenty, or Bert's tenth
    // would have failed.
    EXPECT_TRUE(Refused(change(home, bert, 10), Refusals::TOO_MANY_ATTEMPTS));
    _now += 1h;
    EXPECT_TRUE(change(home, bert, 10).success);
    EXPECT_TRUE(change(home, anna, 11).success);
}

// The profile screen sends the name and the password together. A change refused for a name that is
// taken changes no password, and must not use up the changes that the player has.
TEST_F(ServerAccounts, AChangeRefusedForATakenNameIsNoPasswordChange)
{
    const User anna = Register("Anna");
    const User bert = Register("Bert");
    const QString home = "127.0.0.3";
    // As many tries as there are password changes in an hour. If a refused one counted, the valid
    // change below would be held back.
    for (int round = 0; round < 10; ++round)
        EXPECT_TRUE(Refused(SendFrom(home, anna,
                                     UpdateUserRequest{.updatedUser = User{.username = "Bert",
                                                                           .password = "nieuw-wachtwoord"}}),
                            Refusals::USERNAME_TAKEN))
            << round;
    // The old password still works, so the refused requests did not set the new one in passing.
    EXPECT_TRUE(Login(anna, PASSWORD).success);
    const UpdateUserResult renamed =
        SendFrom(home, anna,
                 UpdateUserRequest{.updatedUser = User{.username = "Annie", .password = "nieuw-wachtwoord"}});
    EXPECT_TRUE(renamed.success) << WriteJson(renamed).toStdString();
    EXPECT_TRUE(Login(anna, "nieuw-wachtwoord").success);
}

TEST_F(ServerAccounts, AStrangersGuessesLockOutOnlyTheStranger)
{
    const User anna = Register("Anna");
    const User bert = Register("Bert");
    // The second user has no account. Both get the same answers, so neither the refusals nor the
    // lockout tell whether an address is registered.
    for (const User& user : {anna, User{.email = "niemand@example.org"}}) {
        for (int attempt = 0; attempt < 5; ++attempt)
            EXPECT_TRUE(Refused(Login(user, "fout"), Refusals::WRONG_CREDENTIALS));
        // Even the right password is refused now. The capitals show that another spelling of the
        // address shares the same count.
        EXPECT_TRUE(Refused(Login({.email = user.email->toUpper()}, PASSWORD), Refusals::TOO_MANY_ATTEMPTS));
    }
    // Signing in with a token goes on during the lockout, so a player who is signed in notices
    // nothing of it.
    EXPECT_TRUE(AutoLogin(anna).success);
    // The lockout holds for one address together with one account: from here Bert can still sign
    // in, and from elsewhere Anna can.
    EXPECT_TRUE(Login(bert, PASSWORD).success);
    EXPECT_TRUE(LoginFrom("127.0.0.3", anna, PASSWORD).success);
    _now += 5min;
    EXPECT_TRUE(Login(anna, PASSWORD).success);
}

TEST_F(ServerAccounts, AnAddressThatSignedInBeforeIsNotLockedOutByOthersGuesses)
{
    const User anna = Register("Anna");
    const QString home = "127.0.0.3";
    // This sign-in is what makes home an address known to the account. The hour after it keeps it
    // apart from the guesses that follow.
    ASSERT_TRUE(LoginFrom(home, anna, PASSWORD).success);
    _now += 1h;

    EXPECT_TRUE(Refused(LoginFrom(home, anna, "typo"), Refusals::WRONG_CREDENTIALS));
    const auto stranger = [](int guess) { return QString("127.0.1.%1").arg(1 + guess / 5); };
    for (int guess = 0; guess < 20; ++guess)
        EXPECT_TRUE(Refused(LoginFrom(stranger(guess), anna, "fout"), Refusals::WRONG_CREDENTIALS)) << guess;
    // The twentieth went through: the typo from home did not count at the account.
    EXPECT_TRUE(Refused(LoginFrom(stranger(0), anna, PASSWORD), Refusals::TOO_MANY_ATTEMPTS));
    // Past twenty wrong guesses at the account, an address new to it still gets one try, and is
    // refused from the second on.
    EXPECT_TRUE(Refused(LoginFrom("127.0.0.5", anna, "fout"), Refusals::WRONG_CREDENTIALS));
    EXPECT_TRUE(Refused(LoginFrom("127.0.0.5", anna, PASSWORD), Refusals::TOO_MANY_ATTEMPTS));
    // Home is not held to that single try. This sign-in does not wipe out its earlier typo, which
    // still counts below.
    EXPECT_TRUE(LoginFrom(home, anna, PASSWORD).success);

    // Its own typos still count against it: these and the one before make five.
    for (int typo = 0; typo < 4; ++typo)
        EXPECT_TRUE(Refused(LoginFrom(home, anna, "typo"), Refusals::WRONG_CREDENTIALS));
    EXPECT_TRUE(Refused(LoginFrom(home, anna, PASSWORD), Refusals::TOO_MANY_ATTEMPTS));
}

TEST_F(ServerAccounts, RegistrationsAreLimitedByAddressAndByNetwork)
{
    int players = 0;
    // Numbers the players, so that a name or address is not refused as taken by an earlier one.
    const auto registerFrom = [&](const QString& client) {
        const QString name = QString("speler%1").arg(++players);
        const User form{.username = name, .email = name + "@example.org", .password = PASSWORD};
        return SendFrom(client, form, RegisterRequest{});
    };
    // Registers this many players, all of which have to succeed; `client` gives the address for
    // each by its number.
    const auto registrations = [&](int count, const std::function<QString(int)>& client) {
        for (int registration = 0; registration < count; ++registration)
            EXPECT_TRUE(registerFrom(client(registration)).success) << registration;
    };

    // Five an hour and thirty a day from one address. One refused for an address already taken is none.
    const QString home = "127.0.0.3";
    registrations(4, [&](int) { return home; });
    // The address belongs to the first player registered above, so the request is valid in all but
    // that.
    const User taken{.username = "Anders", .email = "speler1@example.org", .password = PASSWORD};
    EXPECT_TRUE(Refused(SendFrom(home, taken, RegisterRequest{}), Refusals::EMAIL_TAKEN));
    // The fifth to succeed. Had the refused one counted, this would be the sixth and fail.
    EXPECT_TRUE(registerFrom(home).success);
    EXPECT_TRUE(Refused(registerFrom(home), Refusals::TOO_MANY_ATTEMPTS));
    _now += 1h;
    // Five in each of the hours 1 to 5 make thirty with the first five, while each hour by itself
    // stays at its limit.
    for (int hour = 1; hour < 6; ++hour, _now += 1h) {
        registrations(5, [&](int) { return home; });
        EXPECT_TRUE(Refused(registerFrom(home), Refusals::TOO_MANY_ATTEMPTS)) << hour;
    }
    // The clock has just moved on an hour, so the hourly limit has room again. It is the daily one
    // that refuses.
    EXPECT_TRUE(Refused(registerFrom(home), Refusals::TOO_MANY_ATTEMPTS));
    EXPECT_TRUE(registerFrom("127.0.0.4").success);
    // Six hours have passed since the first five, so this makes 25: those five are more than a day
    // old and leave room.
    _now += 19h;
    EXPECT_TRUE(registerFrom(home).success);

    // Twenty an hour from the addresses of one /24 together.
    registrations(20, [](int registration) { return QString("127.0.5.%1").arg(10 + registration / 4); });
    EXPECT_TRUE(Refused(registerFrom("127.0.5.99"), Refusals::TOO_MANY_ATTEMPTS));
    EXPECT_TRUE(registerFrom("127.0.6.10").success);
    _now += 1h;
    EXPECT_TRUE(registerFrom("127.0.5.99").success);
}

/// Attempts that are under way at once, each from its own address or all from one.
class ServerAccountsUnderAttack : public ServerAccounts
{
protected:
    // Signs in from `count` threads with a wrong password and returns the answers in the order of
    // their numbers. Both functions are called from those threads at once, so they must not change
    // anything they share.
    std::vector<LoginResult> LoginsAtOnce(int count, const std::function<QString(int)>& client,
                                          const std::function<User(int)>& user)
    {
        // Made at full size beforehand, so that each thread writes to an element of its own and no
        // lock is needed.
        std::vector<LoginResult> results(count);
        std::vector<std::jthread> attempts;
        for (int i = 0; i < count; ++i)
            attempts.emplace_back([&, i] { results[i] = LoginFrom(client(i), user(i), "fout"); });
        // Destroying a jthread joins it, so all answers are in before they are returned.
        attempts.clear();
        return results;
    }

    static long CountOf(const Refusal& refusal, const std::vector<LoginResult>& results)
    {
        return std::ranges::count_if(results,
                                     [&](const LoginResult& result) { return Refused(result, refusal); });
    }

    // Registered while the fixture is built, after the server of the base class is there, so each
    // test starts with an account to guess at.
    const User _anna = Register("Anna");
};

TEST_F(ServerAccountsUnderAttack, GuessesSentAtOnceAreCountedBeforeAnyHashing)
{
    // All twenty may arrive before the first hash is done. Were a guess counted only once it
    // proved wrong, more than five would get past the limit.
    const auto results = LoginsAtOnce(
        20, [](int) { return "127.0.0.5"; }, [&](int) { return _anna; });
    EXPECT_EQ(CountOf(Refusals::WRONG_CREDENTIALS, results), 5);
    EXPECT_EQ(CountOf(Refusals::TOO_MANY_ATTEMPTS, results), 15);
}

TEST_F(ServerAccountsUnderAttack, OneAddressGuessingAtManyAccountsIsStopped)
{
    // An account of its own for each guess, none of them registered. The limit of five for one
    // account plays no part, only that of the address.
    const auto somebody = [](int i) { return User{.email = QString("speler%1@example.org").arg(i)}; };
    const auto results = LoginsAtOnce(
        30, [](int) { return "127.0.0.5"; }, somebody);
    // On a busy machine a guess may wait in vain for a hash, and is then none: it is sent again.
    const long waitedInVain = CountOf(Refusals::TOO_MANY_ATTEMPTS, results);
    // Each of the thirty got one of the two answers. Sending again those that waited in vain
    // brings the address to exactly thirty wrong guesses.
    EXPECT_EQ(CountOf(Refusals::WRONG_CREDENTIALS, results) + waitedInVain, 30);
    // The numbers go on from 30, so these too are accounts not guessed at before.
    for (int again = 0; again < waitedInVain; ++again)
        EXPECT_TRUE(
            Refused(LoginFrom("127.0.0.5", somebody(30 + again), "fout"), Refusals::WRONG_CREDENTIALS));
    // The address is now shut out from accounts it has not tried yet, even with the right
    // password. The same sign-in from the next address succeeds.
    EXPECT_TRUE(Refused(LoginFrom("127.0.0.5", _anna, PASSWORD), Refusals::TOO_MANY_ATTEMPTS));
    EXPECT_TRUE(LoginFrom("127.0.0.6", _anna, PASSWORD).success);
    _now += 5min;
    EXPECT_TRUE(LoginFrom("127.0.0.5", _anna, PASSWORD).success);
}

TEST_F(ServerAccountsUnderAttack, GuessingFromManyAddressesGetsOneGuessAnAddressAndLetsTheOwnerIn)
{
    // Twenty addresses with one guess each, so none comes near the limit of its own.
    const auto address = [](int i) { return QString("127.0.1.%1").arg(i); };
    const auto results = LoginsAtOnce(20, address, [&](int) { return _anna; });
    // A guess that waited in vain for a hash is none, and is sent again from its own address.
    for (int i = 0; i < std::ssize(results); ++i) {
        // Twenty counted guesses are needed for what follows, so each one that was not counted is
        // made up for here.
        if (Refused(results[i], Refusals::TOO_MANY_ATTEMPTS))
            EXPECT_TRUE(Refused(LoginFrom(address(i), _anna, "fout"), Refusals::WRONG_CREDENTIALS)) << i;
        else
            EXPECT_TRUE(Refused(results[i], Refusals::WRONG_CREDENTIALS)) << i;
    }

    // This address has had its one guess, and with twenty at the account even the right password
    // no longer helps it.
    EXPECT_TRUE(Refused(LoginFrom(address(0), _anna, PASSWORD), Refusals::TOO_MANY_ATTEMPTS));
    EXPECT_TRUE(Refused(LoginFrom("127.0.0.7", _anna, "fout"), Refusals::WRONG_CREDENTIALS));
    EXPECT_TRUE(Refused(LoginFrom("127.0.0.7", _anna, PASSWORD), Refusals::TOO_MANY_ATTEMPTS));
    // The owner, at an address that has not guessed, gets in at the first try. One typo there
    // would have shut her out like the address above.
    EXPECT_TRUE(LoginFrom("127.0.0.8", _anna, PASSWORD).success);
    _now += 1h;
    EXPECT_TRUE(LoginFrom(address(0), _anna, PASSWORD).success);
}

TEST_F(ServerAccounts, ATokenOpensOnlyItsOwnAccount)
{
    const User anna = Register("Anna");
    // Anna's id with a token that is valid, but Bert's.
    const User impostor{.id = anna.id, .token = Register("Bert").token};
    // Sends each request as three senders: with another player's token, with an id but no token,
    // and with no user at all.
    const auto expectAllRefused = [&](auto... requests) {
        for (const auto& user :
             std::initializer_list<std::optional<User>>{impostor, User{.id = anna.id}, std::nullopt}) {
            // The answers have different types; as plain Results they fit into one list.
            for (const Result& result : {Result(Send(user, requests))...})
                EXPECT_TRUE(Refused(result, Refusals::BAD_TOKEN));
        }
    };
    // The requests are empty, so the token has to be checked before their contents, or another
    // refusal would come back.
    expectAllRefused(UpdateUserRequest{}, GetFriendsRequest{}, FindFriendRequest{}, AddFriendRequest{},
                     RemoveFriendRequest{}, SubmitScoreRequest{}, GetHighscoreRequest{},
                     GetGameStatsRequest{}, CompareStatsRequest{});
}

TEST_F(ServerAccounts, RefusesSocialSignInsAndOldApps)
{
    const User anna = Register("Anna");
    EXPECT_TRUE(Refused(Send(anna, FacebookLoginRequest{.accessToken = "abc"}), Refusals::SOCIAL_SIGN_IN));
    // The address is that of an existing player. Naming it must not sign anyone in.
    EXPECT_TRUE(Refused(Send({}, AppleLoginRequest{.userInfo = AppleUserInfo{.email = anna.email}}),
                        Refusals::SOCIAL_SIGN_IN));

    // The server takes up a changed option when it starts, hence the restart. At 140 the tests'
    // own requests are still let in and at 141 they are refused, so the least version itself is
    // allowed.
    _options.minVersion = 140;
    Restart();
    EXPECT_TRUE(AutoLogin(anna).success);
    _options.minVersion = 141;
    Restart();
    // A client tells this refusal by its onError value of 4, so that number is checked as well.
    EXPECT_EQ(AutoLogin(anna).error.value().onError, 4);
}

} // namespace

} // namespace zintari::server
