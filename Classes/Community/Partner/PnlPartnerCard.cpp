/*
 * Opens a single partner's card over a dimmed opener, fills it in and plays its entrance. present
 * builds the dimmer and the card, then runs setPartner for the contents and showAni for the
 * motion, in that order. The growth ends in createCakes, which prepares three effect sprites and
 * schedules openCakes once for each. The card's buttons lead to closeCard, which takes away the
 * card and its dimmer together, since they are siblings under the opener.
 */
#include "Community/Partner/PnlPartnerCard.h"

#include "Config/GameData.h"
#include "Controlls/DxUtils.h"
#include "Controlls/GrayLayer.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/ProfessionText.h"
#include "Engine/Actions/Composite.h"
#include "Engine/Actions/Instant.h"
#include "Engine/Actions/Interval.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/SpriteFrame.h"
#include "Engine/Scene/TextureCache.h"
#include "ResourcesManager/EffectResource.h"

using namespace engine;

namespace {

constexpr float kRecruitRowY = -70;
constexpr float kStartScale = 0.1f;
constexpr float kGrowSeconds = 0.5f;
constexpr float kCakeGap = 0.4f;
constexpr float kHeadSide = 96;
// One place for each entry of m_cakes. openCakes uses the same index for both and checks it only
// against the size of m_cakes, so the two lengths must stay equal.
const Point kCakePlaces[] = {{20, 380}, {200, 440}, {450, 350}};

} // namespace

PnlPartnerCard* PnlPartnerCard::present(Node* opener, int itemId, int partnerId, bool bringToBag, bool infoOnly) {
    if (!opener) {
        return nullptr;
    }
    auto* dimmer = engine::create<GrayLayer>();
    // Both nodes are made before either is attached, so a failure returns null and leaves the
    // opener as it was.
    PnlPartnerCard* card = dimmer ? open(opener) : nullptr;
    if (!card) {
        return nullptr;
    }
    // The dimmer goes in before the card so that the card is drawn on top of it.
    opener->addChild(dimmer);
    opener->addChild(card);
    const Size room = opener->getContentSize();
    const Size size = card->getContentSize();
    // Half of the spare room goes on either side: a card 400 wide in an opener 960 wide starts at
    // x = 280.
    card->setPosition((room.width - size.width) / 2, (room.height - size.height) / 2);
    card->setPartner(itemId, partnerId, bringToBag, infoOnly);
    card->showAni(dimmer);
    return card;
}

PnlPartnerCard::PnlPartnerCard() {
    observe(note::USE_PARTNER_CARD_NOTE, &PnlPartnerCard::usePartnerCardSucc);
}

TouchLayer* PnlPartnerCard::loadLayer() {
    // It swallows every touch, so that the screen below does not react while the card is shown.
    setPrority(kPopupPriority);
    return this;
}

void PnlPartnerCard::setPartner(int itemId, int partnerId, bool bringToBag, bool infoOnly) {
    // The information form loses Bring and the title. The recruit form loses the information row
    // and the close button, and its Bring row moves to the recruit height, which leaves Bring as
    // its way out.
    if (infoOnly) {
        m_bring->setVisible(false);
        m_title->setVisible(false);
    } else {
        if (Node* info = getChildByTag(kInfoRow)) {
            info->setVisible(false);
        }
        if (Node* bring = getChildByTag(kBringRow)) {
            bring->setPositionY(kRecruitRowY);
        }
        m_close->setVisible(false);
    }
    m_itemId = itemId;
    const item* row = GameData::getItem(static_cast<uint32_t>(itemId));
    RoleAttrConf_t stats;
    // stats has no initial values, so it may be read only when this lookup succeeds; otherwise the
    // six labels keep their texts from the scene file.
    const bool hasStats = GameData::getPartnerAttrConf(1, partnerId, &stats) != nullptr;

    // The item's own picture comes first, then a 96 by 96 cut of the partner's head icon. If
    // neither loads, the head keeps the picture it has.
    SpriteFrame* portrait = DxUtils::initSpriteFrameWithName(format("item_%d.png", itemId).c_str());
    if (!portrait) {
        if (Texture* head =
                TextureCache::sharedTextureCache()->addImage(format("headicon/headicon_%d.png", partnerId))) {
            portrait = SpriteFrame::createWithTexture(head, Rect{0, 0, kHeadSide, kHeadSide});
        }
    }
    if (portrait) {
        m_head->setDisplayFrame(portrait);
    }
    if (row) {
        if (Texture* ring =
                TextureCache::sharedTextureCache()->addImage(format("PnlPartnerResource/circle_%d.png", row->quarty))) {
            m_circle->setDisplayFrame(SpriteFrame::createWithTexture(ring, Rect{Point{}, m_circle->getContentSize()}));
        }
        m_name->setString(row->item_name);
        m_type->setString(std::string(professionName(row->profession)));
    }
    if (hasStats) {
        const std::pair<LabelTTF*, int> values[] = {
            {m_hp, stats.life},           {m_toughness, stats.toughness}, {m_outAttack, stats.outAttack},
            {m_outDefence, stats.outDef}, {m_inAttack, stats.inAttack},   {m_inDefence, stats.inDef}};
        for (const auto& [label, value] : values) {
            label->setString(format("%d", value));
        }
    }
    // Until this is set the mode is 0, which matches neither branch of onBring, so a card that was
    // never filled ignores that button.
    m_bringMode = bringToBag ? kBringToBag : kBringCloses;
}

void PnlPartnerCard::showAni(GrayLayer* dimmer) {
    m_dimmer = dimmer;
    setScale(kStartScale);
    runAction(
        Sequence::create(ScaleTo::create(kGrowSeconds, 1.0f), CallFunc::create({this, &PnlPartnerCard::createCakes})));
}

// The sprites are made in advance but join the card one at a time, so m_cakes holds them until
// then. Counted from showAni, they appear at about 0.5, 0.9 and 1.3 seconds.
void PnlPartnerCard::createCakes() {
    for (auto& cake : m_cakes) {
        cake = EffectResource::sharedInstance()->spriteWithEffect(kOpeningEffect, false, true);
    }
    m_cakesShown = 0;
    runAction(Sequence::create({CallFunc::create({this, &PnlPartnerCard::openCakes}), DelayTime::create(kCakeGap),
                                CallFunc::create({this, &PnlPartnerCard::openCakes}), DelayTime::create(kCakeGap),
                                CallFunc::create({this, &PnlPartnerCard::openCakes})}));
}

void PnlPartnerCard::openCakes() {
    const auto shown = static_cast<size_t>(m_cakesShown);
    // An effect that could not be made leaves a null entry. Its turn is skipped but still counted,
    // so the following sprite keeps its own place and time.
    if (shown < m_cakes.size() && m_cakes[shown]) {
        m_cakes[shown]->setPosition(kCakePlaces[shown]);
        addChild(m_cakes[shown]);
    }
    ++m_cakesShown;
}

void PnlPartnerCard::closeCard() {
    if (GrayLayer* dimmer = m_dimmer.get()) {
        dimmer->removeFromParent();
    }
    // This comes last because leaving the parent may destroy the card; no member may be touched
    // afterwards.
    removeFromParent();
}

void PnlPartnerCard::onBring([[maybe_unused]] Node* sender) {
    if (m_bringMode == kBringToBag) {
        // The tip is shown by the top layer and not by the card, so it does not go away with the
        // card.
        KvTopLayer::getInstance()->ShowTip("放入背包成功！");
        closeCard();
    } else if (m_bringMode == kBringCloses) {
        closeCard();
    }
}

void PnlPartnerCard::onBag([[maybe_unused]] Node* sender) {
    closeCard();
}

void PnlPartnerCard::onClose([[maybe_unused]] Node* sender) {
    closeCard();
}
