/*
 * Drives the questions as a chain in which each step starts the next through a completion signal,
 * a tap or a delay. SetupNextQuestion reveals the texts, StartAnsweringPhase opens the buttons,
 * and a tap leads through the feedback to HideQuestion, which returns to SetupNextQuestion. The
 * four buttons are made once and refilled for each question. Their panel takes input only between
 * the end of the reveal and the first tap.
 */
#include "games/language/anagrams/AnagramsView.h"

#include "engine/Random.h"
#include "framework/language/LanguageTextIDs.h"
#include "games/language/anagrams/AnagramsManager.h"

namespace zintari {

namespace {

constexpr QLatin1String ANAGRAMS_ANSWER_ITEM{"GameViews/Anagrams/AnagramsItem"};

constexpr float ANSWER_ITEM_EXPANSION_DELAY = 0.2F;
constexpr float FEEDBACK_DURATION = 2;

AnagramsManager& Rules()
{
    return AnagramsManager::Instance();
}

} // namespace

void AnagramsView::Init()
{
    GameView::Init();
    _wordBar = Find<AppearingTextItem>("CenterPanel/WordBar/Text");
    _answerPanel = Find("CenterPanel/AnswersPanel");
    for (int number = 1; number <= AnagramsQuestion::ANSWER_OPTIONS_AMOUNT; ++number) {
        AnagramsAnswerItem* item = _answers.Add(ANAGRAMS_ANSWER_ITEM, _answerPanel);
        // The delays are 0.2, 0.4, 0.6 and 0.8, so the last button starts last. Show relies on
        // this when it takes that button's completion as the end of the whole expansion.
        item->setExpansionDelay(static_cast<float>(number) * ANSWER_ITEM_EXPANSION_DELAY);
        connect(item, &AnagramsAnswerItem::OnSelected, this, &AnagramsView::HandleAnswerClicked);
    }
    _elements.Add(ElementStages{{Find("CenterPanel/WordBar")}}).AlsoLeaving(_answers.items());
}

void AnagramsView::Show()
{
    GameView::Show();
    Rules().PrepareNewGame();
    SetInstructions(LanguageTextIDs::ANAGRAMS_INSTRUCTIONS);
    ShowProgress(Rules());
    _wordBar->Show();
    SetInputEnabled(_answerPanel, false);
    for (AnagramsAnswerItem* item : _answers) {
        item->Show();
        item->StartExpandAnimation();
    }
    SubscribeOnce(_answers.last(), &ExpandingItem::OnExpansionCompleted, &AnagramsView::SetupNextQuestion);
    ShowElements();
}

void AnagramsView::SetupNextQuestion()
{
    ShowProgress(Rules());
    Rules().GenerateQuestion();
    const AnagramsQuestion& question = Rules().currentQuestion();
    _wordBar->SetText(question.targetWord(), false);
    _wordBar->RevealText(false);

    // A copy, because TakeRandom removes what it draws. The question keeps its own order, in which
    // CheckAnswer expects the right scramble first.
    QList<AnagramsAnswerOption> options = question.answerOptions();
    for (AnagramsAnswerItem* item : _answers) {
        item->UpdateForContent(TakeRandom(options));
        item->appearingTextItem()->RevealText(false);
    }
    SubscribeOnce(_answers.last()->appearingTextItem(), &AppearingTextItem::OnRevealTextCompleted,
                  &AnagramsView::StartAnsweringPhase);
}

void AnagramsView::StartAnsweringPhase()
{
    SetInputEnabled(_answerPanel, true);
    // Timing starts after the reveal, so the time spent typing out the texts costs no bonus.
    Rules().RecordTime();
}

void AnagramsView::HandleAnswerClicked(const QString& answer)
{
    // Closed before the judging, so a second tap cannot score or start another feedback delay.
    SetInputEnabled(_answerPanel, false);
    Rules().CheckAnswer(answer);
    for (AnagramsAnswerItem* item : _answers)
        item->ToggleCorrectnessIndicator();
    After(FEEDBACK_DURATION, &AnagramsView::HandleFeedbackDelay);
}

void AnagramsView::HandleFeedbackDelay()
{
    // Second half of a pair: HandleAnswerClicked toggled the marks on, and this takes them off. An
    // extra toggle in between would swap the two.
    for (AnagramsAnswerItem* item : _answers)
        item->ToggleCorrectnessIndicator();
    if (AdvanceOrFinishGame(Rules()))
        HideQuestion();
}

void AnagramsView::HideQuestion()
{
    _wordBar->HideText(false);
    for (AnagramsAnswerItem* item : _answers)
        item->HideText();
    // The next question waits for this signal because UpdateForContent replaces the text that is
    // still being hidden.
    SubscribeOnce(_answers.last()->appearingTextItem(), &AppearingTextItem::OnHideTextCompleted,
                  &AnagramsView::SetupNextQuestion);
}

} // namespace zintari
