/*
 * Builds the joystick and the attack, jump, roll and skill buttons, and turns touches into
 * movement flags and delegate calls. One finger at a time owns the joystick: ccTouchesBegan claims
 * it in m_padFinger, ccTouchesMoved steers with it, and ccTouchesEnded frees it and centres the
 * knob. Button callbacks pass straight to m_delegate and do nothing while none is set.
 */
#include "BattleScene/BattleUILayer.h"

#include "BattleScene/BattleOperateDelegate.h"
#include "Controlls/KvBattleButton.h"
#include "Controlls/KvRollButton.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Sprite.h"
#include "Global.h"
#include "Player/UserData.h"

#include <algorithm>
#include <cmath>

// Shared by all layers of this class; init sets it on the wide screen, and ccTouchesEnded uses it
// to find the knob's resting place.
float BattleUILayer::s_joystickOffset = 0;

namespace {

constexpr const char* kBaseImage = "BattleUI/ui_yg_3.png";
constexpr const char* kKnobImage = "BattleUI/ui_yg_1.png";
constexpr const char* kKnobPressedImage = "BattleUI/ui_yg_2.png";
constexpr float kJoystickX = 180;
constexpr float kBaseY = 106;
// The wide phone screen moves the joystick in from the rounded corner.
constexpr float kWideScreenWidth = 1136;
constexpr float kWideScreenHeight = 640;
constexpr float kWideScreenOffset = 20;
// The x values count leftwards from the right screen edge, as createSkillButton subtracts them
// from the width.
constexpr std::array<engine::Point, BattleUILayer::kSkillSlots> kSkillPlaces{{{210, 90}, {175, 205}, {78, 280}}};

// The new sprite serves only to supply its display frame; the sprite on screen stays the same
// object and keeps its position.
void showPicture(engine::Sprite* sprite, const char* image) {
    sprite->setDisplayFrame(engine::Sprite::create(image)->displayFrame());
}

engine::Point midpoint(engine::Point a, engine::Point b) {
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

} // namespace

bool BattleUILayer::init() {
    if (!Layer::init()) {
        return false;
    }
    // Delivers touches in batches to the ccTouches methods, which is why they search a list for
    // the joystick's finger.
    setTouchMode(TouchMode::AllAtOnce);
    setTouchEnabled(true);
    const float width = Global::_ui_width;
    // Both sizes must match exactly; any other screen leaves the offset untouched.
    if (width == kWideScreenWidth && Global::_ui_heigth == kWideScreenHeight) {
        s_joystickOffset = kWideScreenOffset;
    }
    const float k = s_joystickOffset;

    m_base = engine::Sprite::create(kBaseImage);
    m_base->setPosition(k + kJoystickX, kBaseY);
    addChild(m_base);
    m_knob = engine::Sprite::create(kKnobImage);
    m_knob->setPosition(k + kJoystickX, kKnobY);
    addChild(m_knob);

    m_attack = KvBattleButton::createWithFileAndPriority("BattleUI/attack-auto.png", "BattleUI/attack-hover.png",
                                                         "BattleUI/attack-auto.png", kButtonPriority);
    m_attack->setSound(false);
    m_attack->setPosition(width - 75, 105);
    m_attack->setBeginCallback({this, &BattleUILayer::onAttackTouchBegan});
    m_attack->setEndCallback({this, &BattleUILayer::onAttackTouchEnded});
    addChild(m_attack);

    m_jump = KvBattleButton::createWithFileAndPriority("BattleUI/jump-hover.png", "BattleUI/jump-auto.png",
                                                       "BattleUI/jump-hover.png", kButtonPriority);
    m_jump->setSound(false);
    m_jump->setPosition(width - 78, 385);
    m_jump->setBeginCallback({this, &BattleUILayer::onJumpTouchBegan});
    addChild(m_jump);

    m_roll = KvRollButton::createWithFileAndPriority("BattleUI/rush-auto.png", "BattleUI/rush-auto_sele.png", nullptr,
                                                     kButtonPriority);
    m_roll->setSound(false);
    m_roll->setPosition(width - 325, 90);
    m_roll->setBeginCallback({this, &BattleUILayer::onRollTouchBegan});
    addChild(m_roll);

    createSkillButton();
    return true;
}

// Fills the skill places in order. A zero code is skipped without using up a place, so codes 0,
// 100203, 0, 100301 take the first two places. Codes beyond kSkillSlots are ignored.
void BattleUILayer::createSkillButton() {
    const float width = Global::_ui_width;
    size_t placed = 0;
    for (uint32_t code : UserData::sharedInstance()->battleSkills) {
        if (code == 0 || placed == kSkillSlots) {
            continue;
        }
        KvRollButton* button = KvRollButton::createWithFileAndPriority(
            "BattleUI/skill-null-auto.png", "BattleUI/skill-null-auto.png", nullptr, kButtonPriority);
        button->setSound(false);
        // The last two digits of the code do not affect the icon: 100203 shows skillicon_1002.png.
        button->setImage(engine::format("skillicon/skillicon_%u.png", code / 100).c_str(), 1);
        button->setCD(kSkillCoolDown);
        // The tag carries the full code, and the button itself is passed to the delegate, so the
        // pressed skill can be read from it.
        button->setTag(static_cast<int32_t>(code));
        button->setPosition(width - kSkillPlaces[placed].x, kSkillPlaces[placed].y);
        button->setBeginCallback({this, &BattleUILayer::onSkillTouchBegan});
        addChild(button);
        m_skills[placed++] = button;
    }
}

void BattleUILayer::onAttackTouchBegan(engine::Node* /*sender*/) {
    if (m_delegate) {
        m_delegate->onAttackTouchBegan();
    }
}

void BattleUILayer::onAttackTouchEnded(engine::Node* /*sender*/) {
    if (m_delegate) {
        m_delegate->onAttackTouchEnded();
    }
}

void BattleUILayer::onJumpTouchBegan(engine::Node* /*sender*/) {
    if (m_delegate) {
        m_delegate->onJumpTouchBegan();
    }
}

void BattleUILayer::onRollTouchBegan(engine::Node* sender) {
    if (m_delegate) {
        m_delegate->onRollTouchBegan(sender);
    }
}

void BattleUILayer::onSkillTouchBegan(engine::Node* sender) {
    if (m_delegate) {
        m_delegate->onSkillTouchBegan(sender);
    }
}

// The touch area is the base picture narrowed by kPadMargin on the left and right, at full height.
engine::Rect BattleUILayer::padRect() const {
    const engine::Rect base = m_base->boundingBox();
    return {base.minX() + kPadMargin, base.minY(), base.size.width - 2 * kPadMargin, base.size.height};
}

// Returns null when the finger that owns the joystick is not in this batch.
engine::Touch* BattleUILayer::padTouch(const std::vector<engine::Touch*>& touches) const {
    const auto held = std::find_if(touches.begin(), touches.end(),
                                   [this](const engine::Touch* touch) { return touch->getID() == m_padFinger; });
    return held == touches.end() ? nullptr : *held;
}

// Sets exactly one of the two movement flags; a touch on the exact middle counts as right. The
// knob goes half way to the touch on each call: from x 180 towards 240 it moves to 210, then 225.
void BattleUILayer::steer(engine::Point at) {
    const bool left = at.x < m_base->boundingBox().midX();
    m_moveLeft = left;
    m_moveRight = !left;
    showPicture(m_knob, kKnobPressedImage);
    m_knob->setPosition(midpoint(m_knob->getPosition(), {at.x, kKnobY}));
}

void BattleUILayer::ccTouchesBegan(const std::vector<engine::Touch*>& touches) {
    // While one finger owns the joystick, further fingers cannot take it over.
    if (m_padFinger != kNoFinger) {
        return;
    }
    const engine::Rect pad = padRect();
    for (engine::Touch* touch : touches) {
        if (pad.contains(touch->getLocation())) {
            m_padFinger = touch->getID();
            steer(touch->getLocation());
            return;
        }
    }
}

void BattleUILayer::ccTouchesMoved(const std::vector<engine::Touch*>& touches) {
    engine::Touch* touch = padTouch(touches);
    // A finger that slides off the pad changes nothing, so the last direction holds until it
    // returns or lifts.
    if (!touch || !padRect().contains(touch->getLocation())) {
        return;
    }
    steer(touch->getLocation());
    const engine::Point base = m_base->getPosition();
    const engine::Size baseSize = m_base->getContentSize();
    const engine::Size knobSize = m_knob->getContentSize();
    // These limits keep the whole knob inside the base, less the margin at the sides. They apply
    // to its centre, hence the half sizes.
    const float minX = base.x - baseSize.width / 2 + knobSize.width / 2 + kPadMargin;
    const float maxX = base.x + baseSize.width / 2 - knobSize.width / 2 - kPadMargin;
    const float minY = base.y - baseSize.height / 2 + knobSize.height / 2;
    const float maxY = base.y + baseSize.height / 2 - knobSize.height / 2;
    engine::Point knob = m_knob->getPosition();
    // A knob larger than the room left for it would swap the limits, and std::clamp needs them in
    // order.
    knob.x = std::clamp(knob.x, std::min(minX, maxX), std::max(minX, maxX));
    knob.y = std::clamp(knob.y, std::min(minY, maxY), std::max(minY, maxY));
    m_knob->setPosition(knob);
}

void BattleUILayer::ccTouchesEnded(const std::vector<engine::Touch*>& touches) {
    // Lifting some other finger, such as one on a button, must not stop the movement.
    if (!padTouch(touches)) {
        return;
    }
    m_padFinger = kNoFinger;
    if (!m_moveLeft && !m_moveRight) {
        return;
    }
    // The flags are cleared before the delegate is told, so it finds the joystick already at rest
    // if it reads them.
    m_moveLeft = false;
    m_moveRight = false;
    if (m_delegate) {
        m_delegate->directTouchEnd();
    }
    showPicture(m_knob, kKnobImage);
    m_knob->setPosition(s_joystickOffset + kJoystickX, kKnobY);
}
