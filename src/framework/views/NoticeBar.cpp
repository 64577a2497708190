#include "framework/views/NoticeBar.h"

#include "framework/Settings.h"
#include "platform/Platform.h"

namespace zintari {

namespace {

constexpr float ANIMATION_DURATION = Settings::elementsAnimationDuration();
constexpr float STAY_DURATION = 5;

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
    ScaleTo(this, 0, {ANIMATION_DURATION, Ease::InBack, STAY_DURATION, Clock::Real}).Then([this] {
        _queue.removeFirst();
        if (!_queue.isEmpty())
            ShowNext();
    });
}

} // namespace zintari
