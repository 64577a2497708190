/*
 * Turns up the picture asked for and ties an outside label to the turn: the start of a flip either
 * way empties it, and the name comes when the front is fully shown.
 */
#include "games/memory/memory/MemoryTargetItem.h"

#include "framework/language/LanguageManager.h"
#include "framework/resources/ResourcesManager.h"

namespace zintari {

namespace {

constexpr float FLIP_TO_QUESTION_DELAY = 0.5F;

} // namespace

void MemoryTargetItem::Show(QQuickItem* nameLabel)
{
    _targetNameText = nameLabel;
    ShowWithProperSide(Side::BACK);

    const auto clearName = [this] { SetText(_targetNameText, {}); };
    clearName();
    Subscribe(this, &FlippableItem::OnFlipToFrontStarted, clearName);
    Subscribe(this, &FlippableItem::OnFlipToBackStarted, clearName);
}

void MemoryTargetItem::FlipToQuestionImage(const QString& imageID)
{
    SetImage(Find("FrontSide/TargetImagePanel/Image"), imageID);
    // Subscribed once per question, since lasting subscriptions would pile up and write earlier
    // names too.
    SubscribeOnce(this, &FlippableItem::OnFlipToFrontCompleted,
                  [this, imageID] { SetText(_targetNameText, ImageName(imageID)); });
    setFlipDelay(FLIP_TO_QUESTION_DELAY);
    FlipToFront();
}

} // namespace zintari
