/*
 * Forwards page views and clicks to a Java plugin. The manager makes the tracker in Init and
 * offers it as handler, which AnalyticsManager calls directly; the tracker in turn holds the Java
 * object that receives the calls.
 */
#include "device/analytics/AtTrackerManager.h"

#include "BuildSettings.h"
#include "engine/Engine.h"
#include "platform/Platform.h"

namespace zintari {

namespace {

class AndroidAtTracker final : public IAtTracker
{
public:
    void Init(int siteId) override
    {
        // TrackView and TrackClick use this object without a check, so Init has to come before
        // them.
        _instance = Platform::Current().java->StartPlugin(
            "nl.quorvan.nativeplugins.attracker.AtTrackerFragment", {siteId});
    }

    void TrackView(int level2, const QString& chapter1, const QString& chapter2, const QString& chapter3,
                   const QString& page, const QString& platform, const QString& broadcaster,
                   const QString& program, const QString& level2type, const QString& eventtype,
                   const QString& mediatype) override
    {
        // The values travel as a plain list, so their order has to match what the plugin's method
        // expects.
        _instance->Call("trackView", {level2, chapter1, chapter2, chapter3, page, platform, broadcaster,
                                      program, level2type, eventtype, mediatype});
    }

    void TrackClick(int level2, const QString& chapter1, const QString& chapter2, const QString& chapter3,
                    const QString& page) override
    {
        _instance->Call("trackClick", {level2, chapter1, chapter2, chapter3, page});
    }

    // The Android plugin notices this by itself.
    void OnApplicationDidBecomeActive() override {}

private:
    std::unique_ptr<JavaObject> _instance;
};

} // namespace

AtTrackerManager::AtTrackerManager()
{
    // Connected at construction, when there is no handler yet, hence the check for one. Losing
    // focus is ignored.
    connect(&Engine::Current(), &Engine::OnApplicationFocus, this, [this](bool focused) {
        if (focused && handler)
            handler->OnApplicationDidBecomeActive();
    });
}

void AtTrackerManager::Init()
{
    // Another call to Init would destroy the current tracker and start the plugin again.
    handler = std::make_unique<AndroidAtTracker>();
    handler->Init(BuildSettings::TRACKER_SITE_ID);
}

} // namespace zintari
