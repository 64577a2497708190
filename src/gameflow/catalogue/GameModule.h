#pragma once

#include "framework/Identifiers.h"
#include "online/wire/Gametype.h"

#include <QList>
#include <QString>

#include <utility>

namespace zintari {

/// What the shell around the games needs to know of one game. Each game has one in its own folder, and
/// the catalogue in src/games lists them; nothing else outside a game's folder names its classes.
/// Most hooks are there for a game that is played in phases with a wait between them; the others keep
/// the defaults.
class GameModule
{
public:
    struct Description
    {
        /// Names its texts, its screen, its icon and its stored level.
        QLatin1String id;
        Gametype gametype{};
        /// Where the menu lists it; none for a game that no menu reaches.
        QLatin1String category;
        bool isNew = false;
    };

    explicit constexpr GameModule(Description description) : _description(description) {}
    virtual ~GameModule() = default;
    Q_DISABLE_COPY_MOVE(GameModule)

    /// A module for what is played as a game but has no rules of its own, such as the daily test.
    static const GameModule& Plain();

    const Description& description() const { return _description; }
    QLatin1String id() const { return _description.id; }

    /// The names of its screens; by default the id and "View".
    virtual QStringList Screens() const;
    /// The ids under which its instruction pages are found, each with the number of pages.
    virtual QList<std::pair<QString, int>> InstructionPages() const;

    /// The templates of its items that are kept for reuse.
    virtual QStringList PooledItems() const { return {}; }

    /// Start-up, in the catalogue's order: its timers beside the app's own, then its rules, then what it
    /// reads: words first, by the words command of its own game, pictures after.
    virtual void InitTimers() const {}
    virtual void InitRules() const {}
    virtual void LoadWords() const {}
    virtual void LoadPictures() const {}

    /// The phase that is due, which ends the names of its screen and of its start text; none when the
    /// game has a single phase.
    virtual QString DuePhase() const { return {}; }
    /// The level that a phase under way fixes, or 0 when the player may choose.
    virtual int FixedDifficulty() const { return 0; }
    /// Whether it waits for its next phase, and the wait as the menu shows it.
    virtual bool HasWait() const { return false; }
    virtual bool IsWaiting() const { return false; }
    virtual QString WaitText() const { return {}; }
    /// Drops a phase that has waited too long to be played.
    virtual void ForgetExpiredWait() const {}
    /// The seconds until its reminder is due; 0 when none is.
    virtual double SecondsUntilReminder() const { return 0; }

    /// After the server, or the guest's own record, has taken a score of this game.
    virtual void HandleScoreAccepted() const {}
    /// When the daily test it may be part of is dropped or composed anew.
    virtual void HandleDailyTestReplaced() const {}
    /// When the player leaves the device: drops what it keeps for him alone, so that the next one on the
    /// device does not come upon it. What a guest played stays when asked, as it is the next player's.
    virtual void HandleSignOut([[maybe_unused]] bool keepGuestsPlay) const {}
    /// When a player has signed in: what a guest played is now his.
    virtual void HandleSignIn() const {}

private:
    Description _description;
};

/// A game whose rules manager starts with the others.
template <class Rules>
class GameWithRules : public GameModule
{
public:
    using GameModule::GameModule;
    void InitRules() const override { Rules::Instance().Init(); }
};

/// A game whose rules draw from one of the picture sets.
template <class Rules>
class GameWithPictures : public GameWithRules<Rules>
{
public:
    constexpr GameWithPictures(GameModule::Description description, QLatin1String picturePrefix)
        : GameWithRules<Rules>(description), _picturePrefix(picturePrefix)
    {}

    void LoadPictures() const override
    {
        for (int number = 1; number <= ImageIDs::AMOUNT; ++number)
            Rules::Instance().RegisterImage(_picturePrefix + QString::number(number));
    }

private:
    QLatin1String _picturePrefix;
};

/// Every game there is, in the order of start-up, with the menu's categories and the daily test.
struct GameCatalogue
{
    QList<const GameModule*> games;
    /// In the menu's order; each lists its games in the order of `games`.
    QList<QLatin1String> categories;
    /// For each step of the daily test, the ids of the games that it draws one from.
    QList<QList<QLatin1String>> dailyTestSteps;
};

} // namespace zintari
