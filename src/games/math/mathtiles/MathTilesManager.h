#pragma once

#include "gameflow/play/GameRules.h"
#include "games/math/mathtiles/MathTilesEquation.h"

namespace zintari {

/// The rules of Rekentegels: five tiles each offer two values, and any true equation made of them is right.
class MathTilesManager final : public Singleton<MathTilesManager>, public GameRules
{
public:
    static constexpr int TILES_AMOUNT = 5;

    struct Level
    {
        float bonusTime;
        MathTilesEquation::Bounds bounds;
        int equationVariationAmount;
        float difficultyMultiplier;
        int prefilledTilesAmount;
    };

    struct Tile
    {
        QString upper;
        QString lower;
        /// Whichever of the two belongs to the generated equation.
        QString solution;
        /// Given away: the tile shows its solution and offers no choice.
        bool isPrefilled = false;
    };
    using Tiles = std::array<Tile, TILES_AMOUNT>;

    MathTilesManager() : GameRules(Gametype::MATH_TILES) {}

    void PrepareNewGame();
    /// Draws an equation and lays it out on the tiles.
    void GenerateRandomEquation();
    /// Judges the five chosen values, left to right, with the sound of the outcome. Scores when they are
    /// right.
    bool AnsweredCorrectly(const QStringList& values);

    const Tiles& tiles() const { return _tiles; }
    /// The generated equation as it lies on the tiles, such as "19=12+7".
    QString solutionString() const;

private:
    Level _level{};
    Tiles _tiles;
};

} // namespace zintari
