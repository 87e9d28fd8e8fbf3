/*
 * Advances a partner's aptitude by one level for a stone and a card, with gold as an option for
 * certain success. setItem fills the dialog and asks for the item counts, which countsArrived
 * writes into the labels. onUpgrade checks what is held and sends the request; upgraded applies
 * the reply to the labels, the gold and the partner. The labels' tags serve as the dialog's state:
 * level, counts and shown gold are read back from them, so text and tag have to change together.
 */
#include "Community/Partner/PnlUpgradeLayer.h"

#include "Community/StartServer/ServerStartJudgeNode.h"
#include "Config/GameData.h"
#include "Controlls/DxUtils.h"
#include "Controlls/GoldGuideMessageBox.h"
#include "Controlls/KvTopLayer.h"
#include "Engine/Actions/Composite.h"
#include "Engine/Actions/Instant.h"
#include "Engine/Actions/Interval.h"
#include "Engine/Core/Log.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Messages/BagMessages.h"
#include "Network/Protocol/Messages/PartnerMessages.h"
#include "Player/PartnerData.h"
#include "Player/UserData.h"

using namespace engine;

namespace {

constexpr int kDialogPriority = -100;
constexpr int kCountKind = 5;
// Both tables are indexed by the present level: at level 4 an advance has a 30% chance, or is
// certain for 50 gold.
constexpr std::array<int, PnlUpgradeLayer::kLevels> kGold = {5,   15,  25,  40,  50,  60,  70,  80,  95,  105,
                                                             115, 125, 135, 150, 160, 170, 180, 190, 205, 215};
constexpr std::array<int, PnlUpgradeLayer::kLevels> kRate = {90, 80, 60, 40, 30, 20, 15, 10, 5, 5,
                                                             5,  5,  5,  5,  5,  5,  5,  5,  5, 5};
// The range includes both ends, and an item's distance from the first is its place in
// m_allPurpose: 10204 is label 2.
constexpr uint32_t kFirstAllPurpose = 10202;
constexpr uint32_t kLastAllPurpose = 10205;
const Point kPlatePlace{120, 165};
const Color kHave{0, 255, 0};
const Color kChanged{255, 0, 0};
constexpr float kBlinkSeconds = 1;
constexpr int kBlinks = 3;

// Places the child by half the holder's size, as its position counts from the holder's corner.
void centre(Node* holder, Node* child) {
    const Size size = holder->getContentSize();
    child->setPosition(size.width / 2, size.height / 2);
    holder->addChild(child);
}

} // namespace

// No value means there is no next level; showLevel and onUpgrade use this as their test for the
// top.
std::optional<int> PnlUpgradeLayer::goldFor(int level) {
    return level >= 0 && level < kLevels ? std::optional<int>(kGold[static_cast<size_t>(level)]) : std::nullopt;
}

std::optional<int> PnlUpgradeLayer::rateFor(int level) {
    return level >= 0 && level < kLevels ? std::optional<int>(kRate[static_cast<size_t>(level)]) : std::nullopt;
}

// The replies arrive as notes, so the observers are in place before setItem sends its first
// request.
PnlUpgradeLayer::PnlUpgradeLayer() {
    observe(note::PARTNER_UPGRADE_NOTE, &PnlUpgradeLayer::upgraded);
    observe(note::GET_ALL_PURPOSE_CARD_COUNT_NOTE, &PnlUpgradeLayer::countsArrived);
    observe(note::SETUSERATTR_NOTE, &PnlUpgradeLayer::showDeposit);
}

GrayLayer* PnlUpgradeLayer::loadLayer() {
    setPrority(kDialogPriority);
    updateDeposit();
    return this;
}

void PnlUpgradeLayer::updateDeposit() {
    const uint32_t gold = UserData::sharedInstance()->getGold();
    m_gold->setString(UserData::getShortNum(gold));
    m_gold->setColor(engine::kWhite);
    m_gold->setVisible(true);
    // Keeps the exact gold beside its shortened text, so that showDeposit can tell whether it
    // changed.
    m_gold->setTag(static_cast<int32_t>(gold));
}

void PnlUpgradeLayer::showDeposit() {
    if (static_cast<uint32_t>(m_gold->getTag()) == UserData::sharedInstance()->getGold()) {
        return;
    }
    m_gold->stopAllActions();
    m_gold->setColor(kChanged);
    m_gold->runAction(Sequence::create(Blink::create(kBlinkSeconds, kBlinks),
                                       CallFunc::create({this, &PnlUpgradeLayer::updateDeposit})));
}

// Shows the number held against the one needed, green when that is enough. The tag is what
// onUpgrade checks and upgraded counts down.
void PnlUpgradeLayer::showCount(LabelTTF* label, int count) {
    label->setString(format("%d/1", count));
    label->setTag(count);
    label->setColor(count > 0 ? kHave : engine::kWhite);
}

// Gives null for an item that is not an all-purpose card, which callers use to tell the kinds
// apart.
LabelTTF* PnlUpgradeLayer::allPurposeLabel(uint32_t item) const {
    return item >= kFirstAllPurpose && item <= kLastAllPurpose ? m_allPurpose[item - kFirstAllPurpose] : nullptr;
}

// The kind of all-purpose card that fits depends on the partner's quarty value, added to the base
// number.
uint32_t PnlUpgradeLayer::allPurposeCard() const {
    return kAllPurposeBase + (m_conf ? m_conf->quarty : 0);
}

// Reads the level from the aptitude label's tag, so set that tag before calling. The gold toggle
// turns the chance into 100%; the price is shown either way.
void PnlUpgradeLayer::showLevel() {
    const int level = m_aptitude->getTag();
    const bool gold = m_goldToggle && m_goldToggle->getTurnOn();
    const std::optional<int> rate = rateFor(level);
    const std::optional<int> price = goldFor(level);
    // At the top level there is no next one: no chance, no price, no advancing.
    m_rate->setString(!rate ? "已满级" : gold ? "100%" : format("%d%%", *rate));
    m_price->setString(price ? format("%d", *price) : "-");
    m_upgrade->setEnabled(rate.has_value());
}

// Call it once per dialog, since the pictures and toggles are added and not replaced. If either
// argument is null, nothing is filled in and no counts are asked for.
void PnlUpgradeLayer::setItem(const PartnerConf_t* conf, PartnerData* partner) {
    m_conf = conf;
    m_partner = partner;
    if (!conf || !partner) {
        return;
    }
    const auto level = static_cast<int>(partner->aptitude);
    m_name->setString(conf->name);
    m_aptitude->setString(format("+%d", level));
    m_aptitude->setTag(level);

    if (SpriteFrame* stone = DxUtils::initSpriteFrameWithName("item_10059.png")) {
        Sprite* picture = Sprite::create();
        picture->setDisplayFrame(stone);
        centre(m_stone, picture);
    }
    centre(m_card, Sprite::create(format("headicon/headicon_%d.png", conf->id)));
    Sprite* figure = Sprite::create(format("standby/sprite_%u.png", partner->resourceId));
    figure->setPosition(kPlatePlace);
    m_plate->addChild(figure);

    // The two markers only give the places; the tag decides the name, the callback and the member
    // each toggle is stored in.
    const std::pair<int, Node*> toggles[] = {{kGoldToggleTag, m_spend}, {kCardToggleTag, m_use}};
    for (const auto& [tag, marker] : toggles) {
        KvToggleButton* toggle =
            KvToggleButton::create("public/ticket_frame.png", "public/ticket_green.png", kDialogPriority - 1);
        toggle->setTag(tag);
        toggle->setName(tag == kGoldToggleTag ? "GoldToggle" : "CardToggle");
        toggle->setPosition(marker->getPosition());
        toggle->setEndCallback(tag == kGoldToggleTag ? Callback<Node*>{this, &PnlUpgradeLayer::onToggle}
                                                     : Callback<Node*>{this, &PnlUpgradeLayer::onUseClick});
        if (Node* parent = marker->getParent()) {
            parent->addChild(toggle);
        }
        (tag == kGoldToggleTag ? m_goldToggle : m_cardToggle) = toggle;
    }
    // All counts start at 0, so until the reply arrives onUpgrade finds no stone and sends
    // nothing.
    for (LabelTTF* label : m_allPurpose) {
        label->setString("X0");
        label->setTag(0);
    }
    showCount(m_stones, 0);
    showCount(m_cards, 0);
    showLevel();
    OnlineManager::sharedManager()->userGetItemListCountToOnline(
        {10202, 10203, 10204, 10205, kStone, static_cast<uint32_t>(conf->item_id)}, kCountKind);
}

// Sorts each count to its label by item number; an item that matches none is passed over, and a
// label without an entry keeps its count. A payload of another type is ignored.
void PnlUpgradeLayer::countsArrived(Object* payload) {
    const auto* delivered = dynamic_cast<NotificeObject*>(payload);
    const auto* reply = delivered ? delivered->message<cli_user_get_item_list_count_out>() : nullptr;
    if (!reply || !m_conf) {
        return;
    }
    for (const item_unit_t& entry : reply->items) {
        const auto count = static_cast<int>(entry.count);
        if (entry.item_id == kStone) {
            showCount(m_stones, count);
        } else if (LabelTTF* label = allPurposeLabel(entry.item_id)) {
            label->setString(format("X%d", count));
            label->setTag(count);
        } else if (entry.item_id == static_cast<uint32_t>(m_conf->item_id)) {
            showCount(m_cards, count);
        }
    }
}

// Changes the shown count, and refuses without touching it when the result would be negative, as
// with -1 on a count of 0, or when the item is no all-purpose card.
bool PnlUpgradeLayer::addAllPurposeCard(int item, int delta) {
    LabelTTF* label = allPurposeLabel(static_cast<uint32_t>(item));
    if (!label || label->getTag() + delta < 0) {
        return false;
    }
    label->setTag(label->getTag() + delta);
    label->setString(format("X%d", label->getTag()));
    return true;
}

void PnlUpgradeLayer::onToggle([[maybe_unused]] Node* toggle) {
    showLevel();
}

// The toggle has already turned when this runs. Switching on takes one card off the shown count,
// from 3 to 2, and switching off puts it back; with none to take, the toggle is switched off
// again.
void PnlUpgradeLayer::onUseClick([[maybe_unused]] Node* toggle) {
    KvToggleButton* card = m_cardToggle.get();
    if (!card) {
        return;
    }
    const auto kind = static_cast<int>(allPurposeCard());
    if (!card->getTurnOn()) {
        addAllPurposeCard(kind, 1);
        return;
    }
    if (!addAllPurposeCard(kind, -1)) {
        KvTopLayer::getInstance()->ShowTip("您的百搭卡不足！");
        card->setselect(false);
    }
}

// Nothing is deducted here, only checked: gold, then card, then stone, the first one short ending
// the attempt with its message. The counts change when upgraded gets the reply.
void PnlUpgradeLayer::onUpgrade([[maybe_unused]] Node* sender) {
    const std::optional<int> gold = goldFor(m_aptitude->getTag());
    if (!gold || !m_conf) {
        return;
    }
    // Without the gold toggle the price is 0, so the gold check passes and the request asks for
    // the ordinary chance.
    const int price = m_goldToggle && m_goldToggle->getTurnOn() ? *gold : 0;
    if (UserData::sharedInstance()->getGold() < static_cast<uint32_t>(price)) {
        if (GoldGuideMessageBox* box =
                GoldGuideMessageBox::create("您的黄金不足，无法使用黄金100%成功功能，是否充值？")) {
            KvTopLayer::getInstance()->addChild(box);
        }
        return;
    }
    const bool allPurpose = m_cardToggle && m_cardToggle->getTurnOn();
    if (!allPurpose && m_cards->getTag() < 1) {
        KvTopLayer::getInstance()->ShowTip("您没有当前伙伴的卡牌，无法进阶！");
        return;
    }
    if (m_stones->getTag() <= 0) {
        KvTopLayer::getInstance()->ShowTip("您的进阶石不足！");
        return;
    }
    OnlineManager::sharedManager()->userPartnerUpgrade(m_conf->id, price, allPurpose);
}

// Applies the reply. Gold and one stone go whether the advance worked or not, a card only on
// success: after a failure with 7 stones and 2 own cards the labels show 6 and 2.
void PnlUpgradeLayer::upgraded(Object* payload) {
    const auto* delivered = dynamic_cast<NotificeObject*>(payload);
    const auto* reply = delivered ? delivered->message<cli_user_partner_upgrade_out>() : nullptr;
    if (!reply || !m_conf) {
        return;
    }
    UserData::sharedInstance()->addGold(-static_cast<int>(reply->gold_spent));
    if (reply->success != 0) {
        KvTopLayer::getInstance()->ShowTip(format("%s伙伴进阶成功！", m_conf->name.c_str()).c_str());
        const int level = m_aptitude->getTag() + 1;
        // The new level is worked out from the tag, as it is not read from the reply.
        ServerStartJudgeNode::partnerAptitudeChange(level);
        m_aptitude->setString(format("X%d", level));
        m_aptitude->setTag(level);
        // The dialog writes the new aptitude into the partner, as the server has.
        if (PartnerData* partner = m_partner.get()) {
            partner->aptitude = static_cast<uint32_t>(level);
        }
        // Comes after the tag is set, so chance and price are those of the new level; on reaching
        // the top it also disables the button.
        showLevel();
        // The reply names the card used: an all-purpose number finds its label, anything else
        // counts as the partner's own card.
        if (LabelTTF* label = allPurposeLabel(reply->card_item_used)) {
            label->setTag(std::max(label->getTag() - 1, 0));
            label->setString(format("X%d", label->getTag()));
        } else {
            showCount(m_cards, std::max(m_cards->getTag() - 1, 0));
        }
    } else {
        KvTopLayer::getInstance()->ShowTip(format("很遗憾，%s伙伴进阶失败了！", m_conf->name.c_str()).c_str());
    }
    showCount(m_stones, std::max(m_stones->getTag() - 1, 0));
}

void PnlUpgradeLayer::onClose([[maybe_unused]] Node* sender) {
    removeFromParent();
}
