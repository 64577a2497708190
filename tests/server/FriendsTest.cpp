/*
 * Sends friend requests as one registered player, Anna, and compares the replies with the players
 * that the test made. Players come about in two ways: Register goes through the fixture for the
 * few that matter by name, while StorePlayer fills the database within one transaction where a
 * test needs a crowd. Such a transaction is committed before the first request that has to see its
 * players.
 */
#include "server/friends/Friends.h"
#include "server/ApiFixture.h"

namespace zintari::server {

namespace {

class ServerFriends : public ApiFixture
{
protected:
    QList<User> Find(const QString& search)
    {
        return Send(_anna, FindFriendRequest{.searchString = search}).friends;
    }
    AddFriendResult Add(const User& user)
    {
        return Send(_anna, AddFriendRequest{.friendUser = User{.id = user.id}});
    }

    // The user as expected in a reply, with the other fields, such as the email address, left
    // unset.
    static QList<User> OnlyIdAndName(const User& user)
    {
        return {{.id = user.id, .username = user.username}};
    }

    const User _anna = Register("Anna");
};

TEST_F(ServerFriends, AddingIsOneSidedAndIdempotent)
{
    const User bert = Register("Bert", 1950);
    EXPECT_TRUE(Add(bert).success && Add(bert).success);
    EXPECT_TRUE(Refused(Add(_anna), Refusals::OWN_FRIEND));
    EXPECT_TRUE(Refused(Add({.id = 999}), Refusals::UNKNOWN_PLAYER));
    EXPECT_EQ(Send(_anna, GetFriendsRequest{}).friends, OnlyIdAndName(bert));
    EXPECT_TRUE(Send(bert, GetFriendsRequest{}).friends.isEmpty());

    EXPECT_TRUE(Send(_anna, RemoveFriendRequest{.friendUser = bert}).success);
    EXPECT_TRUE(Send(_anna, GetFriendsRequest{}).friends.isEmpty());
}

TEST_F(ServerFriends, AListOfFriendsIsFullAtItsMost)
{
    // Ids count up from one, so a client could otherwise befriend every player and make each
    // friends' list and game statistics reply as large as the whole server.
    Database database = OpenDatabase();
    Transaction transaction(database);
    QList<User> others;
    // Runs one past the maximum: MAX_FRIENDS + 1 players, of whom `last` is taken off below, so
    // that the rest fill the list exactly.
    for (int i = 0; i <= Friends::MAX_FRIENDS; ++i) {
        others.append(User{.id = StorePlayer(transaction, QString("speler%1").arg(i))});
    }
    transaction.Commit();

    const User last = others.takeLast();
    for (const User& other : std::as_const(others))
        ASSERT_TRUE(Add(other).success);
    EXPECT_TRUE(Refused(Add(last), Refusals::TOO_MANY_FRIENDS));
    EXPECT_TRUE(Add(others.front()).success) << "adding a friend again is still no change";
    EXPECT_EQ(Send(_anna, GetFriendsRequest{}).friends.size(), Friends::MAX_FRIENDS);

    // Frees one place, which the player refused above then gets.
    EXPECT_TRUE(Send(_anna, RemoveFriendRequest{.friendUser = others.front()}).success);
    EXPECT_TRUE(Add(last).success);
}

TEST_F(ServerFriends, TheSearchIsLiteralAndLeavesOutOneselfAndFriends)
{
    const User renee = Register("Renée", 1950);
    const User odd = Register("100%_'");
    // Hanna's name contains "anna", but she is a friend by now, and Anna is the one who searches,
    // so that search must come back empty below.
    Add(Register("Hanna"));

    EXPECT_EQ(Find("NÉE"), OnlyIdAndName(renee));
    for (const char* search : {"%", "_", "'"})
        EXPECT_EQ(Find(search), OnlyIdAndName(odd)) << search;
    for (const char* search : {"anna", "example", "' OR 1=1 --", ""})
        EXPECT_TRUE(Find(search).isEmpty()) << search;
}

// On a server with many players the players called Jan must not all lose to the Arjans and Jansens
// before them in the alphabet.
TEST_F(ServerFriends, TheSearchGivesFiftyAtMostTheExactNameFirstAndThenTheNamesThatBeginWithIt)
{
    const User jan = Register("Jan");
    const User janBakker = Register("Jan.Bakker");
    Database database = OpenDatabase();
    Transaction transaction(database);
    // With Jan and Jan.Bakker this makes 2 + 30 + 30 = 62 names that contain "jan", 12 more than
    // the reply holds. Both kinds sort before Jan, so a plain alphabetical cut at 50 would leave
    // him out.
    for (int i = 0; i < 30; ++i) {
        StorePlayer(transaction, QString("arjan%1").arg(i));
        StorePlayer(transaction, QString("annie jansen %1").arg(i));
    }
    transaction.Commit();

    const QList<User> found = Find("jan");
    ASSERT_EQ(found.size(), 50);
    EXPECT_EQ(found[0].id, jan.id);
    EXPECT_EQ(found[1].id, janBakker.id) << found[1].username->toStdString();
}

TEST_F(ServerFriends, NamesThatBeginWithAnAccentedOrShortSearchComeFirst)
{
    const User emile = Register("Émile");
    Database database = OpenDatabase();
    Transaction transaction(database);
    // Each name contains every search below, but not at its start; with Émile that makes 61
    // matches for 50 places.
    for (int i = 0; i < 60; ++i)
        StorePlayer(transaction, QString("annie émile %1").arg(i));
    transaction.Commit();

    for (const char* search : {"ÉMI", "émile", "É"}) {
        SCOPED_TRACE(search);
        const QList<User> found = Find(QString::fromUtf8(search));
        ASSERT_EQ(found.size(), 50);
        EXPECT_EQ(found.front().id, emile.id);
    }
}

} // namespace

} // namespace zintari::server
