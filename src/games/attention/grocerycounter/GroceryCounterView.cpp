/*
 * Runs a question as a chain of delayed steps: the moves are played, the buttons appear, a click
 * is scored, the remaining products are counted out, and the feedback leads to the next question
 * or the end of the game. The rules decide the moves, their delays and the answer, while the view
 * keeps its place in them. One list holds the products from take-off to removal, the other just
 * those that have landed, and whatever leaves the cart comes from the end of the second.
 */
#include "games/attention/grocerycounter/GroceryCounterView.h"

#include "engine/NamedPath.h"
#include "engine/Random.h"
#include "framework/Settings.h"
#include "framework/language/LanguageTextIDs.h"
#include "games/attention/grocerycounter/GroceryCounterInputButton.h"
#include "games/attention/grocerycounter/GroceryCounterManager.h"

namespace zintari {

namespace {

constexpr float INPUT_PANEL_DISPLAY_DELAY = 2.2F;
constexpr float FEEDBACK_DISPLAY_DURATION = 1.5F;
constexpr float ZERO_REMAINING_PRODUCTS_FEEDBACK_DELAY = 0.6F;
constexpr int PATH_VARIATIONS_AMOUNT = 3;
constexpr float SHAKE_ANIMATION_DURATION = 0.1F;
constexpr float SHAKE_AMOUNT_ADDITION = 8;
constexpr float SHAKE_AMOUNT_REMOVED = 4;

GroceryCounterManager& Rules()
{
    return GroceryCounterManager::Instance();
}

} // namespace

void GroceryCounterView::Init()
{
    GameView::Init();
    _groceryCart = Find("CenterPanel/GroceryCartImage");
    _groceryCartDefaultLocalPosition = LocalPosition(_groceryCart);
    _groceriesHolder = Find("CenterPanel/GroceriesHolder");
    _feedbackCounterText = Find("CenterPanel/FeedbackCounterText");
    _feedbackIcons = FeedbackIcons(Find("FeedbackPanel"));
    _inputPanel = Find("BottomPanel/InputPanel");
    _inputButtons = ChildrenOfType<GroceryCounterInputButton>(_inputPanel);
    for (GroceryCounterInputButton* button : _inputButtons) {
        button->Init();
        connect(button, &GroceryCounterInputButton::OnInputButtonClicked, this,
                &GroceryCounterView::HandleInputButtonClicked);
    }
    _elements.Add({{_groceryCart}})
        .Staying({Find("TopBar/GameTitleText"), _groceryCart})
        .AlsoLeaving(NamedChildren(_inputPanel) << _feedbackCounterText);
}

void GroceryCounterView::Show()
{
    GameView::Show();
    // The rules take their level here, before StartQuestion draws from it.
    Rules().PrepareNewGame();
    SetInstructions(LanguageTextIDs::GROCERY_COUNTER_INSTRUCTIONS);
    _feedbackIcons.Reset();
    // Clicks stay shut out until DisplayInputButtons has brought the buttons in from zero scale.
    SetInputEnabled(_inputPanel, false);
    for (GroceryCounterInputButton* button : _inputButtons)
        SetLocalScale(button, 0);
    SetLocalScale(_feedbackCounterText, 0);
    SetLocalPosition(_groceryCart, _groceryCartDefaultLocalPosition);
    EnablePause();
    ShowElements();
    StartQuestion();
}

void GroceryCounterView::Hide()
{
    GameView::Hide();
    // This list only points to products that the instance list below holds, so it must not outlive
    // them.
    _addedGroceryCounterItems.clear();
    _groceryCounterItems.Clear();
}

void GroceryCounterView::StartQuestion()
{
    for (GroceryCounterInputButton* button : _inputButtons)
        button->DisplayAsDefault();
    ShowProgress(Rules());
    Rules().GenerateQuestion();
    // The first two index the moves and pictures just drawn; the third is the number shown while
    // the cart is counted out.
    _nextMovementIndex = _nextImageIndex = _finalMovesCount = 0;
    ScheduleNextProductMove();
}

void GroceryCounterView::ScheduleNextProductMove()
{
    // This wait runs from the start of the last move, not from the end of its flight.
    if (_nextMovementIndex == Rules().productMovements().size()) {
        After(INPUT_PANEL_DISPLAY_DELAY, &GroceryCounterView::DisplayInputButtons);
        return;
    }
    // The delay is asked for once per move, and the next only after this one has started, which
    // keeps the rules' own index in step with _nextMovementIndex.
    After(Rules().GetNextProductDelay(), [this] {
        if (Rules().productMovements().at(_nextMovementIndex++) == GroceryCounterManager::Movement::Addition)
            AddProduct();
        else
            RemoveProduct();
        ScheduleNextProductMove();
    });
}

void GroceryCounterView::AddProduct()
{
    GroceryCounterItem* product = _groceryCounterItems.Add(GroceryCounterItem::TEMPLATE, _groceriesHolder);
    product->Show(Rules().currentImageIDs().at(_nextImageIndex++));
    // The product counts as in the cart from its landing, not its take-off. The subscription
    // serves one landing, since a reused instance would otherwise be appended again by its old
    // ones.
    SubscribeOnce(product, &GroceryCounterItem::OnMoveInCompleted, [this, product] {
        _addedGroceryCounterItems.append(product);
        DipCart(SHAKE_AMOUNT_ADDITION);
    });
    product->StartMoveInAnimation(RandomPath("ProductAddedPath"));
}

void GroceryCounterView::RemoveProduct()
{
    GroceryCounterItem* product = TakeFromCart();
    SubscribeOnce(product, &GroceryCounterItem::OnMoveOutCompleted,
                  [this, product] { _groceryCounterItems.Remove(product); });
    product->StartMoveOutAnimation(RandomPath("ProductRemovedPath"));
}

GroceryCounterItem* GroceryCounterView::TakeFromCart()
{
    DipCart(SHAKE_AMOUNT_REMOVED);
    // Needs at least one landed product, as takeLast may not be called on an empty list.
    return _addedGroceryCounterItems.takeLast();
}

QList<QPointF> GroceryCounterView::RandomPath(const QString& namePrefix) const
{
    // The number completes the name: "ProductAddedPath" with 2 finds
    // CenterPanel/ProductAddedPath2. Each prefix therefore needs paths numbered 1 to 3 in the
    // scene.
    const int variation = RandomIntInclusive(1, PATH_VARIATIONS_AMOUNT);
    return Find<NamedPath>("CenterPanel/" + namePrefix + QString::number(variation))->points();
}

void GroceryCounterView::DipCart(float depth) const
{
    const QPointF rest = _groceryCartDefaultLocalPosition;
    // Both moves are set up at once, and the second waits out the first: 0.1 second away, then 0.1
    // second back. Their targets come from the stored rest position, not from where the cart is
    // now, so overlapping dips cannot add up to a drift.
    MoveTo(_groceryCart, rest - QPointF(0, depth), {SHAKE_ANIMATION_DURATION, Ease::OutBack});
    MoveTo(_groceryCart, rest, {SHAKE_ANIMATION_DURATION, Ease::OutBack, SHAKE_ANIMATION_DURATION});
}

void GroceryCounterView::DisplayInputButtons()
{
    for (GroceryCounterInputButton* button : _inputButtons)
        ShowElement(button);
    // The time is recorded once the buttons have finished appearing, so their animation takes
    // nothing from the player's answering time.
    After(Settings::elementsAnimationDuration(), [this] {
        SetInputEnabled(_inputPanel, true);
        Rules().RecordTime();
    });
}

void GroceryCounterView::HandleInputButtonClicked(int buttonNumber)
{
    // The panel closes first, so that a question takes one answer. The verdict is kept because its
    // icon shows only after the counting out.
    SetInputEnabled(_inputPanel, false);
    _answeredCorrectly = Rules().AnswerQuestion(buttonNumber);

    constexpr float spacing = GroceryCounterManager::GetNextProductFinalMoveDelay();
    // An empty cart has no final flight to bring on the feedback, so it is timed here: the 0
    // appears after 0.4 second and the icon after 1 second.
    if (Rules().targetRemainingProductsAmount() == 0) {
        After(spacing, [this] { DisplayFeedbackCounter(0); });
        After(spacing + ZERO_REMAINING_PRODUCTS_FEEDBACK_DELAY, &GroceryCounterView::DisplayFeedback);
    }
    // Three products left start at 0.4, 0.8 and 1.2 seconds. All are scheduled now, before the
    // first of them leaves the list.
    for (int number = 1; number <= _addedGroceryCounterItems.size(); ++number)
        After(static_cast<float>(number) * spacing, &GroceryCounterView::StartFinalMoveProduct);
}

void GroceryCounterView::StartFinalMoveProduct()
{
    GroceryCounterItem* product = TakeFromCart();
    SubscribeOnce(product, &GroceryCounterItem::OnFinalMoveCompleted, [this, product] {
        _groceryCounterItems.Remove(product);
        // Final flights can overlap, so the test is on the list of all products. The landed ones
        // run out as soon as the last flight starts, which would be too early for the feedback.
        if (_groceryCounterItems.isEmpty())
            DisplayFeedback();
    });
    product->StartFinalMoveAnimation(RandomPath("ProductRemovedPath"));
    DisplayFeedbackCounter(++_finalMovesCount);
}

void GroceryCounterView::DisplayFeedbackCounter(int count) const
{
    SetText(_feedbackCounterText, QString::number(count));
    PopIn(_feedbackCounterText);
}

void GroceryCounterView::DisplayFeedback()
{
    _feedbackIcons.ShowWithSound(_answeredCorrectly);
    After(FEEDBACK_DISPLAY_DURATION, &GroceryCounterView::HandleFeedbackDisplayCompleted);
}

void GroceryCounterView::HandleFeedbackDisplayCompleted()
{
    _feedbackIcons.Hide();
    // On false no further question may be scheduled.
    if (!AdvanceOrFinishGame(Rules()))
        return;
    for (GroceryCounterInputButton* button : _inputButtons)
        HideElement(button);
    HideElement(_feedbackCounterText);
    // Waiting until the buttons have gone hides the moment at which StartQuestion clears the
    // highlight of the chosen one.
    After(Settings::elementsAnimationDuration(), &GroceryCounterView::StartQuestion);
}

} // namespace zintari
