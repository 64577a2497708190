#pragma once

#include "framework/Singleton.h"

namespace zintari {

/// Where everything that the player does is reported. Only page views and clicks lead anywhere.
class AnalyticsManager final : public Singleton<AnalyticsManager>
{
public:
    void Init() override;

    void TrackClick(const QString& chapter1, const QString& chapter2, const QString& chapter3,
                    const QString& page) const;
    void TrackView(const QString& chapter1, const QString& chapter2, const QString& chapter3,
                   const QString& page, const QString& eventtype) const;

    // These go to the platform's analytics log, which no service reads on the desktop.
    void StartSession();
    void LogEvent(const QString& eventCategory, const QString& eventAction, const QString& eventLabel,
                  qint64 value);
    void LogScreen(const QString& viewName);
    void LogException(const QString& exceptionDescription, bool isFatal);
    void LogGameScore(const QString& gameID, int score);

private:
    bool _isTrackingEnabled = false;
};

namespace StringExtensions {

/// Cleans a tracking label down to a to z, digits and underscores. A null text stays null.
QString RemoveDiacritics(const QString& text);

} // namespace StringExtensions

} // namespace zintari
