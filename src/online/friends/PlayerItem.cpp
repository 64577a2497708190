/*
 * Fills a row with a player's name and picture, and opens or closes it at a tap through a chain of
 * animations. Opening runs height, buttons, captions; closing runs the same parts backwards. Show
 * has to come first, because it collects the buttons that the other methods scale. Input on the
 * row is off from the tap until EndChange, which keeps a second tap from starting a chain across a
 * running one.
 */
#include "online/friends/PlayerItem.h"

#include "framework/views/ViewsManager.h"
#include "online/account/UserManager.h"
#include "online/social/AvatarImage.h"

namespace zintari {

namespace {

constexpr float PANEL_ANIMATION_DURATION = 0.2F;
constexpr float BUTTONS_ANIMATION_DURATION = 0.2F;
constexpr float TEXT_ANIMATION_DURATION = 0.15F;
// Only the horizontal scale goes to 0, so a button narrows to a line at full height instead of
// shrinking to a point.
constexpr QVector2D FLAT{0, 1};
constexpr QVector2D FULL{1, 1};

} // namespace

void PlayerItem::Show(const User& user)
{
    _user = user;
    // A user without a username gets an empty name.
    SetText(Find("NameText"), UserManager::GetCappedUsername(user.username.value_or(QString()),
                                                             UserManager::MAX_NAME_LENGTH_LONG));
    Find<AvatarImage>("ProfilePanel/Avatar")->ShowUser(user);

    setHeight(_collapsedHeight);
    _buttons = FindAll(_buttonNames);
    // The closed state has three parts: buttons invisible, buttons flat, captions at scale 0.
    // StartExpansion undoes them in that order.
    SetButtonsVisible(false);
    for (QQuickItem* button : std::as_const(_buttons)) {
        SetLocalScale(button, FLAT);
        SetLocalScale(FindChild(button, "TextHolder"), 0);
    }
    _elements = ElementStages{{this}, FindAll({"NameText", "ProfilePanel"})};
    _elements.Show(this);
}

void PlayerItem::StartHideAnimation()
{
    // A row that is still opening would bring its buttons back.
    StopActivity();
    ScaleButtons(FLAT, Ease::InQuad);
    _elements.Hide(this);
}

void PlayerItem::HandlePanelClicked()
{
    ViewsManager::Instance().ReportClick(objectName());
    SetInputEnabled(this, false);
    if (_expanded)
        StartCollapse();
    else
        StartExpansion();
}

void PlayerItem::StartExpansion()
{
    // Each step starts when the one before is done: 0.2 for the height, 0.2 for the buttons, and
    // 0.2 for the captions, whose own animation takes 0.15. Input thus returns 0.05 after the
    // captions have settled.
    ResizeTo(_expandedHeight, Ease::OutQuad).Then([this] {
        SetButtonsVisible(true);
        ScaleButtons(FULL, Ease::OutQuad);
        After(BUTTONS_ANIMATION_DURATION, [this] {
            ScaleCaptions(1, Ease::OutBack);
            After(BUTTONS_ANIMATION_DURATION, [this] { EndChange(true); });
        });
    });
}

void PlayerItem::StartCollapse()
{
    ScaleCaptions(0, Ease::InBack);
    // The captions go first, or they would be squeezed along with the buttons. The buttons become
    // invisible only when flat, and the row closes after that: 0.15 + 0.2 + 0.2 in all.
    After(TEXT_ANIMATION_DURATION, [this] {
        ScaleButtons(FLAT, Ease::InQuad);
        After(BUTTONS_ANIMATION_DURATION, [this] {
            SetButtonsVisible(false);
            ResizeTo(_collapsedHeight, Ease::InQuad).Then([this] { EndChange(false); });
        });
    });
}

void PlayerItem::EndChange(bool expanded)
{
    // Changed only at the end of a chain, so a chain stopped by StartHideAnimation leaves the old
    // value.
    _expanded = expanded;
    SetInputEnabled(this, true);
}

Tween& PlayerItem::ResizeTo(float newHeight, Ease ease)
{
    // Starts from the present height, not from an assumed one, so the row does not jump.
    return ValueTo(this, static_cast<float>(height()), newHeight, {PANEL_ANIMATION_DURATION, ease},
                   [this](float value) { setHeight(value); });
}

void PlayerItem::SetButtonsVisible(bool visible)
{
    for (QQuickItem* button : std::as_const(_buttons))
        button->setVisible(visible);
}

void PlayerItem::ScaleButtons(QVector2D scale, Ease ease)
{
    for (QQuickItem* button : std::as_const(_buttons))
        ScaleTo(button, scale, {BUTTONS_ANIMATION_DURATION, ease});
}

void PlayerItem::ScaleCaptions(float scale, Ease ease)
{
    for (const QQuickItem* button : std::as_const(_buttons))
        ScaleTo(FindChild(button, "TextHolder"), scale, {TEXT_ANIMATION_DURATION, ease});
}

} // namespace zintari
