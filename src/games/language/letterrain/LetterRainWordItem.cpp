/*
 * Keeps a string with one character per letter box and redraws the row from it whenever it
 * changes. The number of visible boxes is set on its own, when the item is shown collapsed; the
 * letters follow once a word is passed in. Filling a blank edits the stored string and takes the
 * same drawing path. Init has to run first, because it looks up the layout and time bar that the
 * rest relies on.
 */
#include "games/language/letterrain/LetterRainWordItem.h"

#include "framework/items/AppearingTextObjectsItem.h"
#include "framework/timer/TimerDisplays.h"
#include "games/language/letterrain/LetterRainManager.h"

namespace zintari {

namespace {

constexpr QChar BLANK = LetterRainManager::BLANK;

} // namespace

void LetterRainWordItem::Init()
{
    ExpandingItem::Init();
    SetScalingDirections(ExpansionDirection::HORIZONTAL, ExpansionDirection::VERTICAL);
    _layout = Find<AppearingTextObjectsItem>("Panel1/Layout");
    _timeBarItem = Find<TimeBarItem>("Panel2/TimeBarItem");
    _timeBarItem->Init(TimeBarItem::TimerType::ELAPSED);
}

void LetterRainWordItem::Show(int wordLength)
{
    SetLocalScale(this, 1);
    ShowCollapsed();
    const ItemList boxes = NamedChildren(_layout);
    for (qsizetype i = 0; i < boxes.size(); ++i)
        boxes[i]->setVisible(i < wordLength);
    _layout->Show();
    ResetTimeBar();
}

void LetterRainWordItem::ShowWord(const QString& word)
{
    _word = word.toUpper();
    const ItemList boxes = NamedChildren(_layout);
    // The word must not have more characters than the layout has boxes, as each index is looked up
    // in both.
    for (qsizetype i = 0; i < _word.size(); ++i) {
        const QChar letter = _word.at(i);
        SetText(FindChild(boxes.at(i), "Text"), letter);
        SetColor(FindChild(boxes.at(i), "Background"),
                 letter == BLANK ? _layout->inactiveColor() : _layout->activeColor());
    }
}

void LetterRainWordItem::ReplaceFirstBlank(const QString& letter)
{
    // With blanks at 1 and 3, the first call fills 1 and the next fills 3. Without a blank,
    // indexOf gives -1 and the letter is dropped.
    if (const qsizetype blank = _word.indexOf(BLANK); blank >= 0)
        ShowWord(_word.replace(blank, 1, letter));
}

void LetterRainWordItem::StartQuestionReveal()
{
    _layout->RevealText(false);
}

void LetterRainWordItem::StartQuestionHide()
{
    _layout->HideText(false);
}

void LetterRainWordItem::ResetTimeBar()
{
    _timeBarItem->Show();
}

} // namespace zintari
