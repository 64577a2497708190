#include "framework/views/NoticeBar.h"

#include "framework/Settings.h"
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
}

void NoticeBar::Enqueue(const QString& text)
{
    if (_queue.contains(text))
        return;
    _queue.append(text);
    if (_queue.size() == 1)
        ShowNext();
}

void NoticeBar::ShowNext()
{
    SetText(Find("Text"), _queue.first());
    ScaleTo(this, 1, {ANIMATION_DURATION, Ease::OutBack, 0, Clock::Real});
    ScaleTo(this, 0, {ANIMATION_DURATION, Ease::InBack, StayDuration(_queue.first()), Clock::Real})
        .Then([this] {
            _queue.removeFirst();
            if (!_queue.isEmpty())
                ShowNext();
        });
}

} // namespace zintari
