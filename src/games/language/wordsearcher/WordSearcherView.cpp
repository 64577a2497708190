/*
 * Runs the loop of questions on screen. Each question is generated while its tiles are collapsed,
 * then shown, and the grid opens when the animation time is over. A chain that spells the word or
 * a timeout closes the grid and leads to the same feedback, after which the next question follows
 * or the game ends. The steps are chained by delayed calls, so each one sets up the next.
 */
#include "games/language/wordsearcher/WordSearcherView.h"

#include "framework/Settings.h"
#include "framework/audio/AudioManager.h"
#include "framework/language/LanguageTextIDs.h"
#include "framework/timer/Timer.h"
#include "framework/timer/TimerDisplays.h"
#include "games/language/wordsearcher/WordSearcherGrid.h"
#include "games/language/wordsearcher/WordSearcherManager.h"

namespace zintari {

namespace {

constexpr float FIRST_QUESTION_DELAY = 0.2F;
constexpr float FEEDBACK_DISPLAY_DURATION = 1.5F;
constexpr float SHOW_NEXT_QUESTION_DELAY = 0.1F;

WordSearcherManager& Rules()
{
    return WordSearcherManager::Instance();
}

} // namespace

void WordSearcherView::Init()
{
    GameView::Init();
    _grid = Find<WordSearcherGrid>("CenterPanel");
    _grid->Init(WordSearcherManager::maxLettersInGrid());
    connect(_grid, &WordSearcherGrid::OnChainOffered, this, &WordSearcherView::HandleChainOffered);
    _targetWordText = Find("CenterPanel/TargetWordPanel/UpperPanel/TargetWordText");
    _timeBar = Find<TimeBarItem>("CenterPanel/TargetWordPanel/LowerPanel/TimeBarItem");
    _timeBar->Init(TimeBarItem::TimerType::ELAPSED);
    _feedbackIcons = FeedbackIcons(this);
    _elements.Staying({Find("TopBar/GameTitleText")});
}

void WordSearcherView::Show()
{
    GameView::Show();
    _timeBar->Show();
    Rules().PrepareNewGame();
    _feedbackIcons.Reset();
    SetInstructions(LanguageTextIDs::WORD_SEARCHER_INSTRUCTIONS);
    ShowProgress(Rules());
    _grid->Show(Rules().gridSize());
    SetLocalScale(_targetWordText, 0);
    Subscribe(&Rules(), &WordSearcherManager::OnQuestionTimedOut, [this] { ShowFeedback(false); });
    EnablePause();
    ShowElements();
}

void WordSearcherView::Hide()
{
    GameView::Hide();
    Rules().CleanupGame();
}

void WordSearcherView::HandleElementsShown()
{
    After(FIRST_QUESTION_DELAY, &WordSearcherView::ShowQuestion);
}

void WordSearcherView::HideElements(Action next)
{
    // The tiles and the target word are hidden here as well, since the view shows them per
    // question through questionElements().
    GameView::HideElements(std::move(next));
    HideQuestion();
}

void WordSearcherView::ShowQuestion()
{
    Rules().GenerateQuestion();
    SetText(_targetWordText, Rules().currentWord().toUpper());
    _grid->SetLetters(Rules().currentlyGeneratedLetters());
    for (QQuickItem* element : questionElements())
        ShowElement(element);
    // Input, RecordTime and the ticking wait until the letters have appeared, so the player cannot
    // answer during the animation.
    After(Settings::elementsAnimationDuration(), [this] {
        _grid->SetOpen(true);
        Rules().RecordTime();
        AudioManager::Instance().ToggleTimerTick(true);
    });
}

void WordSearcherView::HandleChainOffered(const QList<int>& cells)
{
    // A wrong chain costs nothing here: the grid stays open and the player can go on trying.
    if (!Rules().SpellsWord(cells))
        return;
    // Stopped before scoring, because AddScore works out the time bonus from the elapsed time.
    Timer::Instance().StopTimer();
    Rules().AddScore();
    ShowFeedback(true);
}

void WordSearcherView::ShowFeedback(bool correct)
{
    // When a drag found the word, this runs inside the grid's own signal. Closing the grid there
    // ends the drag, so the found chain stays visible during the feedback.
    _grid->SetOpen(false);
    _feedbackIcons.ShowWithSound(correct);
    After(FEEDBACK_DISPLAY_DURATION, &WordSearcherView::HandleFeedbackDisplayCompleted);
}

void WordSearcherView::HandleFeedbackDisplayCompleted()
{
    _feedbackIcons.Hide();
    // On false no further question is scheduled, and the current one is not hidden here.
    if (!AdvanceOrFinishGame(Rules()))
        return;
    HideQuestion();
    // Waits out the hiding animation, so that the progress and the new letters change only after
    // the old question has gone.
    After(Settings::elementsAnimationDuration(), [this] {
        ShowProgress(Rules());
        After(SHOW_NEXT_QUESTION_DELAY, &WordSearcherView::ShowQuestion);
    });
}

void WordSearcherView::HideQuestion()
{
    // Connectors are not among the question elements, so they vanish at once while the tiles
    // animate.
    _grid->HideConnectors();
    for (QQuickItem* element : questionElements())
        HideElement(element);
}

ItemList WordSearcherView::questionElements() const
{
    // The grid returns its tiles by value, so adding the text does not affect the grid.
    return _grid->tiles() << _targetWordText;
}

} // namespace zintari
