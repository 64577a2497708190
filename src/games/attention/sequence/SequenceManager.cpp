/*
 * Draws all questions of a game in advance and judges the taps against them. PrepareNewGame takes
 * the level and has GenerateQuestion append one list of cards and one list of cells per question;
 * questionsProgress indexes both, so they must grow together. CheckAnswer compares the values
 * tapped so far with the start of the current question's cards.
 */
#include "games/attention/sequence/SequenceManager.h"

#include "engine/Random.h"
#include "framework/audio/AudioManager.h"

#include <span>

namespace zintari {

namespace {

// clang-format off
constexpr LevelTable<SequenceManager::Level> LEVELS{{
    {.sequenceLength = 5, .variationsDistribution = {1}, .variationsAmount = 1, .min = 0, .max = 40,
     .bonusTime = 7, .difficultyMultiplier = 1},
    {.sequenceLength = 6, .variationsDistribution = {0.75F, 1}, .variationsAmount = 2, .min = -70, .max = 70,
     .bonusTime = 8, .difficultyMultiplier = 1.5F},
    {.sequenceLength = 7, .variationsDistribution = {0.5F, 0.75F, 1}, .variationsAmount = 3, .min = -99,
     .max = 99, .bonusTime = 9.5F, .difficultyMultiplier = 2},
}};
// SequenceView divides by this row distance of 400 as RULES_ROW_PITCH, so the two change together.
// Cells are not shared, so a question can hold at most nine cards.
constexpr std::array<QPointF, 9> POSITIONS{{
    {-300, 400}, {0, 400}, {300, 400},
    {-300, 0}, {0, 0}, {300, 0},
    {-300, -400}, {0, -400}, {300, -400},
}};
// clang-format on
// The values for which the dictionary has a word.
constexpr std::array WRITTEN_VALUES{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 20, 30, 50, 60};
constexpr int DIE_FACES = 6;
constexpr int SCORE_FOR_CORRECT_ANSWER = 100;
constexpr float BONUS_TIME_MULTIPLIER = 10;

} // namespace

void SequenceManager::PrepareNewGame()
{
    _level = SelectedLevel(LEVELS);
    BeginGame(DEFAULT_QUESTIONS_AMOUNT, _level.bonusTime, _level.difficultyMultiplier, BONUS_TIME_MULTIPLIER);
    _questions.clear();
    _gamePositions.clear();
    QList<int> wordPool;
    // Words stay below the level's maximum, as plain numbers do: a maximum of 40 leaves out 50 and
    // 60.
    std::ranges::copy_if(WRITTEN_VALUES, std::back_inserter(wordPool),
                         [this](int value) { return value < _level.max; });
    while (_questions.size() < questionsAmount())
        GenerateQuestion(wordPool);
}

bool SequenceManager::CheckAnswer(const QList<int>& answer)
{
    const QList<SequenceCard>& cards = currentQuestion();
    // For cards 2, 7, 11 the answer {2, 7} passes in silence and {2, 11} fails. An answer longer
    // than the cards fails too, since mid stops at their end.
    if (!std::ranges::equal(answer, cards.mid(0, answer.size()), {}, {}, &SequenceCard::value)) {
        PlaySound(AudioIDs::INCORRECT);
        return false;
    }
    if (answer.size() == cards.size()) {
        AddCorrectAnswer(SCORE_FOR_CORRECT_ANSWER);
        PlaySound(AudioIDs::CORRECT);
    }
    return true;
}

// Each card draws its cell, then its content; the k-th lowest value goes to the k-th cell drawn.
void SequenceManager::GenerateQuestion(const QList<int>& wordPool)
{
    QList<QPointF>& cells = _gamePositions.emplace_back();
    QMap<int, SequenceCard> cardsByValue;
    while (cells.size() < _level.sequenceLength) {
        cells.append(POSITIONS.at(RandomIntWhere(
            0, std::ssize(POSITIONS), [&cells](int drawn) { return !cells.contains(POSITIONS.at(drawn)); })));

        SequenceCard card = DrawCard(wordPool);
        // A redraw picks the type anew as well, so a question with more cards than a die has faces
        // can still be filled.
        while (cardsByValue.contains(card.value))
            card = DrawCard(wordPool);
        cardsByValue.insert(card.value, card);
    }
    _questions.append(cardsByValue.values());
}

SequenceCard SequenceManager::DrawCard(const QList<int>& wordPool) const
{
    const float draw = RandomUnit();
    const auto thresholds = std::span(_level.variationsDistribution).first(_level.variationsAmount);
    // With thresholds 0.5, 0.75 and 1, a draw of 0.6 passes the first and stops at the second,
    // index 1, which is Word. The thresholds must therefore follow the order of the enum.
    const auto above = std::ranges::find_if(thresholds, [draw](float threshold) { return draw < threshold; });
    const auto type = above == thresholds.end() ? SequenceCard::Type::Number
                                                : static_cast<SequenceCard::Type>(above - thresholds.begin());
    switch (type) {
    case SequenceCard::Type::Word:
        return {type, RandomElement(wordPool)};
    case SequenceCard::Type::Die:
        return {type, RandomIntInclusive(1, DIE_FACES)};
    case SequenceCard::Type::Number:
        break;
    }
    return {SequenceCard::Type::Number, RandomInt(_level.min, _level.max)};
}

} // namespace zintari
