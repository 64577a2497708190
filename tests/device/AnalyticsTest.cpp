/*
 * Checks the labels sent with analytics, first the cleaning of single strings and then a whole
 * page view as it arrives at the recorded plugin call.
 */
#include "device/analytics/AnalyticsManager.h"
#include "support/AppTest.h"

namespace zintari {

namespace {

using AnalyticsTest = AppTest;

TEST_F(AnalyticsTest, LabelsAreCleanedDownToPlainLetters)
{
    // Each space or dash becomes its own underscore, so " - " gives three. Brackets, the tab and
    // the no-break space vanish, as do letters such as ß that are not a base letter with an
    // accent.
    const std::pair<const char*, const char*> cases[] = {{"Niveau omhoog", "niveau_omhoog"},
                                                         {"Één - geïnd", "een___geind"},
                                                         {"[stap_2]\t!", "stap_2"},
                                                         {"ßæøĳ\u00A0", ""}};
    for (const auto& [label, cleaned] : cases)
        EXPECT_EQ(StringExtensions::RemoveDiacritics(label), cleaned);
    EXPECT_TRUE(StringExtensions::RemoveDiacritics({}).isNull());
    // QString tells null from empty: only a null label may come back as null.
    EXPECT_FALSE(StringExtensions::RemoveDiacritics("?").isNull());
}

TEST_F(AnalyticsTest, APageViewReachesThePluginWithItsFixedLabels)
{
    AnalyticsManager::Instance().TrackView("A", "B", "C", "[Home]", "[index]");
    const StandInJavaBridge::Call& call = app.recording().pluginCalls.last();
    EXPECT_EQ(call.className, "nl.quorvan.nativeplugins.attracker.AtTrackerFragment");
    EXPECT_EQ(call.method, "trackView");
    // "[Home]" loses its brackets in cleaning, while "[index]" and the fixed labels keep theirs.
    EXPECT_EQ(call.arguments, (QVariantList{73, "a", "b", "c", "home", "[app]", "[talo]", "[talozintari]",
                                            "[standalone]", "[index]", "[general]"}));
}

} // namespace

} // namespace zintari
