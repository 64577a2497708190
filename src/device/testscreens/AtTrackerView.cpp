/*
 * Sends what is typed into a test screen straight to the tracking bridge. `componentComplete`
 * initialises the tracker manager before a button can be clicked, as both click handlers go
 * through its `handler`, which is none until then.
 */
#include "device/testscreens/AtTrackerView.h"

#include "device/analytics/AtTrackerManager.h"

namespace zintari {

void AtTrackerView::componentComplete()
{
    PluginTestView::componentComplete();
    AtTrackerManager::Instance().Init();
}

void AtTrackerView::HandleTrackViewButtonClicked()
{
    // Without a number for the level nothing is sent. The test is for presence and not for value,
    // so a 0 does go out.
    if (const std::optional<int> level2 = TypedNumber("Level2")) {
        AtTrackerManager::Instance().handler->TrackView(
            *level2, Typed("Chapter1"), Typed("Chapter2"), Typed("Chapter3"), Typed("Page"),
            Typed("Platform"), Typed("Broadcaster"), Typed("Program"), Typed("Level2Type"),
            Typed("EventType"), Typed("MediaType"));
    }
}

void AtTrackerView::HandleTrackClickButtonClicked()
{
    if (const std::optional<int> level2 = TypedNumber("Level2")) {
        AtTrackerManager::Instance().handler->TrackClick(*level2, Typed("Chapter1"), Typed("Chapter2"),
                                                         Typed("Chapter3"), Typed("Page"));
    }
}

} // namespace zintari
