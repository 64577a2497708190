/*
 * Queues notices and shows them one at a time, at a place that is worked out again in each frame.
 * `ShowNext` only marks the first notice as waiting; `Place` starts it as soon as there is room,
 * be that at once or many frames later. The notice leaves the queue when its shrinking ends, which
 * brings on the next.
 */
#include "framework/views/NoticeBar.h"

#include "engine/Node.h"
#include "framework/Settings.h"
#include "framework/views/ClearPlace.h"
#include "platform/Platform.h"

#include <algorithm>

namespace zintari {

namespace {

constexpr float ANIMATION_DURATION = Settings::elementsAnimationDuration();
constexpr float SHORTEST_STAY = 5;
/// Words read in a second, slowly enough for everyone.
constexpr float READING_SPEED = 2;

float StayDuration(const QString& text)
{
    // 16 words stay for 8 seconds; 6 words would need 3 but get the minimum of 5.
    return std::max(SHORTEST_STAY, float(text.split(' ', Qt::SkipEmptyParts).size()) / READING_SPEED);
}

} // namespace

void NoticeBar::componentComplete()
{
    Element::componentComplete();
    SetLocalScale(this, 0);
    Notices& notices = Platform::Current().notices;
    connect(&notices, &Notices::OnPosted, this, &NoticeBar::Enqueue);
    for (const QString& text : notices.TakeWaiting())
        Enqueue(text);
    EachFrame(&NoticeBar::Place);
}

void NoticeBar::Place()
{
    const QQuickItem* canvas = parentItem();
    if (_queue.isEmpty() || !canvas)
        return;
    const QList<QRectF> controls = ControlRects(
        {FindChild(canvas, "CanvasSafeArea/ViewsContainer"), FindChild(canvas, "PopupsUIRoot")}, canvas);
    const qreal margin = Property(this, "margin").toReal();
    // On a canvas 800 high, a margin of 20 gives an area from 20 to 780.
    const QRectF area(0, margin, canvas->width(), canvas->height() - 2 * margin);
    const std::optional<qreal> top =
        ClearTop(controls, area, {x(), x() + width()}, height(), Property(this, "clearance").toReal());
    if (!top) {
        // It comes back, for its full time, on a screen with room for it.
        if (!_waitingForRoom) {
            StopTweens(this);
            SetLocalScale(this, 0);
            _waitingForRoom = true;
        }
        return;
    }
    setY(*top);
    if (std::exchange(_waitingForRoom, false))
        StartShowing();
}

void NoticeBar::Enqueue(const QString& text)
{
    // Drops a text that is already waiting or on show.
    if (_queue.contains(text))
        return;
    _queue.append(text);
    // With more in the queue, the end of the notice before calls `ShowNext`.
    if (_queue.size() == 1)
        ShowNext();
}

void NoticeBar::ShowNext()
{
    SetText(Find("Text"), _queue.first());
    _waitingForRoom = true;
    Place();
}

void NoticeBar::StartShowing()
{
    ScaleTo(this, 1, {ANIMATION_DURATION, Ease::OutBack, 0, Clock::Real});
    // Set up together with the growing, so the stay includes the time that the growing takes.
    ScaleTo(this, 0, {ANIMATION_DURATION, Ease::InBack, StayDuration(_queue.first()), Clock::Real})
        .Then([this] {
            _queue.removeFirst();
            if (!_queue.isEmpty())
                ShowNext();
        });
}

} // namespace zintari
