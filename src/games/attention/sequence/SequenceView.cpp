#include "games/attention/sequence/SequenceView.h"

#include "engine/Random.h"
#include "framework/Settings.h"
#include "framework/language/LanguageTextIDs.h"

namespace zintari {

namespace {

constexpr QLatin1String SEQUENCE_ITEM{"GameViews/Sequence/SequenceItem"};

constexpr float FEEDBACK_DELAY = 1.5F;
// A card's size says nothing about its value; it is there to mislead.
constexpr std::array CARD_SCALES{1.15F, 1.3F, 0.85F, 0.8F, 1.0F};
// How far apart the rows of the rules' cells lie; the layout may spread them further.
constexpr qreal RULES_ROW_PITCH = 400;

SequenceManager& Rules()
{
    return SequenceManager::Instance();
}

} // namespace

void SequenceView::Init()
{
    GameView::Init();
    _answersPanel = Find("CenterPanel/AnswersPanel");
    _feedbackIcons = FeedbackIcons(this);
    SetInstructions(LanguageTextIDs::SEQUENCE_INSTRUCTIONS);
}

void SequenceView::Show()
{
    GameView::Show();
    _feedbackIcons.Reset();
    Rules().PrepareNewGame();
    SetupNextQuestion();
    EnablePause();
    ShowElements();
}

void SequenceView::Hide()
{
    GameView::Hide();
    _answerItems.Clear();
}

void SequenceView::SetupNextQuestion()
{
    _answer.clear();
    ShowProgress(Rules());
    for (const SequenceCard& content : Rules().currentQuestion()) {
        SequenceItem* card = _answerItems.Add(SEQUENCE_ITEM, _answersPanel);
        card->DisplayForContent(content);
        SubscribeOnce(card, &SequenceItem::OnClicked, &SequenceView::HandleItemSelected);
        SetLocalScale(card, 0);
        ScaleTo(card, RandomElement(CARD_SCALES), {Settings::elementsAnimationDuration(), Ease::OutBack});
    }
    PlaceCards();
    Rules().RecordTime();
    SetInputEnabled(_answersPanel, true);
}

// A window turned on its side in the middle of a question brings the rows closer, and the cards with them.
void SequenceView::HandleRowPitchChanged()
{
    // Also while the layout is made, before there are cards.
    if (_answerItems.size() > 0)
        PlaceCards();
}

void SequenceView::PlaceCards()
{
    const qreal rowPitch = Property(_answersPanel, "rowPitch").toReal();
    for (int i = 0; i < _answerItems.size(); ++i) {
        const QPointF cell = Rules().currentPositions()[i];
        SetLocalPosition(_answerItems[i], {cell.x(), cell.y() * rowPitch / RULES_ROW_PITCH});
    }
}

void SequenceView::HandleItemSelected(int value)
{
    _answer.append(value);
    const bool correct = Rules().CheckAnswer(_answer);
    if (correct && _answer.size() < _answerItems.size())
        return;

    if (!correct)
        SetInputEnabled(_answersPanel, false);
    Rules().StopTime(correct);
    _feedbackIcons.Show(correct);
    After(FEEDBACK_DELAY - Settings::elementsAnimationDuration(), &SequenceView::HideLastQuestion);
    After(FEEDBACK_DELAY, &SequenceView::ContinueOrEndGame);
}

void SequenceView::HideLastQuestion()
{
    for (SequenceItem* card : _answerItems)
        HideElement(card);
}

void SequenceView::ContinueOrEndGame()
{
    _feedbackIcons.Hide();
    _answerItems.Clear();
    if (AdvanceOrFinishGame(Rules()))
        SetupNextQuestion();
}

} // namespace zintari
