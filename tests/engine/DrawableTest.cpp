/*
 * Puts drawable nodes on a stage, runs frames and reads the resulting draw list, so geometry,
 * colours and command order can be checked without a renderer. Small helpers turn the last frame
 * into quads, command kinds or one bounding rectangle. A change to a node shows in the list only
 * after another frame. Tests that load files point the shared FileUtils to a temporary folder of
 * their own, which has to live as long as anything is still to be loaded from it.
 */
#include "Engine/Actions/Animate.h"
#include "Engine/Core/FileUtils.h"
#include "Engine/Render/Shader.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/Animation.h"
#include "Engine/Scene/ClippingNode.h"
#include "Engine/Scene/DrawNode.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Scene/ParticleSystem.h"
#include "Engine/Scene/ProgressTimer.h"
#include "Engine/Scene/RenderTexture.h"
#include "Engine/Scene/Scale9Sprite.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Scene/SpriteFrame.h"
#include "Engine/Scene/SpriteFrameCache.h"
#include "Engine/Scene/TextureCache.h"
#include "Engine/Services/Image.h"
#include "tests/engine/Stage.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/Folders.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using Kind = DrawList::Kind;

namespace {

Texture* blankTexture(uint32_t width, uint32_t height) {
    // Four bytes of 255 for each pixel, so tints come out unchanged. The width is widened first so
    // that the product is not worked out in 32 bits.
    return Texture::create(width, height, std::vector<uint8_t>(size_t{width} * height * 4, 255), "blank");
}

/// The quads of the last frame, as corners and texture coordinates.
std::vector<std::array<QuadVertex, 4>> frameQuads() {
    const DrawList& list = Director::sharedDirector()->frameDrawList();
    std::vector<std::array<QuadVertex, 4>> quads;
    for (const DrawList::Command& command : list.commands()) {
        if (command.kind == Kind::Quad) {
            const auto* first = &list.vertices()[command.firstVertex];
            // Copied out, because the next frame changes the list. The corners come in the order
            // bottom left, bottom right, top left, top right, and the tests index them that way.
            quads.push_back({first[0], first[1], first[2], first[3]});
        }
    }
    return quads;
}

std::vector<Kind> frameKinds() {
    std::vector<Kind> kinds;
    for (const DrawList::Command& command : Director::sharedDirector()->frameDrawList().commands()) {
        kinds.push_back(command.kind);
    }
    return kinds;
}

/// Draws one node alone at the scene's lower left and gives the quads of the frame.
std::vector<std::array<QuadVertex, 4>> drawn(Stage& stage, Node* node) {
    // Whatever was shown before leaves the scene, so a node from an earlier call should be used
    // again only if the test holds it.
    stage.scene->removeAllChildren();
    // With the anchor at its lower left corner the node starts at (0, 0), and the bounds of the
    // quads read as the node's own coordinates.
    node->setAnchorPoint({});
    stage.scene->addChild(node);
    Stage::frames(1);
    return frameQuads();
}

Rect boundsOf(const std::vector<std::array<QuadVertex, 4>>& quads) {
    Rect bounds;
    bool first = true;
    for (const auto& quad : quads) {
        for (const QuadVertex& vertex : quad) {
            const Rect point{vertex.position, Size{}};
            // The first corner sets the bounds. Starting from the empty rectangle would always
            // draw the origin into them. With no quads at all the result is a rectangle of zeros.
            if (first) {
                bounds = point;
                first = false;
            }
            const float minX = std::min(bounds.minX(), point.minX());
            const float minY = std::min(bounds.minY(), point.minY());
            const float maxX = std::max(bounds.maxX(), point.maxX());
            const float maxY = std::max(bounds.maxY(), point.maxY());
            bounds = {minX, minY, maxX - minX, maxY - minY};
        }
    }
    // Rounded, so that sums of sines compare with whole numbers.
    const auto round = [](float value) { return std::round(value * 1000) / 1000; };
    // For example 19.99998 becomes 20, so the tests can compare rectangles exactly.
    return {round(bounds.minX()), round(bounds.minY()), round(bounds.size.width), round(bounds.size.height)};
}

// Two parts of 4 by 4 side by side. The first was trimmed from a picture of 8 by 8 and the second
// was not trimmed, so the content size of a sprite tells which of the two it shows.
constexpr std::string_view kSheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>frames</key><dict>
    <key>run_1.png</key><dict>
        <key>frame</key><string>{{0,0},{4,4}}</string><key>offset</key><string>{0,0}</string>
        <key>rotated</key><false/><key>sourceSize</key><string>{8,8}</string>
    </dict>
    <key>run_2.png</key><dict>
        <key>frame</key><string>{{4,0},{4,4}}</string><key>offset</key><string>{0,0}</string>
        <key>rotated</key><false/><key>sourceSize</key><string>{4,4}</string>
    </dict>
</dict><key>metadata</key><dict><key>format</key><integer>2</integer>
<key>textureFileName</key><string>run.png</string></dict></dict></plist>)";

/// An asset folder with a sheet of two frames and its picture.
struct SheetAssets {
    TempFolder folder;
    SheetAssets() {
        FileUtils::sharedInstance()->setAssetRoot(folder.path());
        folder.write("hero/run.plist", kSheet);
        // 8 by 4 pixels, just enough for the two parts named in the sheet. The path matches the
        // picture name in the sheet, taken from the sheet's own folder.
        Image picture(8, 4);
        EXPECT_TRUE(picture.savePng(folder.path() + "/hero/run.png"));
    }
};

} // namespace

TEST(Sprites, TakeTheUntrimmedSizeAndDrawTheTrimmedPartFlippedAndTinted) {
    Stage stage;
    // 6x4 pixels of a 32x16 texture, trimmed from a 10x8 picture, its centre 1 right of the picture's.
    Sprite* sprite =
        Sprite::createWithSpriteFrame(SpriteFrame::create(blankTexture(32, 16), {8, 4, 6, 4}, false, {1, 0}, {10, 8}));
    EXPECT_EQ(sprite->getContentSize(), Size(10, 8));
    sprite->setColor({255, 0, 128});
    sprite->setOpacity(128);
    sprite->setCornerColors({Rgba{}, Rgba{}, Rgba{}, Rgba{0, 255, 255, 255}});
    sprite->setFlipX(true);
    Shader* grey = Shader::grey();
    sprite->setShader(grey);
    const auto quads = drawn(stage, sprite);
    ASSERT_EQ(quads.size(), 1u);
    const auto& quad = quads[0];
    // The trimmed part sits (10 - 6) / 2 + 1 = 3 from the left and (8 - 4) / 2 = 2 from below.
    EXPECT_EQ(boundsOf(quads), Rect(3, 2, 6, 4));
    // Flipped across: the left corners take the right edge of the texture's part.
    EXPECT_FLOAT_EQ(quad[0].u, 14 / 32.0f);
    EXPECT_FLOAT_EQ(quad[1].u, 8 / 32.0f);
    // Texture rows count down from the top, so the bottom corners take the lower edge of the part,
    // 4 + 4 = 8 of 16 rows.
    EXPECT_FLOAT_EQ(quad[0].v, 8 / 16.0f);
    EXPECT_FLOAT_EQ(quad[2].v, 4 / 16.0f);
    // A default corner colour leaves the sprite's tint as it is, and the opacity becomes the
    // alpha.
    EXPECT_EQ(quad[0].color, (Rgba{255, 0, 128, 128}));
    // The corner colour multiplies the tint: its red of 0 wipes out the 255, while blue stays at
    // 128 * 255 / 255 = 128.
    EXPECT_EQ(quad[3].color, (Rgba{0, 0, 128, 128}));
    EXPECT_EQ(Director::sharedDirector()->frameDrawList().commands()[0].shader, grey);

    // A frame that the sheet turned a quarter: the picture's bottom left lies at the stored part's top left.
    Sprite* turned =
        Sprite::createWithSpriteFrame(SpriteFrame::create(blankTexture(32, 16), {0, 0, 4, 8}, true, {}, {4, 8}));
    const auto turnedQuad = drawn(stage, turned)[0];
    EXPECT_EQ(Point(turnedQuad[0].u, turnedQuad[0].v), Point(0, 0));
    // The frame is 4 by 8 upright but lies in the texture as 8 by 4, so the top right corner takes
    // column 8 of 32 and row 4 of 16.
    EXPECT_EQ(Point(turnedQuad[3].u, turnedQuad[3].v), Point(8 / 32.0f, 4 / 16.0f));
}

TEST(Sprites, AMissingImageOrFrameIsLoggedByNameAndGivesAnEmptySprite) {
    Stage stage;
    TempFolder folder;
    FileUtils::sharedInstance()->setAssetRoot(folder.path());
    CapturedLog log;
    Sprite* missing = Sprite::create("ui/nowhere.png");
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(log.contains("ui/nowhere.png"));
    Sprite* noFrame = Sprite::createWithSpriteFrameName("no_frame.png");
    ASSERT_NE(noFrame, nullptr);
    EXPECT_TRUE(log.contains("no_frame.png"));
    // Flipping a sprite without a texture and running an animation without frames must both pass
    // without harm.
    missing->setFlipY(true);
    missing->runAction(Animate::create(Animation::create()));
    EXPECT_TRUE(drawn(stage, missing).empty());
    EXPECT_EQ(missing->getContentSize(), Size(0, 0));
    // A failed load leaves no entry under its name in the cache.
    EXPECT_EQ(TextureCache::sharedTextureCache()->textureForKey("ui/nowhere.png"), nullptr);
}

TEST(Sprites, SheetsCanBeDroppedWhileShownAndLoadedAgain) {
    Stage stage;
    SheetAssets assets;
    SpriteFrameCache* cache = SpriteFrameCache::sharedSpriteFrameCache();
    ASSERT_TRUE(cache->addSpriteFramesWithFile("hero/run.plist"));
    Sprite* hero = Sprite::createWithSpriteFrameName("run_1.png");
    stage.scene->addChild(hero);
    EXPECT_EQ(hero->getContentSize(), Size(8, 8));

    Animation* run = Animation::create();
    run->addSpriteFrameWithName("run_1.png");
    run->addSpriteFrameWithName("run_2.png");
    run->setDelayPerUnit(0.1f);
    AnimationCache::sharedAnimationCache()->addAnimation(run, "run");
    // Two of these steps make one animation frame of 0.1 seconds, so the whole run lasts four
    // steps.
    Director::sharedDirector()->setAnimationInterval(0.05);

    // The cache gives up its frames before the action starts. From here on the sprite and the
    // animation live on the frame objects they hold themselves.
    cache->removeSpriteFramesFromFile("hero/run.plist");
    TextureCache::sharedTextureCache()->removeAllTextures();
    EXPECT_FALSE(cache->hasSpriteFrame("run_1.png"));
    hero->runAction(Animate::create(AnimationCache::sharedAnimationCache()->animationByName("run")));
    Stage::frames(1);
    // Half of the first 0.1 seconds has passed, so the first picture is still up with its
    // untrimmed size.
    EXPECT_EQ(hero->getContentSize(), Size(8, 8));
    Stage::frames(4);
    // The animation keeps its last frame, and the texture lives on in the frames.
    EXPECT_EQ(hero->getContentSize(), Size(4, 4));
    EXPECT_TRUE(hero->isFrameDisplayed(run->getFrames()[1]));
    EXPECT_EQ(frameQuads().size(), 1u);

    ASSERT_TRUE(cache->addSpriteFramesWithFile("hero/run.plist"));
    EXPECT_TRUE(cache->hasSpriteFrame("run_2.png"));
    // The animation holds the frames of the first load, not the new ones of the same names. Once
    // the pool lets go, only the cache has the new ones, and they count as unused.
    drainAutoreleasePool();
    cache->removeUnusedSpriteFrames();
    EXPECT_FALSE(cache->hasSpriteFrame("run_1.png"));
    // Loading must work a second time: the cache may not take the file for already loaded after
    // its frames were dropped.
    ASSERT_TRUE(cache->addSpriteFramesWithFile("hero/run.plist"));
    EXPECT_TRUE(cache->hasSpriteFrame("run_1.png"));
}

TEST(NineSlices, CornersKeepTheirSizeAndTheMiddleStretches) {
    Stage stage;
    // A 30x30 picture whose centre part is the middle 10x10.
    Scale9Sprite* frame = Scale9Sprite::createWithSpriteFrame(
        SpriteFrame::createWithTexture(blankTexture(30, 30), {0, 0, 30, 30}), {10, 10, 10, 10});
    frame->setPreferredSize({100, 50});
    const auto quads = drawn(stage, frame);
    ASSERT_EQ(quads.size(), 9u);
    // From the top row, left to right.
    EXPECT_EQ(boundsOf({quads[0]}), Rect(0, 40, 10, 10));
    // Corners of 10 on each side leave 100 - 20 = 80 across and 50 - 20 = 30 up for the middle.
    EXPECT_EQ(boundsOf({quads[4]}), Rect(10, 10, 80, 30));
    EXPECT_EQ(boundsOf({quads[8]}), Rect(90, 0, 10, 10));
    // The middle part runs from pixel 10 to pixel 20 of the 30, however wide it is drawn.
    EXPECT_FLOAT_EQ(quads[4][0].u, 1 / 3.0f);
    EXPECT_FLOAT_EQ(quads[4][3].u, 2 / 3.0f);
    EXPECT_EQ(boundsOf(quads), Rect(0, 0, 100, 50));

    // Smaller than its corners: they shrink alike, and nothing turns inside out.
    frame->setPreferredSize({10, 10});
    // Two corners need 20 points but only 10 are there, so a middle of 10 - 20 would be negative
    // if the corners kept their size.
    Stage::frames(1);
    EXPECT_EQ(boundsOf(frameQuads()), Rect(0, 0, 10, 10));
}

TEST(ProgressTimers, BarsGrowFromTheirMidpointAndPiesSweepFromTwelve) {
    Stage stage;
    ProgressTimer* bar = ProgressTimer::create(Sprite::createWithTexture(blankTexture(40, 20)));
    bar->setType(ProgressTimer::Type::Bar);
    // A midpoint at the left edge and a change rate along x only make the bar grow to the right at
    // full height: 25 percent of 40 is 10.
    bar->setMidpoint({0, 0.5f});
    bar->setBarChangeRate({1, 0});
    bar->setPercentage(25);
    EXPECT_EQ(boundsOf(drawn(stage, bar)), Rect(0, 0, 10, 20));
    // Below zero counts as nothing to show, and the frame then holds no quad for the bar.
    bar->setPercentage(-5);
    Stage::frames(1);
    EXPECT_TRUE(frameQuads().empty());

    ProgressTimer* pie = ProgressTimer::create(Sprite::createWithTexture(blankTexture(40, 40)));
    pie->setPercentage(25);
    // A quarter clockwise from twelve covers the upper right of the 40 by 40 picture, which starts
    // at its centre (20, 20).
    EXPECT_EQ(boundsOf(drawn(stage, pie)), Rect(20, 20, 20, 20));
    pie->setPercentage(60);
    Stage::frames(1);
    // Past half way: the right half and some of the lower left.
    const Rect sixty = boundsOf(frameQuads());
    EXPECT_EQ(sixty.maxX(), 40);
    // 60 percent is 216 degrees, 36 past the bottom. The edge of the sweep meets the lower border
    // about 20 * tan 36 = 14.5 left of the centre, near x = 5.5.
    EXPECT_LT(sixty.minX(), 20);
    EXPECT_EQ(sixty.minY(), 0);
    pie->setReverseDirection(true);
    pie->setPercentage(25);
    Stage::frames(1);
    // Running the other way, the same quarter lies in the upper left.
    EXPECT_EQ(boundsOf(frameQuads()), Rect(0, 20, 20, 20));

    // Progress-to starts at the shown value and stays within 0 to 100.
    Director::sharedDirector()->setAnimationInterval(0.25);
    // The goal of 150 is cut to 100 before the steps are worked out, so the first quarter of the
    // second adds 75 / 4 = 18.75 and not 125 / 4.
    pie->runAction(ProgressTo::create(1, 150));
    Stage::frames(1);
    EXPECT_FLOAT_EQ(pie->getPercentage(), 25 + 75 / 4.0f);
    Stage::frames(3);
    EXPECT_FLOAT_EQ(pie->getPercentage(), 100);
}

TEST(Particles, GroupedMoveWithTheEmitterFreeStayAndAFinishedSystemRemovesItself) {
    Stage stage;
    Director::sharedDirector()->setAnimationInterval(0.1);
    const auto system = [&](ParticleSystem::PositionType type) {
        ParticleSystem* made = ParticleSystem::create(5);
        // At 0.1 seconds a frame this rate asks for 10 particles, more than the 5 there is room
        // for, so the system is soon full. With no speed and a life of 10 seconds they neither
        // drift nor die during the test.
        made->emissionRate = 100;
        made->speed = 0;
        made->life = 10;
        made->setPositionType(type);
        made->setPosition(100, 100);
        stage.scene->addChild(made);
        return made;
    };
    // Held by the test, because it is taken out of the scene and put back later.
    const Retained<ParticleSystem> grouped = system(ParticleSystem::PositionType::Grouped);
    ParticleSystem* free = system(ParticleSystem::PositionType::Free);
    Stage::frames(3);
    EXPECT_EQ(grouped->getParticleCount(), 5u);
    grouped->setPosition(200, 100);
    free->setPosition(200, 100);
    stage.scene->removeChild(grouped, false);
    Stage::frames(1);
    // Only the free system is in the scene now. Its emitter stands at 200, but the particles stay
    // where they were born.
    EXPECT_EQ(boundsOf(frameQuads()).center(), Point(100, 100));
    stage.scene->removeChild(free, false);
    stage.scene->addChild(grouped);
    Stage::frames(1);
    EXPECT_EQ(boundsOf(frameQuads()).center(), Point(200, 100));

    ParticleSystem* burst = system(ParticleSystem::PositionType::Free);
    // Emission ends after 0.2 seconds and the last particle lives 0.3 more. After three frames the
    // system is inactive but still has particles to show; after eight it is past 0.5 seconds and
    // gone.
    burst->duration = 0.2f;
    burst->life = 0.3f;
    burst->setAutoRemoveOnFinish(true);
    const Weak<Node> watched = burst;
    // Without this the pool could keep the system alive after it leaves the scene, and the weak
    // pointer would not turn null.
    drainAutoreleasePool();
    Stage::frames(3);
    EXPECT_NE(watched.get(), nullptr);
    EXPECT_FALSE(burst->isActive());
    Stage::frames(5);
    EXPECT_EQ(watched.get(), nullptr);

    Texture* spark = blankTexture(2, 2);
    ParticleBatchNode* batch = ParticleBatchNode::create(spark);
    ParticleSystem* inBatch = ParticleSystem::create(3);
    batch->addSystem(inBatch);
    EXPECT_EQ(inBatch->getTexture(), spark);
}

TEST(Clipping, StencilsAndScissorsWrapTheirChildren) {
    Stage stage;
    ClippingNode* clip = ClippingNode::create(Sprite::createWithTexture(blankTexture(4, 4)));
    clip->setAlphaThreshold(0.5f);
    clip->setInverted(true);
    clip->addChild(Sprite::createWithTexture(blankTexture(8, 8)));
    ScissorNode* scissor = ScissorNode::create({50, 20});
    scissor->setPosition(10, 10);
    scissor->setScale(2);
    scissor->addChild(clip);
    stage.scene->addChild(scissor);
    Stage::frames(1);
    // Openings and closings nest: the first quad, between the mask commands, is the stencil, and
    // the second is the child it clips. Both lie inside the scissor.
    EXPECT_THAT(frameKinds(), ElementsAre(Kind::PushScissor, Kind::StencilMaskBegin, Kind::Quad, Kind::StencilMaskEnd,
                                          Kind::Quad, Kind::StencilPop, Kind::PopScissor));
    const auto& commands = Director::sharedDirector()->frameDrawList().commands();
    // The rectangle is in world coordinates: the node's scale of 2 turns 50 by 20 into 100 by 40.
    EXPECT_EQ(commands[0].rect, Rect(10, 10, 100, 40));
    // The threshold travels with the command that begins the mask, and the inversion with the one
    // that ends it.
    EXPECT_FLOAT_EQ(commands[1].alphaThreshold, 0.5f);
    EXPECT_TRUE(commands[3].inverted);
}

TEST(Drawing, RenderTexturesShowTheirPictureAndDrawNodesTheirShapes) {
    Stage stage;
    // A colour layer's corners may differ, for a gradient.
    LayerColor* shade = LayerColor::create({200, 100, 0, 128}, 40, 20);
    // The first two corners keep the layer's colour and the upper two are clear, so the layer
    // fades out upwards.
    shade->setCornerColors({Rgba{}, Rgba{}, Rgba{0, 0, 0, 0}, Rgba{0, 0, 0, 0}});
    const auto quad = drawn(stage, shade);
    ASSERT_EQ(quad.size(), 1u);
    EXPECT_EQ(quad[0][0].color, (Rgba{200, 100, 0, 128}));
    EXPECT_EQ(quad[0][3].color, (Rgba{0, 0, 0, 0}));
    EXPECT_EQ(boundsOf(quad), Rect(0, 0, 40, 20));

    RenderTexture* canvas = RenderTexture::create(16, 8);
    canvas->beginWithClear({255, 0, 0, 255});
    canvas->addNode(Sprite::createWithTexture(blankTexture(4, 4)));
    // With no renderer nothing is drawn, and the picture keeps its pixels.
    EXPECT_FALSE(canvas->end());
    const Image picture = canvas->newImage();
    EXPECT_EQ(picture.width(), 16u);
    EXPECT_EQ(picture.pixelAt(3, 3), (Rgba{0, 0, 0, 0}));
    // The canvas still draws as one quad although nothing was rendered into it.
    EXPECT_EQ(drawn(stage, canvas).size(), 1u);

    DrawNode* shapes = DrawNode::create();
    shapes->drawSegment({0, 0}, {10, 0}, 2, {255, 255, 255, 255});
    // Gives two commands, the filled polygon first and the outline after it, so that the border
    // lies on top.
    shapes->drawRect({0, 0, 4, 4}, {0, 0, 255, 255}, 1, {255, 0, 0, 255});
    shapes->setPosition(5, 5);
    stage.scene->removeAllChildren();
    stage.scene->addChild(shapes);
    Stage::frames(1);
    EXPECT_THAT(frameKinds(), ElementsAre(Kind::Lines, Kind::Polygon, Kind::Lines));
    const DrawList& list = Director::sharedDirector()->frameDrawList();
    // Vertices are stored in world coordinates: the end (10, 0) moves with the node's position to
    // (15, 5).
    EXPECT_EQ(list.vertices()[1].position, Point(15, 5));
    EXPECT_FLOAT_EQ(list.commands()[0].lineWidth, 2);
    // The outline is stored as separate segments: four sides with two ends each make 8.
    EXPECT_EQ(list.commands()[2].vertexCount, 8u);
}
