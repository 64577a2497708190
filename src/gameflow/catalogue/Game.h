#pragma once

#include "gameflow/catalogue/GameModule.h"

#include <QList>
#include <QString>

namespace zintari {

/// One playable game, or the daily test as a whole.
class Game
{
public:
    static constexpr int MIN_DIFFICULTY = 1;
    static constexpr int MAX_DIFFICULTY = 3;

    Game(QString id, Gametype gametype, bool isNew = false)
        : _id(std::move(id)), _gametype(gametype), _isNew(isNew)
    {}
    explicit Game(const GameModule& module)
        : _id(module.id()), _gametype(module.description().gametype), _isNew(module.description().isNew),
          _module(&module)
    {}

    const QString& id() const { return _id; }
    /// What the game itself tells the shell.
    const GameModule& module() const { return *_module; }
    Gametype gametype() const { return _gametype; }
    bool isNew() const { return _isNew; }
    /// The name that the player knows it by.
    QString title() const;

    /// The level from 1 to 3, which lives in the preferences, per game and per player.
    int difficulty() const;
    void setDifficulty(int difficulty) const;

private:
    QString DifficultyKey() const;

    QString _id;
    Gametype _gametype;
    bool _isNew;
    const GameModule* _module = &GameModule::Plain();
};

/// "Beginner", "Gevorderde" or "Expert".
QString DifficultyName(int difficulty);

class GamesCategory
{
public:
    GamesCategory(QString id, QList<Game> games) : _id(std::move(id)), _games(std::move(games)) {}

    const QString& id() const { return _id; }
    const QList<Game>& games() const { return _games; }
    QString title() const;

private:
    QString _id;
    QList<Game> _games;
};

/// The outcome of one game, filled by its rules manager.
struct GameResults
{
    int questionsAmount = 0;
    int correctAnswersAmount = 0;
    int baseScore = 0;
    int bonus = 0;

    int totalScore() const { return baseScore + bonus; }
};

} // namespace zintari
