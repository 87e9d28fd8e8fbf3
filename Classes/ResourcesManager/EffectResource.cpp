/*
 * Turns numbered frame sheets and single pictures into sprites that already carry their actions,
 * and shows queued ones in turn. A queued sprite is built at once and waits in m_queue until tick,
 * running while this node is on stage, lets showNext place it. updateEffectInQueue must therefore
 * put the shared node under a running node before anything queued appears. Sheets live in the
 * engine's shared frame cache, so dropping one affects everyone who still wants to look up its
 * frames.
 */
#include "ResourcesManager/EffectResource.h"

#include "Controlls/KvTopLayer.h"
#include "Engine/Actions/Animate.h"
#include "Engine/Actions/Composite.h"
#include "Engine/Actions/Instant.h"
#include "Engine/Actions/Interval.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Animation.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Scene/SpriteFrameCache.h"
#include "GameManager.h"
#include "Global.h"
#include "Tutorial/TutorialTown.h"

#include <array>
#include <utility>

namespace {

// Frames of effects 1 to 31.
constexpr std::array<unsigned, 31> kFrames{33, 20, 30, 40, 24, 30, 25, 20, 16, 16, 32, 24, 32, 15, 8, 25,
                                           16, 20, 18, 40, 40, 20, 40, 16, 30, 30, 35, 24, 30, 28, 33};
// These two were drawn for half the frame rate.
constexpr uint32_t kSlowEffects[] = {6, 15};

constexpr float kFloatRise = 180;
constexpr float kFloatRiseTime = 1.5f;
constexpr float kFloatFadeTime = 0.75f;
constexpr float kFloatLinger = 1.0f;
constexpr int32_t kTopOverlayZ = 128;
constexpr float kHeroEffectDrop = 10;
constexpr float kHeroEffectScale = 0.7f;

engine::Retained<EffectResource>& instance() {
    static engine::Retained<EffectResource> effects;
    return effects;
}

// The common tag lets an effect's action be found on its node. For a sequence or repeat it is set
// on the outermost action, the one the sprite runs.
engine::Action* tagged(engine::Action* action) {
    action->setTag(EffectResource::kEffectActionTag);
    return action;
}

/// Effects stand on their middle, wherever they are put.
engine::Sprite* centred(engine::Sprite* sprite) {
    if (sprite) {
        sprite->setAnchorPoint(engine::kAnchorCenter);
    }
    return sprite;
}

bool isSlow(uint32_t id) {
    for (const uint32_t slow : kSlowEffects) {
        if (slow == id) {
            return true;
        }
    }
    return false;
}

} // namespace

EffectResource* EffectResource::sharedInstance() {
    engine::Retained<EffectResource>& effects = instance();
    if (!effects) {
        effects = engine::create<EffectResource>();
    }
    return effects;
}

// Ids start at 1 and the table at 0, so effect 1 takes entry 0 with 33 frames and effect 27 takes
// entry 26 with 35.
bool EffectResource::init() {
    for (size_t i = 0; i < kFrames.size(); ++i) {
        m_frameCounts.emplace(static_cast<uint32_t>(i + 1), kFrames[i]);
    }
    return true;
}

// The 0 for an unknown id doubles as the existence test in the methods that build effects.
unsigned EffectResource::frameCount(uint32_t id) const {
    const auto found = m_frameCounts.find(id);
    return found == m_frameCounts.end() ? 0 : found->second;
}

std::string EffectResource::sheetName(uint32_t id) {
    return engine::format("effect/effect_%d.plist", static_cast<int>(id));
}

// Frames count from 1 and are padded to two digits: effect 6, frame 3 is effect_6_03.png.
std::string EffectResource::frameName(uint32_t id, unsigned frame) {
    return engine::format("effect_%d_%02d.png", static_cast<int>(id), static_cast<int>(frame));
}

// Only looks in the cache, so the caller must have loaded the sheet first. Each missing frame also
// shortens the animation by one frame time.
engine::Animate* EffectResource::buildAnimate(uint32_t id) const {
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::sharedSpriteFrameCache();
    engine::Animation* animation = engine::Animation::create();
    animation->setDelayPerUnit(kFrameTime);
    for (unsigned frame = 1; frame <= frameCount(id); ++frame) {
        const std::string name = frameName(id, frame);
        if (!cache->hasSpriteFrame(name)) {
            // A frame that cannot be had is left out; the effect plays without it.
            engine::logAssertion("%s: plz check to add plist file for spriteframe", name.c_str());
            continue;
        }
        animation->addSpriteFrame(cache->spriteFrameByName(name));
    }
    // Effect 15 has 8 frames, so it takes 16/35 s, about 0.46 s, where the usual rate would take
    // 0.23 s.
    if (isSlow(id)) {
        animation->setDelayPerUnit(2 * kFrameTime);
    }
    return engine::Animate::create(animation);
}

// When loop is set, removeWhenDone has no effect: the sprite stays and its sheet remains loaded.
engine::Sprite* EffectResource::spriteWithEffect(uint32_t id, bool loop, bool removeWhenDone) {
    if (frameCount(id) == 0) {
        return nullptr;
    }
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::sharedSpriteFrameCache();
    cache->addSpriteFramesWithFile(sheetName(id));
    // Loading reports nothing here, so the first frame stands for the whole sheet. Without it
    // there is no picture to create the sprite from.
    if (!cache->hasSpriteFrame(frameName(id, 1))) {
        return nullptr;
    }
    engine::Sprite* sprite = centred(engine::Sprite::createWithSpriteFrameName(frameName(id, 1)));
    engine::Animate* animate = buildAnimate(id);
    if (loop) {
        sprite->runAction(tagged(engine::RepeatForever::create(animate)));
    } else if (removeWhenDone) {
        engine::CallFunc* dropSheet =
            engine::CallFunc::create({this, [id] { sharedInstance()->removeSpriteFrame(sheetName(id)); }});
        // The sheet goes first: removing the sprite stops its actions. The sprite keeps the frames it shows.
        sprite->runAction(tagged(engine::Sequence::create(animate, dropSheet, engine::RemoveSelf::create())));
    } else {
        // With neither flag the sprite and the sheet both stay, and the caller removes the sprite.
        sprite->runAction(tagged(animate));
    }
    return sprite;
}

engine::Sprite* EffectResource::spriteWithEffect(uint32_t id, float seconds, [[maybe_unused]] bool unused) {
    const unsigned frames = frameCount(id);
    if (frames == 0) {
        return nullptr;
    }
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::sharedSpriteFrameCache();
    cache->addSpriteFramesWithFile(sheetName(id));
    if (!cache->hasSpriteFrame(frameName(id, 1))) {
        return nullptr;
    }
    engine::Sprite* sprite = centred(engine::Sprite::createWithSpriteFrameName(frameName(id, 1)));
    // The count assumes the usual frame time, so the slow effects run about twice as long as asked.
    const float once = static_cast<float>(frames) * kFrameTime;
    // The cast drops the fraction, so only whole plays are counted. Effect 1 lasts 33/35 s, about
    // 0.94 s; asking for 3 s gives 3.18 and so 3 plays. Neither the sprite nor the sheet is
    // removed afterwards.
    const auto times = static_cast<uint32_t>(seconds / once);
    sprite->runAction(tagged(engine::Repeat::create(buildAnimate(id), times)));
    return sprite;
}

// The caller gets a bare action to run on a node of its own. It uses the usual frame time for
// every id, 6 and 15 included, unlike buildAnimate.
engine::Animate* EffectResource::createEffectAnimate(uint32_t id) {
    const unsigned frames = frameCount(id);
    if (frames == 0) {
        return nullptr;
    }
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::sharedSpriteFrameCache();
    engine::Animation* animation = engine::Animation::create();
    animation->setDelayPerUnit(kFrameTime);
    for (unsigned frame = 1; frame <= frames; ++frame) {
        const std::string name = frameName(id, frame);
        // The sheet is loaded only when a frame is absent, so a cached effect costs no file
        // access. A frame still absent after that is skipped without a log entry.
        if (!cache->hasSpriteFrame(name)) {
            cache->addSpriteFramesWithFile(sheetName(id));
        }
        if (cache->hasSpriteFrame(name)) {
            animation->addSpriteFrame(cache->spriteFrameByName(name));
        }
    }
    auto* animate = engine::Animate::create(animation);
    animate->setTag(kEffectActionTag);
    return animate;
}

engine::Sprite* EffectResource::spriteWithActionFloat(const std::string& file, bool removeWhenDone) {
    engine::Sprite* sprite = centred(engine::Sprite::create(file));
    if (!sprite) {
        return nullptr;
    }
    // Both parts of the spawn start together: the picture is fully visible after 0.75 s and rises
    // until 1.5 s. With 1 s of lingering and 0.75 s of fading out, the whole motion takes 3.25 s.
    engine::Spawn* rise = engine::Spawn::create(engine::MoveBy::create(kFloatRiseTime, {0, kFloatRise}),
                                                engine::FadeIn::create(kFloatFadeTime));
    engine::Sequence* motion =
        removeWhenDone ? engine::Sequence::create(rise, engine::DelayTime::create(kFloatLinger),
                                                  engine::FadeOut::create(kFloatFadeTime), engine::RemoveSelf::create())
                       : engine::Sequence::create(rise, engine::DelayTime::create(kFloatLinger),
                                                  engine::FadeOut::create(kFloatFadeTime));
    sprite->runAction(tagged(motion));
    return sprite;
}

// An effect that cannot be built is not queued, so it takes up no turn.
void EffectResource::showEffectInQueue(uint32_t id, bool removeWhenDone) {
    if (engine::Sprite* sprite = spriteWithEffect(id, false, removeWhenDone)) {
        // showNext tells the level-up burst from the others by this tag.
        sprite->setTag(static_cast<int32_t>(id));
        m_queue.emplace_back(sprite);
    }
}

void EffectResource::showEffectWithFloatInQueue(const std::string& file, bool removeWhenDone) {
    if (engine::Sprite* sprite = spriteWithActionFloat(file, removeWhenDone)) {
        m_queue.emplace_back(sprite);
    }
}

void EffectResource::updateEffectInQueue(engine::Node* node) {
    if (!node) {
        return;
    }
    // Keeps this node alive between leaving the old parent and joining the new one, even if the
    // parent held the last reference.
    const engine::Retained<EffectResource> self(this);
    if (getParent()) {
        removeFromParentAndCleanup(false);
    }
    node->addChild(this);
}

void EffectResource::removeSpriteFrame(const std::string& sheetName) {
    engine::SpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFramesFromFile(sheetName);
}

void EffectResource::onEnter() {
    Node::onEnter();
    // Starting with a full interval lets the first tick show a waiting effect without a second's
    // delay.
    m_elapsed = kQueueInterval;
    schedule({this, &EffectResource::tick}, kFrameTime);
}

void EffectResource::onExit() {
    // Whatever still waits is dropped when the node leaves the stage, so effects meant for a new
    // parent should be queued after the move.
    m_queue.clear();
    unschedule({this, &EffectResource::tick});
    Node::onExit();
}

void EffectResource::tick(float dt) {
    // The tick that completes the interval only adds its time; the next one shows the effect.
    if (m_elapsed < kQueueInterval) {
        m_elapsed += dt;
        return;
    }
    // The interval restarts even when the queue is empty, so an effect queued at an idle moment
    // may wait about a second.
    m_elapsed = 0;
    if (!m_queue.empty()) {
        showNext();
    }
}

void EffectResource::showNext() {
    // This reference must be taken before the erase, which releases the queue's own and could
    // otherwise destroy the node.
    const engine::Retained<engine::Node> node = m_queue.front();
    m_queue.erase(m_queue.begin());
    TutorialTown* town = TutorialTown::running();
    engine::Node* hero = town ? town->townHero() : nullptr;
    // The burst becomes a child of the hero, so its place is in the hero's coordinates: a hero of
    // 100 by 200 gets it at (50, 90).
    if (node->getTag() == static_cast<int32_t>(kLevelUpEffect) && hero) {
        const engine::Size size = hero->getContentSize();
        node->setPosition(size.width / 2, size.height / 2 - kHeroEffectDrop);
        node->setScale(kHeroEffectScale);
        hero->addChild(node);
    } else if (node->getTag() != static_cast<int32_t>(kLevelUpEffect)) {
        node->setPosition(Global::_ui_middle);
        KvTopLayer::getInstance()->addChild(node, kTopOverlayZ);
    }
}
