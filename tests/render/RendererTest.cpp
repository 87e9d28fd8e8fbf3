#include "Engine/Render/DrawList.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Shader.h"
#include "Engine/Render/Texture.h"
#include "tests/render/GlContext.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

using namespace engine;

namespace {

constexpr int kSide = 64;

std::array<QuadVertex, 4> quad(Rect rect, Rgba color = {}) {
    return {{{{rect.minX(), rect.minY()}, 0, 1, color},
             {{rect.maxX(), rect.minY()}, 1, 1, color},
             {{rect.minX(), rect.maxY()}, 0, 0, color},
             {{rect.maxX(), rect.maxY()}, 1, 0, color}}};
}

Texture* solid(Rgba premultiplied, uint32_t width = 2, uint32_t height = 2) {
    std::vector<uint8_t> pixels;
    for (uint32_t i = 0; i < width * height; ++i) {
        pixels.insert(pixels.end(), {premultiplied.r, premultiplied.g, premultiplied.b, premultiplied.a});
    }
    return Texture::create(width, height, std::move(pixels));
}

class RendererTest : public testing::Test {
protected:
    void SetUp() override {
        if (!context) {
            GTEST_SKIP() << "no GL ES 2 context here";
        }
        ASSERT_TRUE(renderer.init());
        renderer.setViewport({kSide, kSide}, {kSide, kSide});
    }
    void TearDown() override { drainAutoreleasePool(); }

    /// The pixel at a point, counted from the lower left.
    Rgba at(int x, int y) const {
        const std::vector<uint8_t> pixel = renderer.readPixels(x, y, 1, 1);
        return {pixel[0], pixel[1], pixel[2], pixel[3]};
    }

    GlContext context{kSide, kSide};
    Renderer renderer;
    DrawList list;
};

void expectNear(Rgba actual, Rgba expected) {
    EXPECT_NEAR(actual.r, expected.r, 2);
    EXPECT_NEAR(actual.g, expected.g, 2);
    EXPECT_NEAR(actual.b, expected.b, 2);
}

TEST_F(RendererTest, BlendsPremultipliedPicturesAndTintsThemByVertexColour) {
    list.addQuad(quad({0, 0, kSide, kSide}), nullptr, BlendMode::Premultiplied);
    // Half-transparent red over white gives pink: 128 + 255 * (1 - 128/255) in red, 127 in the others.
    list.addQuad(quad({0, 0, kSide / 2, kSide}), solid({128, 0, 0, 128}), BlendMode::Premultiplied);
    // A half-opacity green tint on an opaque white picture: green at half strength over white.
    list.addQuad(quad({kSide / 2, 0, kSide / 2, kSide}, {0, 255, 0, 128}), solid({255, 255, 255, 255}),
                 BlendMode::Premultiplied);
    renderer.render(list);

    expectNear(at(10, 10), {255, 127, 127, 255});
    expectNear(at(50, 10), {127, 255, 127, 255});
}

TEST_F(RendererTest, ScissorsNestAndKeepToTheirParent) {
    list.pushScissor({0, 0, 32, 64});
    list.addQuad(quad({0, 0, kSide, kSide}, {0, 0, 255, 255}), nullptr, BlendMode::Alpha);
    list.pushScissor({16, 0, 48, 32});
    list.addQuad(quad({0, 0, kSide, kSide}, {255, 0, 0, 255}), nullptr, BlendMode::Premultiplied);
    list.popScissor();
    list.popScissor();
    list.addQuad(quad({0, 0, 1, 1}, {0, 255, 0, 255}), nullptr, BlendMode::Premultiplied);
    renderer.render(list);

    // The inner scissor is cut to x 16..32 and y 0..32; the last quad is drawn without any scissor.
    expectNear(at(20, 10), {255, 0, 0, 255});
    expectNear(at(40, 10), {0, 0, 0, 255});
    expectNear(at(5, 10), {0, 0, 255, 255});
    expectNear(at(20, 50), {0, 0, 255, 255});
    expectNear(at(0, 0), {0, 255, 0, 255});
}

TEST_F(RendererTest, StencilClipsKeepInsideOrOutsideAndSiblingsStartClean) {
    const auto clip = [&](Rect mask, bool inverted, Rgba color) {
        list.beginStencilMask();
        list.addQuad(quad(mask), nullptr, BlendMode::Premultiplied);
        list.endStencilMask(inverted);
        list.addQuad(quad({0, 0, kSide, kSide}, color), nullptr, BlendMode::Premultiplied);
        list.popStencil();
    };
    clip({0, 0, 16, 16}, false, {255, 0, 0, 255});
    // A second clip of the same depth must not see the first one's mark.
    clip({48, 48, 16, 16}, true, {0, 255, 0, 255});
    renderer.render(list);

    expectNear(at(8, 8), {0, 255, 0, 255});
    expectNear(at(30, 30), {0, 255, 0, 255});
    expectNear(at(56, 56), {0, 0, 0, 255});
}

TEST_F(RendererTest, JoinsNeighbouringQuadsThatShareTextureAndBlending) {
    // Half clear, so that none hides those drawn before it.
    Retained<Texture> first = solid({128, 0, 0, 128});
    Retained<Texture> second = solid({0, 128, 0, 128});
    for (int i = 0; i < 100; ++i) {
        list.addQuad(quad({0, 0, 4, 4}), first, BlendMode::Premultiplied);
    }
    list.addQuad(quad({0, 0, 4, 4}), second, BlendMode::Premultiplied);
    list.addQuad(quad({0, 0, 4, 4}), first, BlendMode::Additive);
    list.addQuad(quad({0, 0, 4, 4}), first, BlendMode::Additive, Shader::grey());
    renderer.render(list);

    EXPECT_EQ(renderer.lastFrame().drawCalls, 4u);
    EXPECT_EQ(renderer.lastFrame().quads, 103u);
}

TEST_F(RendererTest, QuadsThatShareNoPixelJoinAcrossOthersAndThoseOffTheScreenAreLeftOut) {
    Retained<Texture> red = solid({255, 0, 0, 255});
    Retained<Texture> green = solid({0, 255, 0, 255});
    // Red and green side by side in four columns, then a red quad across the second column: it overlaps a green quad
    // drawn before it, so it must stay after that one, and shows red.
    for (int column = 0; column < 4; ++column) {
        const auto x = static_cast<float>(column * 16);
        list.addQuad(quad({x, 0, 8, 8}), red, BlendMode::Premultiplied);
        list.addQuad(quad({x + 8, 0, 8, 8}), green, BlendMode::Premultiplied);
        // Off the screen, or wholly clear, in the other texture: it draws nothing and parts nothing.
        list.addQuad(quad({-20, 0, 8, 8}), column % 2 ? red : green, BlendMode::Premultiplied);
        list.addQuad(quad({x, 0, 16, 8}, {255, 255, 255, 0}), column % 2 ? green : red, BlendMode::Premultiplied);
    }
    list.addQuad(quad({20, 0, 8, 8}), red, BlendMode::Premultiplied);
    // A scissor closes the batches before it: the last red quad cannot join the first ones across it.
    list.pushScissor({0, 0, kSide, kSide});
    list.popScissor();
    list.addQuad(quad({0, 40, 8, 8}), red, BlendMode::Premultiplied);
    renderer.render(list);

    EXPECT_EQ(renderer.lastFrame().drawCalls, 4u);
    EXPECT_EQ(renderer.lastFrame().quads, 10u);
    expectNear(at(4, 4), {255, 0, 0, 255});
    expectNear(at(12, 4), {0, 255, 0, 255});
    expectNear(at(26, 4), {255, 0, 0, 255});
    expectNear(at(30, 4), {0, 255, 0, 255});
    expectNear(at(60, 4), {0, 255, 0, 255});
    expectNear(at(4, 44), {255, 0, 0, 255});
}

TEST_F(RendererTest, OpaquePicturesAtFullOpacityCoverWhatLiesBelowAsWhenBlended) {
    // Opaque red drawn without blending, half-opaque and faded red blended, over green; then an opaque quad turned
    // half clear by its colour, which must still blend.
    Retained<Texture> red = solid({255, 0, 0, 255});
    Retained<Texture> halfRed = solid({128, 0, 0, 128});
    list.addQuad(quad({0, 0, kSide, kSide}), solid({0, 255, 0, 255}), BlendMode::Premultiplied);
    list.addQuad(quad({0, 0, 16, 16}), red, BlendMode::Premultiplied);
    list.addQuad(quad({16, 0, 16, 16}), halfRed, BlendMode::Premultiplied);
    list.addQuad(quad({32, 0, 16, 16}, {255, 255, 255, 128}), red, BlendMode::Premultiplied);
    list.addQuad(quad({48, 0, 16, 16}), red, BlendMode::Alpha);
    renderer.render(list);

    expectNear(at(8, 8), {255, 0, 0, 255});
    expectNear(at(24, 8), {128, 127, 0, 255});
    expectNear(at(40, 8), {128, 127, 0, 255});
    expectNear(at(56, 8), {255, 0, 0, 255});
    expectNear(at(8, 40), {0, 255, 0, 255});
}

TEST_F(RendererTest, QuadsWhollyUnderAnOpaqueQuadDrawnLaterAreLeftOut) {
    Retained<Texture> green = solid({0, 255, 0, 255});
    Retained<Texture> red = solid({255, 0, 0, 255});
    Retained<Texture> halfRed = solid({128, 0, 0, 128});
    const auto corner = [](float x, float y) { return QuadVertex{{x, y}, 0, 0, {}}; };
    struct Case {
        const char* cover;
        std::function<void(DrawList&)> draw;
        uint32_t quads;
    };
    const Case cases[] = {
        {"opaque, over it all",
         [&](DrawList& l) {
             l.addQuad(quad({8, 8, 32, 32}), red, BlendMode::Premultiplied);
         },
         1},
        {"opaque, its own size",
         [&](DrawList& l) {
             l.addQuad(quad({16, 16, 16, 16}), red, BlendMode::Alpha);
         },
         1},
        {"opaque colour",
         [&](DrawList& l) {
             l.addQuad(quad({0, 0, 64, 64}, {255, 0, 0, 255}), nullptr, BlendMode::Premultiplied);
         },
         1},
        {"half clear",
         [&](DrawList& l) {
             l.addQuad(quad({8, 8, 32, 32}), halfRed, BlendMode::Premultiplied);
         },
         2},
        {"faded",
         [&](DrawList& l) {
             l.addQuad(quad({8, 8, 32, 32}, {255, 255, 255, 254}), red, BlendMode::Premultiplied);
         },
         2},
        {"additive",
         [&](DrawList& l) {
             l.addQuad(quad({8, 8, 32, 32}), red, BlendMode::Additive);
         },
         2},
        {"own shader",
         [&](DrawList& l) {
             l.addQuad(quad({8, 8, 32, 32}), red, BlendMode::Premultiplied, Shader::grey());
         },
         2},
        {"over most of it",
         [&](DrawList& l) {
             l.addQuad(quad({16, 16, 16, 15}), red, BlendMode::Premultiplied);
         },
         2},
        // Turned an eighth: its bounds hold the green quad, its corners do not.
        {"turned",
         [&](DrawList& l) {
             l.addQuad({corner(24, 0), corner(48, 24), corner(0, 24), corner(24, 48)}, red, BlendMode::Premultiplied);
         },
         2},
        {"in a scissor",
         [&](DrawList& l) {
             l.pushScissor({0, 0, 64, 64});
             l.addQuad(quad({8, 8, 32, 32}), red, BlendMode::Premultiplied);
             l.popScissor();
         },
         2},
        {"in a stencil clip",
         [&](DrawList& l) {
             l.beginStencilMask();
             l.addQuad(quad({0, 0, 64, 64}), nullptr, BlendMode::Premultiplied);
             l.endStencilMask();
             l.addQuad(quad({8, 8, 32, 32}), red, BlendMode::Premultiplied);
             l.popStencil();
         },
         3},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.cover);
        list.clear();
        list.addQuad(quad({16, 16, 16, 16}), green, BlendMode::Premultiplied);
        test.draw(list);
        renderer.render(list);
        EXPECT_EQ(renderer.lastFrame().quads, test.quads);
        if (test.quads == 1) {
            expectNear(at(20, 20), {255, 0, 0, 255});
            expectNear(at(31, 31), {255, 0, 0, 255});
        }
    }
}

TEST_F(RendererTest, CountsThePixelsItsDrawsCoverInsideTheScreenAndTheScissor) {
    // Whole, half off the screen's right edge, wholly off it, and a triangle.
    list.addQuad(quad({0, 0, 16, 8}), nullptr, BlendMode::Premultiplied);
    list.addQuad(quad({kSide - 8, 0, 16, 16}), nullptr, BlendMode::Premultiplied);
    list.addQuad(quad({-40, 0, 20, 20}), nullptr, BlendMode::Premultiplied);
    const auto corner = [](float x, float y) { return QuadVertex{{x, y}, 0, 0, {}}; };
    list.addShape(DrawList::Kind::Polygon, {corner(0, 0), corner(10, 0), corner(0, 10)}, BlendMode::Premultiplied);
    // A square turned an eighth, its centre on the left edge: half of its 128 pixels are on the screen.
    list.addQuad({corner(0, 24), corner(8, 32), corner(-8, 32), corner(0, 40)}, nullptr, BlendMode::Premultiplied);
    // The scissor keeps a quarter of the screen.
    list.pushScissor({0, 0, kSide / 2, kSide / 2});
    list.addQuad(quad({0, 0, kSide, kSide}), nullptr, BlendMode::Premultiplied);
    list.popScissor();
    renderer.render(list);
    EXPECT_DOUBLE_EQ(renderer.lastFrame().pixels, 16 * 8 + 8 * 16 + 50 + 64 + kSide * kSide / 4);

    // Twice the pixels per point count four times the pixels.
    renderer.setViewport({kSide / 2, kSide / 2}, {kSide, kSide});
    list.clear();
    list.addQuad(quad({0, 0, 4, 4}), nullptr, BlendMode::Premultiplied);
    renderer.render(list);
    EXPECT_DOUBLE_EQ(renderer.lastFrame().pixels, 64);
}

TEST_F(RendererTest, PicturesComeBackAfterTheContextWasLost) {
    Retained<Texture> picture = solid({0, 0, 255, 255});
    list.addQuad(quad({0, 0, kSide, kSide}), picture, BlendMode::Premultiplied, Shader::grey());
    list.addQuad(quad({0, 0, kSide / 2, kSide}), picture, BlendMode::Premultiplied);
    renderer.render(list);
    const Rgba before = at(10, 10);
    const Rgba greyBefore = at(50, 10);

    context.recreate();
    renderer.contextLost();
    ASSERT_TRUE(renderer.init());
    renderer.render(list);

    expectNear(before, {0, 0, 255, 255});
    expectNear(at(10, 10), before);
    // Blue's luminance: 0.114 * 255.
    expectNear(greyBefore, {29, 29, 29, 255});
    expectNear(at(50, 10), greyBefore);
}

TEST_F(RendererTest, DrawsIntoATextureAndReadsItBack) {
    Retained<Texture> target = Texture::create(8, 4, std::vector<uint8_t>(8 * 4 * 4));
    DrawList into;
    into.addQuad(quad({0, 2, 8, 2}, {255, 255, 0, 255}), nullptr, BlendMode::Premultiplied);
    ASSERT_TRUE(renderer.renderToTexture(into, *target));

    // The top two rows are yellow, the bottom two stay clear; rows are stored top first.
    const auto pixel = [&](uint32_t x, uint32_t row) { return &target->pixels()[(row * 8 + x) * 4]; };
    EXPECT_EQ(pixel(3, 0)[0], 255);
    EXPECT_EQ(pixel(3, 0)[2], 0);
    EXPECT_EQ(pixel(3, 3)[3], 0);
    EXPECT_EQ(target->revision(), 2u);
}

} // namespace
