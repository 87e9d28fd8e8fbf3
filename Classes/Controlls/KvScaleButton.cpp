#include "Controlls/KvScaleButton.h"

#include "Controlls/DxUtils.h"
#include "Controlls/Pictures.h"
#include "Engine/Actions/Animate.h"
#include "Engine/Actions/Composite.h"
#include "Engine/Actions/Instant.h"
#include "Engine/Actions/Interval.h"
#include "Engine/Scene/ProgressTimer.h"

namespace {

constexpr float kFull = 100;

} // namespace

KvScaleButton* KvScaleButton::create(const char* image, int priority) {
    auto* button = engine::make<KvScaleButton>();
    return button->initWithFile(image, image, nullptr, priority) ? button : nullptr;
}

KvScaleButton* KvScaleButton::createWithFileAndPriority(const char* normal, const char* pressed, const char* disabled,
                                                        int priority) {
    auto* button = engine::make<KvScaleButton>();
    return button->initWithFile(normal, pressed, disabled, priority) ? button : nullptr;
}

KvScaleButton::~KvScaleButton() = default;

void KvScaleButton::startPressScale() {
    if (getEndCallback()) {
        engine::Action* grow = engine::ScaleTo::create(kPressTime, m_pressScale);
        grow->setTag(kPressActionTag);
        runAction(grow);
    }
}

void KvScaleButton::restoreLook() {
    showNormal();
    stopActionByTag(kPressActionTag);
    setScale(1);
}

bool KvScaleButton::ccTouchBegan(engine::Touch* touch) {
    // A press during a cool-down does nothing at all, also when the button was enabled again from outside.
    if (m_locked || isCoolingDown() || !KvButton::ccTouchBegan(touch)) {
        return false;
    }
    startPressScale();
    return true;
}

void KvScaleButton::touchBegin() {
    if (m_locked || isCoolingDown()) {
        return;
    }
    KvButton::touchBegin();
}

void KvScaleButton::ccTouchMoved(engine::Touch* touch) {
    noteMove(touch);
    if (getEnable() && !isInOwnRect(touch)) {
        if (getNormalFrame()) {
            restoreLook();
        }
        unscheduleAllSelectors();
    }
}

void KvScaleButton::ccTouchEnded(engine::Touch* touch) {
    if (getEnable() && getNormalFrame()) {
        restoreLook();
    }
    unscheduleAllSelectors();
    KvBaseTouchSprite::ccTouchEnded(touch);
}

void KvScaleButton::ccTouchCancelled(engine::Touch* /*touch*/) {
    if (getEnable() && getNormalFrame()) {
        restoreLook();
    }
}

void KvScaleButton::setEnabled(bool enabled) {
    KvBaseTouchSprite::setEnable(enabled);
    if (enabled) {
        restoreLook();
    } else {
        showDisabled();
    }
}

void KvScaleButton::setCD(float seconds) {
    m_coolDown = seconds;
    if (m_overlay != nullptr) {
        m_overlay->removeFromParentAndCleanup(true);
        m_overlay = nullptr;
    }
    auto* icon = getChildByTag<engine::Sprite>(kIconTag);
    if (icon == nullptr) {
        return;
    }
    engine::Sprite* face = engine::Sprite::createWithSpriteFrame(icon->displayFrame());
    m_overlay = engine::ProgressTimer::create(face);
    m_overlay->setType(engine::ProgressTimer::Type::Radial);
    m_overlay->setScaleX(icon->getScaleX());
    m_overlay->setScaleY(icon->getScaleY());
    m_overlay->setPosition(getContentSize().center());
    m_overlay->setVisible(false);
    addChild(m_overlay, kOverlayZ);
}

bool KvScaleButton::isCoolingDown() const {
    const Node* clock = m_overlay != nullptr ? static_cast<const Node*>(m_overlay) : this;
    return clock->getActionByTag(kCoolDownActionTag) != nullptr;
}

void KvScaleButton::showProgressSprite() {
    if (m_coolDown == 0) {
        return;
    }
    removeChildByTag(kShadeTag);
    engine::Sprite* shade = centredSprite(DxUtils::initSpriteFrameWithName(kShadeImage));
    shade->setPosition(getContentSize().center());
    addChild(shade, kShadeZ, kShadeTag);
    if (getEnable()) {
        m_locked = true;
        setEnabled(false);
    } else {
        m_locked = false;
    }
    engine::CallFunc* done = engine::CallFunc::create({this, &KvScaleButton::removeCDImg});
    engine::Action* clock = nullptr;
    if (m_overlay != nullptr) {
        m_overlay->setVisible(true);
        m_overlay->setPercentage(0);
        clock = engine::Sequence::create(engine::ProgressFromTo::create(m_coolDown, 0, kFull), done);
        clock->setTag(kCoolDownActionTag);
        m_overlay->runAction(clock);
    } else {
        // Without an icon the cool-down still runs its time, under the shade alone.
        clock = engine::Sequence::create(engine::DelayTime::create(m_coolDown), done);
        clock->setTag(kCoolDownActionTag);
        runAction(clock);
    }
}

void KvScaleButton::removeCDImg() {
    removeChildByTag(kShadeTag);
    if (m_overlay != nullptr) {
        m_overlay->setVisible(false);
    }
    if (m_locked) {
        setEnabled(true);
        m_locked = false;
    }
}
