/*
 * Makes a text label act as a button. The label is a child found by its tag, and the setters pass
 * their values on to it, doing nothing while there is none. The touch rectangle is derived from
 * the label's size, and draw adds the underline from the label's current state.
 */
#include "Controlls/KvLblButton.h"

#include "Controlls/Underline.h"
#include "Engine/Scene/LabelTTF.h"

KvLblButton* KvLblButton::create(const char* text, const char* font, float size, int priority) {
    auto* button = engine::make<KvLblButton>();
    return button->initWithLbl(text, font, size, priority) ? button : nullptr;
}

bool KvLblButton::initWithLbl(const char* text, const char* font, float size, int priority) {
    setProirity(priority);
    engine::LabelTTF* label = engine::LabelTTF::create(text ? text : "", font ? font : "Arial-BoldMT", size);
    // The text then starts at the button's origin, which the touch rectangle and content size
    // count on.
    label->setAnchorPoint(engine::kAnchorBottomLeft);
    addChild(label, 0, kTextTag);
    fitTouchRect();
    setContentSize(label->getContentSize());
    return true;
}

engine::LabelTTF* KvLblButton::getLabel() const {
    return getChildByTag<engine::LabelTTF>(kTextTag);
}

void KvLblButton::fitTouchRect() {
    if (engine::LabelTTF* label = getLabel()) {
        const engine::Size size = label->getContentSize();
        // The margin counts on both sides: a text of 80 by 24 gives {-10, -10, 100, 44}, reaching
        // from -10 to 90 across.
        setTouchRect({-kTouchMargin, -kTouchMargin, size.width + 2 * kTouchMargin, size.height + 2 * kTouchMargin});
    }
}

void KvLblButton::setString(const char* text) {
    if (engine::LabelTTF* label = getLabel()) {
        label->setString(text ? text : "");
        fitTouchRect();
    }
}

// Only the label is coloured; the underline picks the colour up from it when drawn.
void KvLblButton::setColor(engine::Color color) {
    if (engine::LabelTTF* label = getLabel()) {
        label->setColor(color);
    }
}

void KvLblButton::setFontName(const char* name) {
    if (engine::LabelTTF* label = getLabel(); label && name) {
        label->setFontName(name);
    }
}

void KvLblButton::setFontSize(float size) {
    if (engine::LabelTTF* label = getLabel()) {
        label->setFontSize(size);
    }
}

void KvLblButton::draw(engine::DrawList& list, const engine::Transform& toWorld) {
    // Position, width and colour are read at each draw, so the line follows a changed text without
    // further calls.
    if (engine::LabelTTF* label = getLabel(); label && m_underlined) {
        drawUnderline(list, toWorld, label->getPositionX(), label->getContentSize().width, kLineWidth,
                      label->getColor(), getOpacity());
    }
    KvBaseTouchSprite::draw(list, toWorld);
}
