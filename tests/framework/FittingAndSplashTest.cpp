/*
 * Checks how the canvas fitter turns a screen and its safe area into a canvas height and offset,
 * and how long each kind of splash holds back the main scene. The fitter runs through a table of
 * cases without an app. The splash tests share a helper that freezes game time, starts the splash
 * and returns the app's clock once the splash reports its end.
 */
#include "framework/fitting/CanvasSafeAreaFitter.h"
#include "framework/splash/Splash.h"
#include "support/AppTest.h"
#include "support/InlineLayout.h"
#include "support/Warnings.h"

#include <QSignalSpy>
#include <QTest>

namespace zintari {

namespace {

TEST(FittingTest, TheCanvasKeepsToTheSafeAreaAndToTheShapesItIsMadeFor)
{
    struct Case
    {
        const char* name;
        QSizeF screen;
        QRectF safeArea;
        qreal referenceHeight;
        qreal top;
        qreal height;
    };
    // Canvas units are 1080 to the width, so a phone of 540 by 960 doubles to 1920 and a notch of
    // 40 takes 80. At 540 by 1270 the height of 2540 is cut to 2340, and the 200 left over is
    // split, which puts the top at 100. An empty safe area counts as the whole screen.
    const Case cases[] = {
        {"phone", {540, 960}, {}, 1920, 0, 1920},
        {"wide window", {1600, 900}, {}, 1440, 0, 1440},
        {"narrower than the narrowest", {540, 1270}, {}, 2540, 100, 2340},
        {"notch", {540, 960}, {0, 40, 540, 920}, 1920, 80, 1840},
        {"bar at the bottom", {540, 960}, {0, 0, 540, 920}, 1920, 0, 1840},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CanvasSafeAreaFitter fitter;
        fitter.setProperty("widestReferenceResolution", QSizeF(1080, 1440));
        fitter.setProperty("narrowestReferenceResolution", QSizeF(1080, 2340));
        fitter.setProperty("safeArea", c.safeArea);
        fitter.setProperty("screenSize", c.screen);
        EXPECT_NEAR(fitter.referenceResolution().height(), c.referenceHeight, 1e-6);
        EXPECT_NEAR(fitter.y(), c.top, 1e-6);
        EXPECT_NEAR(fitter.height(), c.height, 1e-6);
    }
}

class SplashTest : public AppTest
{
protected:
    /// The seconds until the splash lets the main scene in. A video needs real time to go by as well.
    double Run(const QByteArray& qml, bool inRealTime)
    {
        auto* splash = MakeItem<Splash>(qml);
        const QSignalSpy finished(splash, &Splash::OnFinished);
        // With game time standing still, only a splash that runs on the real clock can finish.
        Engine::Current().scheduler().setTimeScale(0);
        splash->Start();
        app.StepUntil(
            [&] {
                // Playback needs real time and a running event loop, and qWait gives it both
                // between two simulated steps.
                if (inRealTime)
                    QTest::qWait(17);
                return !finished.isEmpty();
            },
            20);
        delete splash;
        return app.time();
    }
};

TEST_F(SplashTest, LogosFollowEachOtherOnTheRealClock)
{
    // 1 + 2 + 1 for the first logo and 1 for the second, which sets no fades and gets no time for
    // them.
    EXPECT_NEAR(Run("SplashScreen { SplashLogo { fadeInDuration: 1; stayDuration: 2; fadeOutDuration: 1 } "
                    "SplashLogo { stayDuration: 1 } }",
                    false),
                5, 0.1);
}

TEST_F(SplashTest, TheAppsOwnTakesAtMostTwoSeconds)
{
    EXPECT_LE(Run("SplashLayout {}", false), 2);
}

// Without a graphics card or sound device the media back end warns, and plays all the same.
TEST_F(SplashTest, AVideoPlaysToItsEnd)
{
    const CaughtWarnings fromTheBackEnd;
    EXPECT_GT(Run("VideoSplashLayout { source: \"file://" ZINTARI_SOURCE_DIR
                  "/tests/framework/one-second.avi\" }",
                  true),
              0.6);
}

TEST_F(SplashTest, AMissingVideoIsGivenUpOn)
{
    const CaughtWarnings fromTheBackEnd;
    EXPECT_LE(Run("VideoSplashLayout { source: \"file:///no/such/video.avi\" }", true), 1.9);
}

} // namespace

} // namespace zintari
