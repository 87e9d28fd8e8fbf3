/*
 * Builds a partner card's tip from its bag entry and carries out its two buttons. setContent
 * follows the entry's item id to the card and on to the partner, and keeps the ids that the
 * buttons send later. Taking the partner along is a round trip: Fun1 only sends the request, and
 * the tip stays open until USE_PARTNER_CARD_NOTE reaches useCardComplete. Selling is handed to the
 * owner's callback, and the tip closes at once.
 */
#include "Controlls/PartnerTips.h"

#include "Config/GameData.h"
#include "Controlls/ColorLabelTTF.h"
#include "Controlls/DxUtils.h"
#include "Controlls/GetPartnerMessageBox.h"
#include "Controlls/KvBaseButton.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/Pictures.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Core/Values.h"
#include "Engine/Scene/LabelTTF.h"
#include "Network/OnlineManager.h"
#include "Notifications.h"
#include "QualityColors.h"

namespace {

constexpr float kWidth = 280;
constexpr float kLineWidth = 220;
constexpr float kFirstRelation = 60;
constexpr float kBulletX = 5;
constexpr float kRelationX = 10;
constexpr float kAttributeX = 45;
constexpr float kHeadingSize = 18;
constexpr float kRelationSize = 16;
constexpr engine::Color kRelationGreen{0, 255, 0};
constexpr engine::Color kRelationYellow{255, 250, 0};
constexpr engine::Color kProfessionColour{150, 255, 0};
constexpr int kPortraitPriority = 0;
constexpr engine::Point kTakeButton{75, 30};
constexpr engine::Point kSellButton{200, 30};

// Values outside 1 to 5, such as 0 or 6, read as black.
const char* qualityLine(int quality) {
    switch (quality) {
    case 2:
        return "品质：绿色";
    case 3:
        return "品质：蓝色";
    case 4:
        return "品质：紫色";
    case 5:
        return "品质：橙色";
    case 1:
        return "品质：白色";
    default:
        return "品质：黑色";
    }
}

// Any value but 1 and 2 gets the last name.
const char* professionName(int profession) {
    switch (profession) {
    case 1:
        return "玄机";
    case 2:
        return "武道";
    default:
        return "天策";
    }
}

} // namespace

PartnerTips::PartnerTips() {
    engine::NotificationCenter::sharedInstance()->addObserver(note::USE_PARTNER_CARD_NOTE,
                                                              {this, &PartnerTips::useCardComplete});
}

PartnerTips::~PartnerTips() {
    // The registration names this tip as its target, so it must not outlive the tip.
    engine::NotificationCenter::sharedInstance()->removeAllObservers(this);
}

void PartnerTips::setContent(const package_item_t& bagItem) {
    m_bagKey = static_cast<int>(bagItem.key);
    m_itemId = static_cast<int>(bagItem.item_id);
    m_count = static_cast<int>(bagItem.count);
    const item* card = GameData::getItem(bagItem.item_id);
    // A card without an item row asks for partner 0. When no partner is found, the tip gets no
    // texts, buttons or size here.
    m_partnerId = card != nullptr ? card->partnerID : 0;
    const PartnerConf_t* partner = GameData::getPartnerConf(m_partnerId);
    if (partner == nullptr) {
        engine::log("no partner for card %d", m_itemId);
        return;
    }

    // Relations are stacked upward from y 60, the first one lowest.
    float y = kFirstRelation;
    for (const PartnerRelate_t& relation : partner->relations) {
        engine::Sprite* bullet =
            centredSprite(DxUtils::initSpriteFrameWithName("PnlPartnerResource/partner_point.png"));
        bullet->setAnchorPoint(engine::kAnchorBottomLeft);
        bullet->setPosition(kBulletX, y + 3);
        addChild(bullet);
        // The description marks its partners' names and the bonus with "$", in green and yellow.
        ColorLabelTTF* text = ColorLabelTTF::create(relation.desc, kWhite, {kRelationGreen, kRelationYellow},
                                                    "Arial-BoldMT", kRelationSize);
        text->setAnchorPoint(engine::kAnchorBottomLeft);
        text->setPosition(kRelationX + 8, y);
        addChild(text);
        y += kRow;
    }
    // Everything above the relations is placed from a, the y where the next relation would begin.
    // Without relations a is 60: the attributes run from 75 to 195, the portrait sits at 330 and
    // the tip is 380 high. A block put in between needs the offsets above it raised, and the
    // height with them.
    const float a = kRow * static_cast<float>(partner->relations.size()) + kFirstRelation;
    addSplitLine({35, a + 10}, kLineWidth);

    RoleAttrConf_t attributes;
    GameData::getPartnerAttrConf(1, m_partnerId, &attributes);
    addText("基础属性", kWhite, {kRelationX, a + 160}, kHeadingSize);
    addText(engine::format("生命：%d", attributes.life), kWhite, {kAttributeX, a + 135});
    addText(engine::format("内功：%d", attributes.inAttack), kWhite, {kAttributeX, a + 115});
    addText(engine::format("外功：%d", attributes.outAttack), kWhite, {kAttributeX, a + 95});
    addText(engine::format("内防：%d", attributes.inDef), kWhite, {kAttributeX, a + 75});
    addText(engine::format("外防：%d", attributes.outDef), kWhite, {kAttributeX, a + 55});
    addText(engine::format("暴击：%d", attributes.crit), kWhite, {kAttributeX, a + 35});
    addText(engine::format("韧性：%d", attributes.toughness), kWhite, {kAttributeX, a + 15});
    addSplitLine({35, a + 185}, kLineWidth);

    KvBaseButton* portrait = KvBaseButton::create(
        engine::format("PnlPartnerResource/circle_%d.png", partner->quarty).c_str(), kPortraitPriority);
    portrait->setImage(engine::format("headicon/headicon_%d.png", m_partnerId).c_str(), -1);
    portrait->setPosition(60, a + 270);
    addChild(portrait);
    addText(partner->name, kGold, {135, a + 260});
    addText(qualityLine(partner->quarty), qualityColor(partner->quarty), {kRelationX, a + 190});
    addText(professionName(partner->profession), kProfessionColour, {kRelationX, a + 210});

    addActionButton("携带", kTakeButton, {this, &PartnerTips::Fun1});
    addActionButton("出售", kSellButton, {this, &PartnerTips::Fun2});
    setContentSize({kWidth, a + 320});
}

void PartnerTips::Fun1(engine::Node* /*sender*/) {
    OnlineManager::sharedManager()->userUsePartnerCard(m_itemId, 0);
}

void PartnerTips::Fun2(engine::Node* /*sender*/) {
    // Keeps the tip alive to the end of the method, since the owner's handler or closeTips may
    // release it.
    const engine::Retained<PartnerTips> self = this;
    if (m_sell) {
        // The handler gets the bag key, the item id and 1, in this order, whatever count the stack
        // holds.
        engine::Array* details = engine::Array::create();
        details->add(engine::Integer::create(m_bagKey));
        details->add(engine::Integer::create(m_itemId));
        details->add(engine::Integer::create(1));
        m_sell(details);
    }
    closeTips();
}

// The note's payload is not read; the partner shown is the one setContent kept. The box goes on
// the top layer, not on this tip, so it does not go away with the tip.
void PartnerTips::useCardComplete(engine::Object* /*note*/) {
    const engine::Retained<PartnerTips> self = this;
    KvTopLayer::getInstance()->ShowTip("携带成功！");
    if (GetPartnerMessageBox* box = GetPartnerMessageBox::create(m_partnerId)) {
        KvTopLayer::getInstance()->addChild(box);
    }
    closeTips();
    OnlineManager::sharedManager()->userGetPackageToOnline();
}
