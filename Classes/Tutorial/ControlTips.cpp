/*
 * Loads the arrow picture, lays a black label over it and swings the whole sprite sideways without
 * end. The label is a child, so it moves with the arrow, and the text setters do nothing until
 * init has made it.
 */
#include "Tutorial/ControlTips.h"

#include "Engine/Actions/Composite.h"
#include "Engine/Actions/Interval.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/TextureCache.h"

namespace {

constexpr engine::Size kArrowSize{125, 66};
constexpr const char* kFont = "Arial-BoldMT";
constexpr float kFontSize = 16;
// The text sits a little off the middle, away from the arrow's point.
constexpr float kTextShift = 5;
constexpr float kBounceTime = 0.2f;

} // namespace

ControlTips* ControlTips::create() {
    return engine::create<ControlTips>();
}

bool ControlTips::init() {
    engine::Texture* picture = engine::TextureCache::sharedTextureCache()->addImage(kPicture);
    if (!picture) {
        return false;
    }
    setTexture(picture);
    setContentSize(kArrowSize);
    m_label = engine::LabelTTF::create("", kFont, kFontSize);
    m_label->setFontFillColor({0, 0, 0});
    // For the 125 by 66 arrow this is x 67.5, y 33.
    m_label->setPosition(kArrowSize.width / 2 + kTextShift, kArrowSize.height / 2);
    addChild(m_label);
    bounce();
    return true;
}

void ControlTips::bounce() {
    // The two moves cancel out, -20 then +20 within 0.4 s, so each cycle ends where it began.
    runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveBy::create(kBounceTime, {-kBounce, 0}), engine::MoveBy::create(kBounceTime, {kBounce, 0}))));
}

void ControlTips::setText(std::string_view text) {
    if (m_label) {
        m_label->setString(text);
    }
}

void ControlTips::pointToRight() {
    if (m_label) {
        // The shift changes sign with the arrow's direction: x becomes 57.5 instead of 67.5.
        m_label->setPosition(getContentSize().width / 2 - kTextShift, getContentSize().height / 2);
    }
    setFlipX(true);
}

void ControlTips::replay() {
    setVisible(true);
    bounce();
}
