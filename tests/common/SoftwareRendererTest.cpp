// Which renderer paints: a few drawing paths are only for one that paints on the processor.
#include "SoftwareRenderer.hpp"

#include <SFML/Graphics/RenderTexture.hpp>
#include <gtest/gtest.h>

#include <stdexcept>

using namespace kit;

namespace {

TEST(KitSoftwareRenderer, TheRenderersThatPaintOnTheProcessorAreKnownByName) {
    const struct {
        const char* renderer;
        bool onTheProcessor;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Apple Software Renderer", true},
        {"GDI Generic", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"virgl (Mesa Intel(R) Iris(R) Xe Graphics)", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SoftwareRenderer::isNamed(c.renderer), c.onTheProcessor) << c.renderer;
    EXPECT_FALSE(SoftwareRenderer::isNamed(nullptr));
}

// The test display is Xvfb's, whose GL is Mesa's software renderer: a test can still have
// either answer, and the renderer's own once it stops pretending.
TEST(KitSoftwareRenderer, ATestSetsTheAnswerUntilItStopsPretending) {
    sf::RenderTexture target;
    if (!target.create(16, 16))
        throw std::runtime_error("no off-screen texture: is a display running?");
    sf::RenderTexture another;
    if (!another.create(16, 16))
        throw std::runtime_error("no off-screen texture: is a display running?");
    EXPECT_TRUE(SoftwareRenderer::drawsInto(target));
    SoftwareRenderer::pretend(false);
    EXPECT_FALSE(SoftwareRenderer::drawsInto(target));
    EXPECT_FALSE(SoftwareRenderer::drawsInto(another));
    SoftwareRenderer::pretend(true);
    EXPECT_TRUE(SoftwareRenderer::drawsInto(target));
    SoftwareRenderer::stopPretending();
    EXPECT_TRUE(SoftwareRenderer::drawsInto(another));
    EXPECT_TRUE(SoftwareRenderer::drawsInto(target));
}

} // namespace
