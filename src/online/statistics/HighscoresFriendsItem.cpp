/*
 * Ranks the player's high score among those of the friends and shows it as rows, with a gap
 * indicator where positions are left out. FillWithHighscores sorts the friends, inserts the
 * player, lets LimitHighscoresToDisplay choose the positions and builds a row for each.
 */
#include "online/statistics/HighscoresFriendsItem.h"

#include "online/account/UserManager.h"
#include "online/statistics/StatisticsManager.h"

namespace zintari {

namespace {

constexpr int TOP_HIGHSCORES_AMOUNT = 3;
constexpr int SURROUNDING_HIGHSCORES_AMOUNT = 4;

} // namespace

QList<int> HighscoresFriendsItem::LimitHighscoresToDisplay(int count, int playerPosition)
{
    // The window holds five positions and moves with the player without overlapping the top three.
    // With 20 entries and the player at 10, lastNeighbour is 12 and windowStart 8, giving 0-2 and
    // 8-12. At the last place, 19, it becomes 15-19, and at the first it starts at 3, giving 0-7.
    const int lastNeighbour = std::min(count - 1, playerPosition + SURROUNDING_HIGHSCORES_AMOUNT / 2);
    const int windowStart = std::max(TOP_HIGHSCORES_AMOUNT, lastNeighbour - SURROUNDING_HIGHSCORES_AMOUNT);

    QList<int> positions;
    for (int position = 0; position < count; ++position) {
        if (position < TOP_HIGHSCORES_AMOUNT ||
            (position >= windowStart && position <= windowStart + SURROUNDING_HIGHSCORES_AMOUNT))
            positions.append(position);
    }
    return positions;
}

void HighscoresFriendsItem::FillWithHighscores()
{
    const StatisticsManager& statistics = StatisticsManager::Instance();
    QList<UserScore> entries = statistics.friendGameHighscores();
    // Highest first; friends with equal scores keep the order in which they came.
    std::ranges::stable_sort(entries, std::greater{},
                             [](const UserScore& entry) { return entry.score.score; });

    // The player goes before an equal score, which the percentage counts as beaten too.
    const UserScore own{UserManager::Instance().currentUser().value_or(User{}), {statistics.highscore()}};
    // The number of strictly higher scores is also the index to insert at. Among 90, 70, 70 and
    // 50, an own score of 70 gets position 1 and so rank 2.
    const auto playerPosition = static_cast<int>(std::ranges::count_if(
        entries, [&](const UserScore& entry) { return entry.score.score > own.score.score; }));
    entries.insert(playerPosition, own);

    _rows.Clear();
    int previous = -1;
    for (const int position : LimitHighscoresToDisplay(static_cast<int>(entries.size()), playerPosition)) {
        // The exchange stores the new position and yields the old one. Going from 2 to 8 differs
        // from 2 + 1, so an indicator is added; starting at -1 keeps one from appearing before
        // position 0.
        if (position != std::exchange(previous, position) + 1)
            _rows.Add(ResourcePaths::HIGHSCORE_ITEM_GAP_INDICATOR, Find("ItemsPanel"));
        AddRow(entries[position], position + 1, position == playerPosition);
    }
    // The player is always among the entries, so a size of 1 means that there are no friends'
    // scores.
    for (QQuickItem* item : FindAll({"NoFriendsSeparator", "NoFriendsText"}))
        item->setVisible(entries.size() == 1);
}

void HighscoresFriendsItem::AddRow(const UserScore& entry, int rank, bool isCurrentUser)
{
    QQuickItem* row = _rows.Add(ResourcePaths::HIGHSCORE_ITEM, Find("ItemsPanel"));
    SetText(FindChild(row, "RankText"), QString::number(rank) + '.');
    SetText(FindChild(row, "NameText"),
            UserManager::GetCappedUsername(entry.user.username.value_or(QString()),
                                           UserManager::MAX_NAME_LENGTH_LONG));
    SetText(FindChild(row, "ScoreText"), QString::number(entry.score.score));
    SetProperty(row, "isCurrentUser", isCurrentUser);
}

} // namespace zintari
