/*
 * Keeps a grocery's image ID from Show on and looks up the name only when the line must be read,
 * so the text can be emptied and filled again. Marking the line fills in the name too, and a
 * signal follows once the icon has grown.
 */
#include "games/memory/groceries/GroceriesNameItem.h"

#include "framework/language/LanguageManager.h"

namespace zintari {

namespace {

constexpr float ICON_ANIMATION_DURATION = 0.2F;
constexpr QLatin1String NAME_TEXT{"Panel2/NameText"};

} // namespace

void GroceriesNameItem::Init()
{
    ExpandingItem::Init();
    SetScalingDirections(ExpansionDirection::VERTICAL, ExpansionDirection::HORIZONTAL);
}

void GroceriesNameItem::Show(const QString& imageID)
{
    _imageID = imageID;
    ShowCollapsed();
}

void GroceriesNameItem::RevealName()
{
    SetText(Find(NAME_TEXT), ImageName(_imageID));
}

void GroceriesNameItem::HideName()
{
    SetText(Find(NAME_TEXT), {});
}

void GroceriesNameItem::RevealAsCorrect(bool skippedOrTimedOut)
{
    RevealName();
    QQuickItem* icon = Find(skippedOrTimedOut ? "Panel1/IconIncorrect" : "Panel1/IconCorrect");
    icon->setVisible(true);
    // Without this start at nothing the icon would stand at full size at once.
    SetLocalScale(icon, 0);
    ScaleTo(icon, 1, {ICON_ANIMATION_DURATION, Ease::OutQuad})
        .Then(this, &GroceriesNameItem::OnTextAndIconRevealCompleted);
}

} // namespace zintari
