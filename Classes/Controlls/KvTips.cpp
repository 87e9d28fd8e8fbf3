/*
 * Builds the tip card for an item id and supplies the parts that cards are assembled from.
 * showItemTip looks the id up, picks a StuffTips or an EquipTips card by item class, puts it in a
 * KvTipsLayer and adds that to the top overlay. The helpers below it add lines, labels and buttons
 * as children of the card, while markItemButton puts a selection frame on a cell outside the card.
 * That cell is therefore held until the destructor has taken the frame off again.
 */
#include "Controlls/KvTips.h"

#include "Config/GameData.h"
#include "Controlls/DxUtils.h"
#include "Controlls/EquipTips.h"
#include "Controlls/KvButton.h"
#include "Controlls/KvTipsLayer.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/Pictures.h"
#include "Controlls/StuffTips.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/LabelTTF.h"
#include "Player/HeroData.h"
#include "Player/UserData.h"

namespace {

constexpr engine::Rect kFrameInsets{20, 20, 24, 24};
constexpr float kCaptionSize = 18;
constexpr int kEquipmentClass = 4;
constexpr int kNoPriceLine = -1;

} // namespace

bool KvTips::init() {
    if (!Scale9Sprite::init(DxUtils::initSpriteFrameWithName(kFrameImage), kFrameInsets)) {
        return false;
    }
    setAnchorPoint(engine::kAnchorCenter);
    return true;
}

// The frame is a child of the cell, not of the card, so it would stay behind if it were not
// removed here.
KvTips::~KvTips() {
    if (m_itemButton) {
        m_itemButton->removeChildByTag(kSelectionTag);
    }
}

void KvTips::showItemTip(int /*unused*/, int itemId, int price, int count, engine::Node* itemButton) {
    const item* known = GameData::getItem(static_cast<uint32_t>(itemId));
    if (known == nullptr) {
        engine::log("no tip for item %d, which is not in the item table", itemId);
        return;
    }
    // A price and no count: the count is what the price buys, when the item has a price to divide by.
    if (count == 0 && price > 0 && known->price_buy > 0) {
        // Whole division rounds down: a price of 100 at 30 apiece gives a count of 3. A price of
        // -1 never gets here.
        count = price / known->price_buy;
    }
    KvTipsLayer* holder = KvTipsLayer::create();
    KvTips* card = nullptr;
    if (known->itemClass() != kEquipmentClass) {
        StuffTips* stuff = StuffTips::create();
        stuff->setStuffInfo(itemButton, itemId, count, false);
        card = stuff;
    } else {
        EquipTips* equipment = EquipTips::create();
        package_equipment_t piece;
        piece.item_id = static_cast<uint32_t>(itemId);
        // The table row has no owned piece behind it, so one is made up at level 1 to feed the
        // card.
        piece.level = 1;
        equipment->setEquipInfo(UserData::sharedInstance()->getHero(), piece, -1, itemButton, false);
        card = equipment;
    }
    holder->setTips(card, nullptr);
    if (price != 0) {
        card->setBuyPrice(price);
    }
    // -1 is not 0, so setBuyPrice has just written it into the line; hiding the label keeps that
    // text out of sight.
    if (price == kNoPriceLine && card->getPriceLabel() != nullptr) {
        card->getPriceLabel()->setVisible(false);
    }
    // Replaces the priority that the holder's init has set, so it has to come after create.
    holder->setPrority(KvTipsLayer::kItemTipPriority);
    KvTopLayer::getInstance()->addChild(holder);
}

void KvTips::addSplitLine(engine::Point at, float width) {
    engine::Sprite* line = engine::Sprite::createWithSpriteFrame(DxUtils::initSpriteFrameWithName(kLineImage));
    line->setAnchorPoint(engine::kAnchorBottomLeft);
    // An image without width would make the division below fail; such a line keeps its own scale.
    if (line->getContentSize().width > 0) {
        line->setScale(width / line->getContentSize().width);
    }
    line->setPosition(at);
    addChild(line);
}

engine::LabelTTF* KvTips::addTextLabel(const char* text, engine::Color colour, engine::Point at, float size,
                                       const char* font) {
    engine::LabelTTF* label =
        engine::LabelTTF::create(text ? text : "", font ? font : kFont, size, {}, engine::TextAlignment::Left);
    label->setAnchorPoint(engine::kAnchorBottomLeft);
    label->setColor(colour);
    label->setPosition(at);
    addChild(label);
    return label;
}

engine::LabelTTF* KvTips::addText(const std::string& text, engine::Color colour, engine::Point at, float size) {
    return addTextLabel(text.c_str(), colour, at, size, kFont);
}

KvButton* KvTips::addActionButton(const char* caption, engine::Point at, const engine::Callback<engine::Node*>& press) {
    KvButton* button = KvButton::create(kButtonImage, kButtonPriority);
    button->setLbl(caption, kFont, kCaptionSize, 0);
    button->setEndCallback(press);
    button->setPosition(at);
    addChild(button);
    return button;
}

void KvTips::markItemButton(engine::Node* itemButton) {
    if (itemButton == nullptr) {
        return;
    }
    m_itemButton = itemButton;
    // The tag shows whether the cell has a frame already, so marking it again adds no second one.
    if (itemButton->getChildByTag(kSelectionTag) == nullptr) {
        engine::Sprite* frame = centredSprite(DxUtils::initSpriteFrameWithName(kSelectionImage));
        frame->setPosition(itemButton->getContentSize().center());
        itemButton->addChild(frame, 0, kSelectionTag);
    }
}

engine::LabelTTF* KvTips::getPriceLabel() const {
    return m_priceLabel;
}

void KvTips::setPriceLabel(engine::LabelTTF* label) {
    m_priceLabel = label;
}

void KvTips::setBuyPrice(int price) {
    // Cards that never set a price label ignore the price.
    if (m_priceLabel) {
        m_priceLabel->setString(engine::format("购买: %d银两", price));
    }
}

void KvTips::closeTips() {
    // Does nothing unless the card's direct parent is a KvTipsLayer.
    if (auto* holder = dynamic_cast<KvTipsLayer*>(getParent())) {
        holder->removeFromParent();
    }
}
