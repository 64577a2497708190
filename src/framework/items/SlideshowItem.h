#pragma once

#include "framework/items/FlippableItem.h"

namespace zintari {

/// A card that shows a row of things by turning over and over, each on the side that comes up next,
/// and ends edge-on.
class SlideshowItem : public FlippableItem
{
    Q_OBJECT
    QML_ANONYMOUS

signals:
    /// The card has come to rest on that slide.
    void OnSlideShown(int index);
    void OnSlideshowCompleted();

protected:
    /// `panelName` is the child of each side that holds a slide.
    explicit SlideshowItem(QString panelName) : _panelName(std::move(panelName)) {}

    /// On its back, with no slide there yet.
    void ShowBlank();
    /// Waits `firstDelay` before the first turn, and leaves each slide up for `slideTime`.
    void PlaySlides(int amount, float firstDelay, float slideTime);
    virtual void FillPanel(QQuickItem* panel, int index) = 0;

private:
    void TurnToSlide(int index);

    QString _panelName;
    int _slidesAmount = 0;
    float _slideTime = 0;
};

} // namespace zintari
