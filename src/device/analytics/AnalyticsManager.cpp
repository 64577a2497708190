/*
 * Sends reports along two separate ways. Page views and clicks have their labels cleaned and go to
 * the tracker held by AtTrackerManager, provided that Init has found tracking enabled in the
 * settings. Sessions, events, screens, exceptions and scores go to the platform's analytics log as
 * a name with a list of values, whatever that setting says.
 */
#include "device/analytics/AnalyticsManager.h"

#include "device/analytics/AtTrackerManager.h"
#include "framework/Settings.h"
#include "platform/Platform.h"

namespace zintari {

namespace {

constexpr int LEVEL_2 = 73;

} // namespace

using StringExtensions::RemoveDiacritics;

void AnalyticsManager::Init()
{
    // Until this runs the flag is false, and TrackClick and TrackView return without doing
    // anything.
    _isTrackingEnabled = Settings::ANALYTICS_ENABLED;
}

void AnalyticsManager::TrackClick(const QString& chapter1, const QString& chapter2, const QString& chapter3,
                                  const QString& page) const
{
    if (!_isTrackingEnabled)
        return;
    // The handler exists only after AtTrackerManager::Init, which the start-up runs later than
    // this manager's own Init. With tracking enabled, neither tracking method may be called before
    // that.
    AtTrackerManager::Instance().handler->TrackClick(LEVEL_2, RemoveDiacritics(chapter1),
                                                     RemoveDiacritics(chapter2), RemoveDiacritics(chapter3),
                                                     RemoveDiacritics(page));
}

void AnalyticsManager::TrackView(const QString& chapter1, const QString& chapter2, const QString& chapter3,
                                 const QString& page, const QString& eventtype) const
{
    if (!_isTrackingEnabled)
        return;
    // Only the chapters and the page are cleaned; eventtype goes out as the caller wrote it, just
    // like the fixed labels in brackets.
    AtTrackerManager::Instance().handler->TrackView(
        LEVEL_2, RemoveDiacritics(chapter1), RemoveDiacritics(chapter2), RemoveDiacritics(chapter3),
        RemoveDiacritics(page), "[app]", "[talo]", "[talozintari]", "[standalone]", eventtype, "[general]");
}

void AnalyticsManager::StartSession()
{
    Platform::Current().analytics.Report("StartSession", {});
}

void AnalyticsManager::LogEvent(const QString& eventCategory, const QString& eventAction,
                                const QString& eventLabel, qint64 value)
{
    Platform::Current().analytics.Report("LogEvent", {eventCategory, eventAction, eventLabel, value});
}

void AnalyticsManager::LogScreen(const QString& viewName)
{
    Platform::Current().analytics.Report("LogScreen", {viewName});
}

void AnalyticsManager::LogException(const QString& exceptionDescription, bool isFatal)
{
    Platform::Current().analytics.Report("LogException", {exceptionDescription, isFatal});
}

void AnalyticsManager::LogGameScore(const QString& gameID, int score)
{
    Platform::Current().analytics.Report("LogGameScore", {gameID, score});
}

QString StringExtensions::RemoveDiacritics(const QString& text)
{
    if (text.isEmpty())
        return text;
    // Decomposed, an accented letter is its base letter and a mark, and only the mark is dropped.
    QString cleaned = QStringLiteral("");
    // "Café-Quiz 2" becomes "cafe_quiz_2": the accent is split off and dropped, capitals are
    // lowered, and the hyphen and the space each turn into an underscore.
    for (const QChar character : text.normalized(QString::NormalizationForm_D).toLower()) {
        // Separators are not merged, so "a - b" gives "a___b". Letters that have no decomposition
        // into ASCII, such as ø or ß, vanish without a replacement.
        if (character == u' ' || character == u'-' || character == u'_')
            cleaned += u'_';
        else if (character.unicode() < 0x80 && character.isLetterOrNumber())
            cleaned += character;
    }
    return cleaned;
}

} // namespace zintari
