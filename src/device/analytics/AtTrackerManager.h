#pragma once

#include "framework/Singleton.h"

#include <memory>

namespace zintari {

/// The bridge to the page-tracking service.
class IAtTracker
{
public:
    virtual ~IAtTracker() = default;

    virtual void Init(int siteId) = 0;
    virtual void TrackView(int level2, const QString& chapter1, const QString& chapter2,
                           const QString& chapter3, const QString& page, const QString& platform,
                           const QString& broadcaster, const QString& program, const QString& level2type,
                           const QString& eventtype, const QString& mediatype) = 0;
    virtual void TrackClick(int level2, const QString& chapter1, const QString& chapter2,
                            const QString& chapter3, const QString& page) = 0;
    virtual void OnApplicationDidBecomeActive() = 0;
};

/// Owns the tracking bridge, and tells it when the app gets the focus.
class AtTrackerManager final : public Singleton<AtTrackerManager>
{
public:
    AtTrackerManager();
    void Init() override;

    /// None until `Init`.
    std::unique_ptr<IAtTracker> handler;
};

} // namespace zintari
