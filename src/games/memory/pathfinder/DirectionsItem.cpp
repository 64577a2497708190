/*
 * Tells a route as a slideshow with one slide per turn: an icon on the card and the turn's name in
 * a separate text. Show makes the subscriptions that clear and write the text, and
 * DisplayForQuestion then stores the turns and starts the slides. FillPanel and the text handler
 * both look up their turn in _directions by slide index.
 */
#include "games/memory/pathfinder/DirectionsItem.h"

#include "framework/language/LanguageManager.h"
#include "framework/views/ElementStages.h"
#include "games/memory/pathfinder/CrossRoadItem.h"

#include <array>

namespace zintari {

namespace {

constexpr float FIRST_FLIP_DELAY = 1;
constexpr float DIRECTION_TIME_SHOWN = 1.5F;
// By direction.
constexpr std::array TEXT_IDS{LanguageTextIDs::PATH_FINDER_LEFT, LanguageTextIDs::PATH_FINDER_RIGHT,
                              LanguageTextIDs::PATH_FINDER_STRAIGHT};

} // namespace

void DirectionsItem::Show(QQuickItem* directionText)
{
    SetLocalScale(this, 0);

    const auto clearText = [directionText] { SetText(directionText, {}); };
    clearText();
    // A flip in whichever direction takes the old name away; the next one is written when its
    // slide is shown.
    for (const auto flipStarted : {&FlippableItem::OnFlipToFrontStarted, &FlippableItem::OnFlipToBackStarted,
                                   &FlippableItem::OnFlipToSideStarted})
        Subscribe(this, flipStarted, clearText);
    Subscribe(this, &SlideshowItem::OnSlideShown, [this, directionText](int index) {
        SetText(directionText, LanguageText(TEXT_IDS.at(static_cast<size_t>(_directions.at(index)))));
    });
}

void DirectionsItem::DisplayForQuestion(const QList<Direction>& directions)
{
    // Stored before the slides start, as each slide reads its turn from here.
    _directions = directions;
    ShowBlank();
    PopIn(this).Then(
        [this] { PlaySlides(static_cast<int>(_directions.size()), FIRST_FLIP_DELAY, DIRECTION_TIME_SHOWN); });
}

void DirectionsItem::FillPanel(QQuickItem* panel, int index)
{
    const QString shown = "Icon" + DirectionName(_directions.at(index));
    for (QQuickItem* icon : NamedChildren(panel))
        icon->setVisible(icon->objectName() == shown);
}

} // namespace zintari
