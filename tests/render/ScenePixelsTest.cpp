/*
 * Draws small node trees through a real Renderer into a 64x64 GL window and checks single pixels
 * read back from it. `painted` and `solid` make the textures, `draw` visits a node into a fresh
 * draw list and renders that over black, and `expectAt` compares one pixel. The viewport gives
 * points and pixels the same size, so a node's scene coordinates are also the pixel coordinates
 * checked. The last test draws off screen instead, and for that the renderer must first be
 * registered with the shared Director.
 */
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/ClippingNode.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/ProgressTimer.h"
#include "Engine/Scene/RenderTexture.h"
#include "Engine/Scene/Scale9Sprite.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Scene/SpriteFrame.h"
#include "tests/render/GlContext.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;

namespace {

constexpr int kSide = 64;
constexpr Rgba kOpaqueRed{255, 0, 0, 255};
constexpr Rgba kOpaqueGreen{0, 255, 0, 255};
constexpr Rgba kOpaqueBlue{0, 0, 255, 255};
// Opaque black, the colour `draw` clears to: a pixel that still has it was not drawn on.
constexpr Rgba kClear{0, 0, 0, 255};

/// A picture painted pixel by pixel, x right and y down from the top-left.
Texture* painted(uint32_t width, uint32_t height, const std::function<Rgba(uint32_t x, uint32_t y)>& paint) {
    std::vector<uint8_t> pixels;
    for (uint32_t y = 0; y < height; ++y) {
        for (uint32_t x = 0; x < width; ++x) {
            const Rgba color = paint(x, y);
            pixels.insert(pixels.end(), {color.r, color.g, color.b, color.a});
        }
    }
    Texture* texture = Texture::create(width, height, std::move(pixels), "painted");
    // Asked for without smoothing, so that colours stay apart when a few texels are blown up 8 or
    // 16 times; checks close to a seam would otherwise meet mixed colours.
    texture->setAntiAliased(false);
    return texture;
}

// With the usual side of 4, a scale of 16 fills the 64-pixel window and a scale of 4 covers 16
// pixels.
Texture* solid(Rgba color, uint32_t side = 4) {
    return painted(side, side, [color](uint32_t, uint32_t) { return color; });
}

/// Nodes drawn through the real renderer and read back, with the lower left pixel at (0, 0).
class ScenePixels : public testing::Test {
protected:
    void SetUp() override {
        if (!context) {
            GTEST_SKIP() << "no GL ES 2 context here";
        }
        ASSERT_TRUE(renderer.init());
        renderer.setViewport({kSide, kSide}, {kSide, kSide});
    }
    void TearDown() override {
        // The director outlives this fixture and its renderer, so it must let go of the pointer
        // first. The pool is drained here, while the GL context still exists, because members are
        // destroyed only after TearDown.
        Director::sharedDirector()->setRenderer(nullptr);
        drainAutoreleasePool();
    }

    void draw(Node* node) {
        // A new list for each call, so a second draw of the same node shows only its changed
        // state.
        DrawList list;
        node->visit(list, Transform{}, false);
        renderer.render(list, kClear);
    }
    Rgba at(int x, int y) const {
        const std::vector<uint8_t> pixel = renderer.readPixels(x, y, 1, 1);
        return {pixel[0], pixel[1], pixel[2], pixel[3]};
    }
    void expectAt(int x, int y, Rgba expected) const {
        const Rgba actual = at(x, y);
        // Two steps of rounding are allowed in each colour channel, and alpha is not compared. The
        // casts to int print the bytes as numbers instead of characters.
        EXPECT_TRUE(std::abs(actual.r - expected.r) <= 2 && std::abs(actual.g - expected.g) <= 2 &&
                    std::abs(actual.b - expected.b) <= 2)
            << "at " << x << "," << y << ": " << int(actual.r) << " " << int(actual.g) << " " << int(actual.b);
    }

    // Declared before the renderer, so it is built first and destroyed last, and the renderer
    // lives wholly within the context's life.
    GlContext context{kSide, kSide};
    Renderer renderer;
};

} // namespace

TEST_F(ScenePixels, SpritesShowTheirPictureUprightFlippedAndFromATurnedFrame) {
    // Red on top, blue below.
    Texture* picture = painted(8, 8, [](uint32_t, uint32_t y) { return y < 4 ? kOpaqueRed : kOpaqueBlue; });
    Sprite* sprite = Sprite::createWithTexture(picture);
    sprite->setAnchorPoint({});
    // Eight texels at scale 8 fill the window: picture rows 0 to 3 become y 32 to 64, which puts
    // red at y 60.
    sprite->setScale(8);
    draw(sprite);
    expectAt(32, 60, kOpaqueRed);
    expectAt(32, 4, kOpaqueBlue);
    sprite->setFlipY(true);
    draw(sprite);
    expectAt(32, 60, kOpaqueBlue);

    // The sheet stored an upright picture (red on top) turned a quarter clockwise: red now on the right.
    Texture* turned = painted(8, 8, [](uint32_t x, uint32_t) { return x >= 4 ? kOpaqueRed : kOpaqueBlue; });
    // The `true` marks the frame as stored turned. Turning it back a quarter counterclockwise
    // brings the right-hand red columns to the top.
    Sprite* fromSheet = Sprite::createWithSpriteFrame(SpriteFrame::create(turned, {0, 0, 8, 8}, true, {}, {8, 8}));
    fromSheet->setAnchorPoint({});
    fromSheet->setScale(8);
    draw(fromSheet);
    expectAt(32, 60, kOpaqueRed);
    expectAt(32, 4, kOpaqueBlue);
}

TEST_F(ScenePixels, NineSlicesKeepTheirCornersAndStretchTheMiddle) {
    // A 12x12 picture: 4-pixel red corners, green edges, a blue middle.
    Texture* picture = painted(12, 12, [](uint32_t x, uint32_t y) {
        const bool edgeX = x < 4 || x >= 8;
        const bool edgeY = y < 4 || y >= 8;
        return edgeX && edgeY ? kOpaqueRed : (edgeX || edgeY ? kOpaqueGreen : kOpaqueBlue);
    });
    Scale9Sprite* frame =
        Scale9Sprite::createWithSpriteFrame(SpriteFrame::createWithTexture(picture, {0, 0, 12, 12}), {4, 4, 4, 4});
    frame->setAnchorPoint({});
    // The 4-pixel borders keep their size, so the middle grows to x 4..60 and y 4..36. That makes
    // (59, 20) still blue, (62, 2) a red corner and (32, 50) lie above the node.
    frame->setPreferredSize({64, 40});
    draw(frame);
    expectAt(1, 1, kOpaqueRed);
    expectAt(3, 38, kOpaqueRed);
    expectAt(62, 2, kOpaqueRed);
    expectAt(5, 2, kOpaqueGreen);
    expectAt(32, 2, kOpaqueGreen);
    expectAt(2, 20, kOpaqueGreen);
    expectAt(32, 20, kOpaqueBlue);
    expectAt(59, 20, kOpaqueBlue);
    expectAt(32, 50, kClear);
}

TEST_F(ScenePixels, BarsAndPiesShowTheirShareOfThePicture) {
    ProgressTimer* bar = ProgressTimer::create(Sprite::createWithTexture(solid(kOpaqueGreen)));
    bar->setScale(16);
    bar->setAnchorPoint({});
    bar->setType(ProgressTimer::Type::Bar);
    // With the midpoint at the left and change only along x, the bar grows rightwards; half of 64
    // ends at x 32, between the checks at 30 and 34.
    bar->setMidpoint({0, 0});
    bar->setBarChangeRate({1, 0});
    bar->setPercentage(50);
    draw(bar);
    expectAt(10, 32, kOpaqueGreen);
    expectAt(30, 32, kOpaqueGreen);
    expectAt(34, 32, kClear);

    ProgressTimer* pie = ProgressTimer::create(Sprite::createWithTexture(solid(kOpaqueRed)));
    pie->setScale(16);
    pie->setAnchorPoint({});
    // No type is set, so this checks the default one: the pie fills clockwise from the top. A
    // quarter is the upper right, and three quarters leave only the upper left empty.
    pie->setPercentage(25);
    draw(pie);
    expectAt(48, 48, kOpaqueRed);
    expectAt(16, 48, kClear);
    expectAt(48, 16, kClear);
    expectAt(16, 16, kClear);
    pie->setPercentage(75);
    draw(pie);
    expectAt(48, 16, kOpaqueRed);
    expectAt(16, 16, kOpaqueRed);
    expectAt(16, 48, kClear);
}

TEST_F(ScenePixels, StencilsKeepChildrenInsideOrOutside) {
    Sprite* hole = Sprite::createWithTexture(solid(kOpaqueBlue));
    hole->setAnchorPoint({});
    hole->setScale(4); // the lower left 16x16
    // The hole only marks the stencil: its own blue must not show, so (8, 8) is expected in the
    // child's green.
    ClippingNode* clip = ClippingNode::create(hole);
    Sprite* fill = Sprite::createWithTexture(solid(kOpaqueGreen));
    fill->setAnchorPoint({});
    fill->setScale(16);
    clip->addChild(fill);
    draw(clip);
    expectAt(8, 8, kOpaqueGreen);
    expectAt(40, 40, kClear);
    clip->setInverted(true);
    draw(clip);
    expectAt(8, 8, kClear);
    expectAt(40, 40, kOpaqueGreen);
}

TEST_F(ScenePixels, RenderTexturesReadTheirPictureBackThroughTheRenderer) {
    // The canvas is never handed a renderer, so it depends on the one registered here.
    Director::sharedDirector()->setRenderer(&renderer);
    RenderTexture* canvas = RenderTexture::create(16, 16);
    Sprite* dot = Sprite::createWithTexture(solid(kOpaqueRed));
    dot->setAnchorPoint({});
    canvas->beginWithClear({0, 0, 255, 255});
    // Nodes go in between beginWithClear and end, and the picture is read only after end has
    // succeeded.
    canvas->addNode(dot);
    ASSERT_TRUE(canvas->end());
    const Image image = canvas->newImage();
    // Rows from the top: the dot lies in the lower left 4x4.
    EXPECT_EQ(image.pixelAt(1, 14), kOpaqueRed);
    // Row 2 is near the top, outside the dot's rows 12 to 15, so the clear colour shows.
    EXPECT_EQ(image.pixelAt(10, 2), kOpaqueBlue);
}
