#pragma once

#include "gameflow/play/GameRules.h"

namespace zintari {

/// The rules of Boodschappenteller: products go into a cart and out of it; how many are left?
class GroceryCounterManager final : public Singleton<GroceryCounterManager>, public GameRules
{
public:
    enum class Movement { Addition, Removal };

    /// Both ends included.
    struct Range
    {
        int min;
        int max;
    };

    struct Level
    {
        Range productMovements;
        Range productRemovals;
        float nextProductDelay;
        /// The chance that a move follows one of the same kind quickly.
        float movementsClusterChance;
        /// In world units a second.
        float productAnimationSpeed;
        float difficultyMultiplier;
    };

    GroceryCounterManager() : GameRules(Gametype::GROCERY_COUNTER) {}

    void RegisterImage(const QString& imageID) { _imageIDs.append(imageID); }
    void PrepareNewGame();
    void GenerateQuestion();
    /// The wait before the next move. Ask it once per move, in order.
    float GetNextProductDelay();
    /// The time between the products that are counted out after the answer.
    static constexpr float GetNextProductFinalMoveDelay() { return 0.4F; }
    /// Closes the bonus window, and scores the answer when it is right.
    bool AnswerQuestion(int answer);

    /// Never takes from an empty cart, and always ends on a removal.
    const QList<Movement>& productMovements() const { return _productMovements; }
    /// One picture for each addition, all different.
    const QStringList& currentImageIDs() const { return _currentImageIDs; }
    int targetRemainingProductsAmount() const { return _targetRemainingProductsAmount; }
    float productAnimationSpeed() const { return _level.productAnimationSpeed; }

private:
    Level _level{};
    QStringList _imageIDs;
    QStringList _currentImageIDs;
    QList<Movement> _productMovements;
    int _targetRemainingProductsAmount = 0;
    int _currentProductMovementIndex = 0;
    bool _clusteredLastProductMovement = false;
};

} // namespace zintari
