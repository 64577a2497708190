#include "games/attention/sequence/SequenceManager.h"

#include "engine/Random.h"
#include "framework/audio/AudioManager.h"

namespace zintari {

namespace {

// clang-format off
constexpr LevelTable<SequenceManager::Level> LEVELS{{
    {.sequenceLength = 5, .wordChance = 0, .dieChance = 0, .min = 0, .max = 40,
     .bonusTime = 7, .difficultyMultiplier = 1},
    {.sequenceLength = 6, .wordChance = 0.25F, .dieChance = 0, .min = -70, .max = 70,
     .bonusTime = 8, .difficultyMultiplier = 1.5F},
    {.sequenceLength = 7, .wordChance = 0.25F, .dieChance = 0.25F, .min = -99, .max = 99,
     .bonusTime = 9.5F, .difficultyMultiplier = 2},
}};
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
    while (_questions.size() < questionsAmount()) {
        _questions.append(GenerateQuestion());
        _gamePositions.append(
            DrawDistinct(QList<QPointF>(POSITIONS.begin(), POSITIONS.end()), _level.sequenceLength));
    }
}

bool SequenceManager::CheckAnswer(const QList<int>& answer)
{
    const QList<SequenceCard>& cards = currentQuestion();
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

QList<SequenceCard> SequenceManager::GenerateQuestion() const
{
    QMap<int, SequenceCard> cardsByValue;
    while (cardsByValue.size() < _level.sequenceLength) {
        if (const SequenceCard card = DrawCard(); !cardsByValue.contains(card.value))
            cardsByValue.insert(card.value, card);
    }
    return cardsByValue.values();
}

SequenceCard SequenceManager::DrawCard() const
{
    const float draw = RandomUnit();
    if (draw < _level.wordChance)
        return {SequenceCard::Type::Word, RandomElement(WRITTEN_VALUES)};
    if (draw < _level.wordChance + _level.dieChance)
        return {SequenceCard::Type::Die, RandomIntInclusive(1, DIE_FACES)};
    return {SequenceCard::Type::Number, RandomInt(_level.min, _level.max)};
}

} // namespace zintari
