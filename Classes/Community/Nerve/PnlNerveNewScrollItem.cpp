/*
 * Draws one meridian page and reports touches and finished lightings to its delegate. setItem lays
 * out the page with the points already lit, showNext marks the next one, and upgrade turns that
 * mark into a lit ball. They find each other's nodes by tag alone: balls have 0 to 7, texts 100 to
 * 107, the grey mark 200, so a new kind of child needs a tag outside these ranges.
 */
#include "Community/Nerve/PnlNerveNewScrollItem.h"

#include "Controlls/DxUtils.h"
#include "Controlls/TouchPriorities.h"
#include "Engine/Actions/Composite.h"
#include "Engine/Actions/Instant.h"
#include "Engine/Actions/Interval.h"
#include "ResourcesManager/EffectResource.h"

using namespace engine;

namespace {

constexpr uint32_t kLightEffect = 31;
constexpr float kTextSize = 18;

std::string ballOf(int layer) {
    return format("InForceResources/inforce_ball_%d.png", layer);
}

} // namespace

TouchLayer* PnlNerveNewScrollItem::loadLayer() {
    for (size_t i = 0; i < m_slots.size(); ++i) {
        // Tags 1234 to 1241 carry the slot's index for onSlotClick and stay clear of the tags of
        // balls and texts.
        m_slots[i]->setTag(kFirstSlotTag + static_cast<int32_t>(i));
        m_slots[i]->setTouchPriority(priority::kScreenControl);
    }
    m_name->setVisible(false);
    return this;
}

// A negative point gives the origin; otherwise it has to be below 8, as it indexes the slots
// directly.
Point PnlNerveNewScrollItem::pointAt(int point) const {
    const Button* slot = point >= 0 ? m_slots[static_cast<size_t>(point)] : nullptr;
    return slot ? slot->getPosition() : Point{};
}

void PnlNerveNewScrollItem::setItem(const std::string& background, const std::string& title,
                                    const std::array<std::string, 8>& texts, const std::array<Point, 8>& positions,
                                    int layer, int litCount) {
    // Every page's picture has the size of the file's own.
    if (Sprite* picture = Sprite::create(background); picture && picture->displayFrame()) {
        m_bg->setDisplayFrame(picture->displayFrame());
    }
    m_name->setString(title);
    for (int i = 0; i < kPoints; ++i) {
        m_slots[static_cast<size_t>(i)]->setPosition(positions[static_cast<size_t>(i)]);
        // Clears what an earlier call left, so a page can be filled again for another layer.
        removeChildByTag(i);
        removeChildByTag(kFirstTextTag + i);
    }
    removeChildByTag(kNextMarkTag);
    // A count above eight is cut to eight, and 0 lights nothing. With 3, the balls get tags 0 to 2
    // and the texts 100 to 102. The slots were moved above, so pointAt gives the new places.
    for (int i = 0; i < std::min(litCount, kPoints); ++i) {
        Sprite* ball = Sprite::create(ballOf(layer));
        ball->setPosition(pointAt(i));
        addChild(ball, 1, i);
        LabelTTF* text = LabelTTF::create(texts[static_cast<size_t>(i)], "Arial-BoldMT", kTextSize);
        text->setPosition(pointAt(i) - Point(0, kTextBelow));
        addChild(text, 2, kFirstTextTag + i);
    }
}

void PnlNerveNewScrollItem::showNext(int layer, int point, const std::string& text) {
    removeChildByTag(kNextMarkTag);
    Sprite* mark = Sprite::createWithSpriteFrame(DxUtils::getgaySpriteFrame(ballOf(layer).c_str()));
    mark->setPosition(pointAt(point));
    addChild(mark, 1, kNextMarkTag);
    // The text takes the same tag as that of a lit point, so repeated calls don't stack labels and
    // the text can stay once the point is lit.
    removeChildByTag(kFirstTextTag + point);
    LabelTTF* label = LabelTTF::create(text, "Arial-BoldMT", kTextSize);
    label->setColor(kGreen);
    label->setPosition(pointAt(point) - Point(0, kTextBelow));
    addChild(label, 2, kFirstTextTag + point);
    m_nextText = label;
}

void PnlNerveNewScrollItem::upgrade(int layer, int point) {
    removeChildByTag(kNextMarkTag);
    // Removes a ball already standing at this point, so that only the new one fades in from zero
    // opacity.
    removeChildByTag(point);
    Sprite* ball = Sprite::create(ballOf(layer));
    ball->setPosition(pointAt(point));
    ball->setOpacity(0);
    addChild(ball, 1, point);
    ball->runAction(Sequence::create(
        {FadeIn::create(kLightSeconds), CallFunc::create({this, &PnlNerveNewScrollItem::upgradeOver})}));
    if (Sprite* flash = EffectResource::sharedInstance()->spriteWithEffect(kLightEffect, false, true)) {
        flash->setPosition(pointAt(point));
        addChild(flash, 3);
    }
    // The label now describes a lit point.
    if (LabelTTF* text = m_nextText.get()) {
        text->setColor(kWhite);
    }
}

void PnlNerveNewScrollItem::upgradeOver([[maybe_unused]] Node* sender) {
    if (m_delegate) {
        m_delegate->onNerveNewScrollItemUpgradeOver();
    }
}

std::string PnlNerveNewScrollItem::getNerveName() const {
    return m_name->getString();
}

void PnlNerveNewScrollItem::onSlotClick(Node* slot) {
    if (m_delegate && slot && slot->getParent()) {
        // The position counts in the slot's parent, hence the conversion to world space, which a
        // delegate elsewhere in the tree can use. Tag 1237 becomes slot 3.
        m_delegate->onNerveNewScrollItemSlotClick(slot->getParent()->convertToWorldSpace(slot->getPosition()),
                                                  slot->getTag() - kFirstSlotTag);
    }
}
