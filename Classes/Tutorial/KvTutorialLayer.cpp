/*
 * Shows one tutorial hint at a time on a single shared overlay. `addControlTip` places the arrow
 * and, for a lift, moves the control itself out of its parent and above the mask, remembering
 * parent and position. `removeControlTip` and `onExit` both return it through `putBack` before
 * they clear the children. The arrow and the mask are held by members, so they outlive that
 * clearing and are added again for the next hint.
 */
#include "Tutorial/KvTutorialLayer.h"

#include "Config/GameData.h"
#include "Controlls/KvBaseTouchSprite.h"
#include "Controlls/TouchLayer.h"
#include "Engine/Controls/Button.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "Engine/Input/Touch.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Sprite.h"
#include "ResourcesManager/EffectResource.h"
#include "Tutorial/ControlTips.h"

#include <cstdlib>

namespace {

constexpr int32_t kMaskZ = 1;
// The lifted control must be drawn above the mask, just as its touch priority of -130 comes before
// the mask's -129.
constexpr int32_t kLiftedZ = 2;

// Text such as "12" is parsed to 12, and text without a leading number gives 0; other payloads go
// to `intValueOf`.
int numberIn(engine::Object* payload) {
    const auto* text = dynamic_cast<const engine::String*>(payload);
    return text ? std::atoi(text->getText().c_str()) : engine::intValueOf(payload);
}

/// The game's touch sprites (its buttons, the jars) take their own priority setter, the engine's buttons the
/// layer's; other nodes keep theirs.
void raisePriority(engine::Node* control) {
    if (auto* sprite = dynamic_cast<KvBaseTouchSprite*>(control)) {
        sprite->setProirity(KvTutorialLayer::kLiftedPriority);
    } else if (auto* engineButton = dynamic_cast<engine::Button*>(control)) {
        engineButton->setTouchPriority(KvTutorialLayer::kLiftedPriority);
    }
}

} // namespace

KvTutorialLayer* KvTutorialLayer::getInstance() {
    // Kept for the whole run, from one scene to the next.
    static KvTutorialLayer* const overlay = [] {
        auto* layer = engine::make<KvTutorialLayer>();
        layer->init();
        // The static pointer holds no reference of its own, so this one keeps the overlay alive
        // between scenes.
        layer->retain();
        TouchLayer::setTutorialReset({layer, &KvTutorialLayer::reset});
        return layer;
    }();
    return overlay;
}

bool KvTutorialLayer::init() {
    LayerColor::init({255, 255, 255, 0});
    setTouchEnabled(true);
    m_arrow = ControlTips::create();
    if (!m_arrow) {
        // Without its picture the arrow is still a plain sprite, so that steps go on.
        m_arrow = engine::make<ControlTips>();
    }
    addChild(m_arrow);
    m_arrow->pointToRight();
    m_arrow->setAnchorPoint({0, 0});
    m_arrow->setTag(kArrowTag);
    m_arrow->setVisible(false);

    // The mask is prepared here but not added: it joins the overlay at the first lift, so plain
    // hints leave the screen usable.
    m_mask = engine::make<TouchLayer>();
    m_mask->init();
    m_mask->setPosition(0, 0);
    m_mask->setAnchorPoint({0, 0});
    m_mask->setContentSize(engine::Director::sharedDirector()->getWinSize());
    m_mask->setPrority(kMaskPriority);
    return true;
}

KvTutorialLayer::~KvTutorialLayer() = default;

ControlTips* KvTutorialLayer::arrow() const {
    return m_arrow;
}

TouchLayer* KvTutorialLayer::mask() const {
    return m_mask;
}

void KvTutorialLayer::registerWithTouchDispatcher() {
    engine::TouchDispatcher::sharedDispatcher()->addTargetedDelegate(this, kTouchPriority, false);
}

bool KvTutorialLayer::ccTouchBegan([[maybe_unused]] engine::Touch* touch) {
    // During a lift the overlay declines the touch and leaves it to the lifted control and the
    // mask.
    return !m_lifted;
}

void KvTutorialLayer::onEnter() {
    LayerColor::onEnter();
}

void KvTutorialLayer::onExit() {
    // A scene change while a control is lifted gives the control back to its screen, which goes with the old
    // scene; nothing is left pointing at it.
    putBack();
    // Cleared after `putBack`, which does nothing once the flag is false.
    m_lifted = false;
    removeAllChildren();
    LayerColor::onExit();
}

void KvTutorialLayer::putBack() {
    // The local reference keeps the control alive while it has no parent, and lets go of it on
    // return if the old parent is gone.
    const engine::Retained<engine::Node> control = std::move(m_liftedControl);
    m_liftedControl = nullptr;
    if (!m_lifted || !control) {
        return;
    }
    if (control->getParent() == this) {
        control->removeFromParentAndCleanup(false);
    }
    // A control that has found another parent meanwhile is left there.
    if (engine::Node* parent = m_savedParent.get(); parent && !control->getParent()) {
        control->setPosition(m_savedPosition);
        // Back at the default z order, not the lift's.
        parent->addChild(control, 0);
    }
    m_savedParent = nullptr;
}

void KvTutorialLayer::addControlTip(engine::Node* control, std::string_view text, bool lift, float dx, float dy,
                                    bool mirror) {
    if (!control) {
        return;
    }
    engine::Node* parent = control->getParent();
    m_savedPosition = control->getPosition();
    m_savedParent = parent;
    m_liftedControl = control;

    // The position is relative to the parent, so it goes through world space to keep the control
    // in place on screen. With an unscaled parent at (100, 50) and a control at (20, 30), `at` is
    // (120, 80) for an overlay at the origin; with no offset the arrow's x is 240, or 0 when
    // mirrored.
    const engine::Point world = parent ? parent->convertToWorldSpace(m_savedPosition) : m_savedPosition;
    const engine::Point at = convertToNodeSpace(world);

    if (!m_arrow->getParent()) {
        addChild(m_arrow);
    }
    m_arrow->setAnchorPoint(control->getAnchorPoint());
    m_arrow->setFlipX(mirror);
    m_arrow->setPosition(at.x + dx + (mirror ? -kArrowGap : kArrowGap), at.y + dy);
    m_arrow->setText(text);
    m_arrow->replay();
    m_lifted = lift;
    if (!lift) {
        return;
    }

    // A second lift in a row must not add the mask again.
    if (!m_mask->getParent()) {
        addChild(m_mask, kMaskZ);
    }
    // Without cleanup the control's running actions survive the move.
    control->removeFromParentAndCleanup(false);
    control->setPosition(at);
    addChild(control, kLiftedZ);
    raisePriority(control);

    // A control without a child of this tag gets no glow. The old child goes first, so if the
    // effect cannot be made the control has none.
    if (control->getChildByTag(kGlowTag)) {
        control->removeChildByTag(kGlowTag);
        if (engine::Sprite* glow =
                EffectResource::sharedInstance()->spriteWithEffect(kGlowEffect, kGlowSeconds, true)) {
            const engine::Size size = control->getContentSize();
            glow->setPosition(size.width / 2, size.height / 2);
            glow->setTag(kGlowTag);
            control->addChild(glow);
        }
    }
}

void KvTutorialLayer::removeControlTip() {
    putBack();
    m_lifted = false;
    removeAllChildren();
}

void KvTutorialLayer::setControlTipVisible(bool visible) {
    // Once a hint is removed the arrow has no parent, so a late call changes nothing.
    if (m_arrow->getParent() == this) {
        m_arrow->setVisible(visible);
    }
}

void KvTutorialLayer::reset() {
    setControlTipVisible(true);
}

void KvTutorialLayer::noticeLevelUp(engine::Object* level) {
    const int value = numberIn(level);
    // A level without a tutorial row leaves the last noticed one in place; tasks work alike.
    if (GameData::getTutorialConfWithLevel(value)) {
        m_levelNoticed = value;
    }
}

void KvTutorialLayer::noticeTaskFinish(engine::Object* taskId) {
    const int value = numberIn(taskId);
    if (GameData::getTutorialConfWithTaskID(value)) {
        m_taskNoticed = value;
    }
}
