/*
 * Replaces the global operator new and delete with versions over malloc and free that can count,
 * then checks that frames of a busy scene request no memory through them. Counting happens only
 * while a flag is up, so the test builds its scene, lets it settle, and raises the flag just
 * around the frames it measures.
 */
#include "Engine/Actions/Animate.h"
#include "Engine/Actions/Composite.h"
#include "Engine/Actions/Interval.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/ParticleSystem.h"
#include "Engine/Scene/ProgressTimer.h"
#include "Engine/Scene/Sprite.h"
#include "tests/engine/Stage.h"

#include <gmock/gmock.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> g_counting = false;
std::atomic<size_t> g_allocations = 0;

void* allocate(size_t size) {
    if (g_counting) {
        ++g_allocations;
    }
    // malloc may answer null for zero bytes, which would look like a failure here, while operator
    // new owes its caller a real address. A request for 0 therefore asks for 1.
    if (void* memory = std::malloc(size ? size : 1)) {
        return memory;
    }
    throw std::bad_alloc();
}

} // namespace

// Every allocation of this test program passes through here.
void* operator new(size_t size) {
    return allocate(size);
}
void* operator new[](size_t size) {
    return allocate(size);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, size_t) noexcept {
    std::free(memory);
}

using namespace engine;

TEST(Frames, AFrameOfSpritesAndRunningActionsInWhichNothingIsCreatedAllocatesNothing) {
    Stage stage;
    Texture* texture = Texture::create(8, 8, std::vector<uint8_t>(8 * 8 * 4, 255), "tile");
    constexpr int kSprites = 60;
    for (int i = 0; i < kSprites; ++i) {
        Sprite* sprite = Sprite::createWithTexture(texture, {0, 0, 4, 4});
        sprite->setPosition(i * 10, 100);
        stage.scene->addChild(sprite, i % 3);
        // The moves of +20 and -20 cancel out and the fade ends at 255, so each round of 1.4
        // seconds leaves the sprite where it began.
        sprite->runAction(
            RepeatForever::create(Sequence::create(MoveBy::create(0.5f, {0, 20}), MoveBy::create(0.5f, {0, -20}),
                                                   FadeTo::create(0.2f, 100), FadeTo::create(0.2f, 255))));
        sprite->runAction(RepeatForever::create(RotateBy::create(1, 360)));
    }
    ProgressTimer* bar = ProgressTimer::create(Sprite::createWithTexture(texture));
    stage.scene->addChild(bar);
    bar->runAction(RepeatForever::create(ProgressFromTo::create(1, 0, 100)));
    ParticleSystem* sparks = ParticleSystem::create(20);
    sparks->emissionRate = 30;
    stage.scene->addChild(sparks);
    // The first frames size the draw list and fill the particle block.
    Stage::frames(120);

    g_allocations = 0;
    g_counting = true;
    Stage::frames(60);
    g_counting = false;
    EXPECT_EQ(g_allocations.load(), 0u);
    // An empty frame would allocate nothing either. More commands than the 60 sprites shows that
    // the measured frames really drew.
    EXPECT_GT(Director::sharedDirector()->frameDrawList().commands().size(), size_t{kSprites});

    // The counter counts: a frame that creates something is seen.
    g_counting = true;
    Sprite::create();
    g_counting = false;
    EXPECT_GT(g_allocations.load(), 0u);
}
