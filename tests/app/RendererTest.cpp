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

} // namespace

} // namespace zintari
