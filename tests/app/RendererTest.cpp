#include "app/Renderer.h"

#include <gmock/gmock.h>

namespace zintari {

namespace {

struct Case
{
    std::optional<QString> openGlRenderer;
    bool software;
};

class RendererTest : public testing::TestWithParam<Case>
{};

// Names as the OpenGL drivers give them.
INSTANTIATE_TEST_SUITE_P(
    Renderers, RendererTest,
    testing::Values(Case{"llvmpipe (LLVM 15.0.6, 256 bits)", true}, Case{"softpipe", true},
                    Case{"Software Rasterizer", true}, Case{"zink (llvmpipe (LLVM 15.0.6, 256 bits))", true},
                    Case{std::nullopt, true}, Case{"", true},
                    Case{"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
                    Case{"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)",
                         false},
                    Case{"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false}));

TEST_P(RendererTest, TheSoftwareRendererTakesOverFromARasterizerOnTheProcessorOnly)
{
    EXPECT_EQ(PrefersSoftwareRenderer(GetParam().openGlRenderer), GetParam().software)
        << qPrintable(GetParam().openGlRenderer.value_or("no OpenGL"));
}

// Where these tell that OpenGL would run on the processor, its driver is not even loaded: on a
// machine without a graphics card it costs some 50 MB and a good part of the start.
TEST(RendererTest, NoGraphicsCardIsToldWithoutOpenGl)
{
    struct Facts
    {
        GraphicsFacts facts;
        bool toldWithoutOpenGl;
    };
    const Facts cases[] = {
        {{.hasDevice = false, .displayDrawsOnDevice = std::nullopt}, true},
        {{.hasDevice = false, .displayDrawsOnDevice = true}, true},
        // A virtual screen, or a remote desktop's, on a machine that has a card.
        {{.hasDevice = true, .displayDrawsOnDevice = false}, true},
        {{.hasDevice = true, .displayDrawsOnDevice = true}, false},
        // Wayland: the compositor's clients draw on the card themselves.
        {{.hasDevice = true, .displayDrawsOnDevice = std::nullopt}, false},
    };
    for (const auto& [facts, toldWithoutOpenGl] : cases) {
        EXPECT_EQ(WhyNoGraphicsCard(facts).has_value(), toldWithoutOpenGl)
            << facts.hasDevice << ' ' << facts.displayDrawsOnDevice.value_or(-1);
    }
}

} // namespace

} // namespace zintari
