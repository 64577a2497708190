/*
 * Draws a field in which one picture stands alone among repeated ones, and judges an answer by
 * comparing it with that picture.
 */
#include "games/attention/unique/UniqueManager.h"

#include "engine/Random.h"

namespace zintari {

namespace {

constexpr int ADDITIONAL_ITEMS = 3;
constexpr int MIN_OCCURRENCES = 2;
// Not included.
constexpr int MAX_OCCURRENCES = 5;

} // namespace

void UniqueManager::PrepareNewGame()
{
    BeginGame(DEFAULT_QUESTIONS_AMOUNT, 0, 1);
    SetupField();
}

// Needs at least four different ids. Each of the three repeated pictures gets 2, 3 or 4 copies, so
// 7 to 13 cells are filled and the resize pads the other 23 to 17 with empty ids.
void UniqueManager::SetupField()
{
    QStringList pool = _imageIDs;
    _singular = RandomElement(pool);
    pool.removeOne(_singular);

    QStringList field{_singular};
    for (int i = 0; i < ADDITIONAL_ITEMS; ++i) {
        const int copies = RandomInt(MIN_OCCURRENCES, MAX_OCCURRENCES);
        const QString repeated = RandomElement(pool);
        pool.removeOne(repeated);
        field += QStringList(copies, repeated);
    }
    field.resize(IMAGES_PANEL_SIZE);
    _grid = Shuffled(field);
}

bool UniqueManager::CheckAnswer(const QString& answer)
{
    const bool correct = answer == _singular;
    if (correct)
        AddCorrectAnswer(0);
    return correct;
}

} // namespace zintari
