#include "platform/desktop/GraphicsCard.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

namespace zintari {

namespace {

// The offscreen platform, on which the app may be started too, offers the X11 interface without a
// connection to an X server: there is then no server to ask whether it draws on the card.
TEST(GraphicsCardTest, ReadsTheFactsOnAPlatformWithoutAnXServer)
{
    ASSERT_EQ(qGuiApp->platformName(), "offscreen");
    EXPECT_FALSE(ReadGraphicsFacts().displayDrawsOnDevice.has_value());
}

} // namespace

} // namespace zintari
