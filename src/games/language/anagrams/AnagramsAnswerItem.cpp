/*
 * Runs one answer button, whose text and verdict both follow from the stored option. Show resets
 * it for a game, and UpdateForContent gives it a new scramble for each question. A tap emits the
 * scramble itself, not whether it is right, so the judging stays with the rules.
 */
#include "games/language/anagrams/AnagramsAnswerItem.h"

#include "gameflow/play/GameView.h"

namespace zintari {

void AnagramsAnswerItem::Init()
{
    ExpandingItem::Init();
    SetScalingDirections(ExpansionDirection::VERTICAL, ExpansionDirection::HORIZONTAL);
    _appearingTextItem = Find<AppearingTextItem>("Panel2/Text");
    _correctIndicator = Find("Panel1/CorrectIndicator");
    _incorrectIndicator = Find("Panel1/IncorrectIndicator");
}

void AnagramsAnswerItem::Show()
{
    SetLocalScale(this, 1);
    ShowCollapsed();
    _appearingTextItem->Show();
    // A mark left over from an earlier game would make the next toggle hide it instead of showing
    // a verdict.
    HideCorrectnessIndicator();
}

void AnagramsAnswerItem::UpdateForContent(const AnagramsAnswerOption& answerOption)
{
    _answerOption = answerOption;
    _appearingTextItem->SetText(answerOption.word(), false);
}

void AnagramsAnswerItem::ToggleCorrectnessIndicator()
{
    if (_correctIndicator->isVisible() || _incorrectIndicator->isVisible()) {
        HideCorrectnessIndicator();
        return;
    }
    (_answerOption.isCorrect() ? _correctIndicator : _incorrectIndicator)->setVisible(true);
    // Marks the first copy of the surplus letter: if "tafel" has its f replaced by a second a, the
    // scramble "eatla" is marked at index 1.
    if (!_answerOption.isCorrect())
        _appearingTextItem->MarkCharacter(_answerOption.word().indexOf(_answerOption.incorrectLetter()));
}

void AnagramsAnswerItem::HideCorrectnessIndicator()
{
    _correctIndicator->setVisible(false);
    _incorrectIndicator->setVisible(false);
}

void AnagramsAnswerItem::HideText()
{
    _appearingTextItem->SetText(_answerOption.word(), true);
    _appearingTextItem->HideText(false);
}

void AnagramsAnswerItem::HandlebuttonClicked()
{
    GameView::ReportGameClick("AnagramsAnswerItem");
    emit OnSelected(_answerOption.word());
}

} // namespace zintari
