/*
 * Plays the rules' current list as a slideshow, filling a panel with the picture that belongs to
 * its slide.
 */
#include "games/memory/groceries/GroceriesPreviewItem.h"

#include "framework/resources/ResourcesManager.h"
#include "framework/views/ElementStages.h"
#include "games/memory/groceries/GroceriesManager.h"

namespace zintari {

namespace {

constexpr float PREVIEW_FLIP_DELAY = 2;

} // namespace

void GroceriesPreviewItem::Show()
{
    ShowBlank();
    PopIn(this);
}

void GroceriesPreviewItem::PreviewAllImages()
{
    PlaySlides(GroceriesManager::Instance().questionsAmount(), PREVIEW_FLIP_DELAY, PREVIEW_FLIP_DELAY);
}

void GroceriesPreviewItem::FillPanel(QQuickItem* panel, int index)
{
    // The index must lie within the list, since at() accepts no other; the question count given to
    // PlaySlides sets that range.
    SetImage(FindChild(panel, "Image"), GroceriesManager::Instance().currentGroceries().at(index).imageID());
}

} // namespace zintari
