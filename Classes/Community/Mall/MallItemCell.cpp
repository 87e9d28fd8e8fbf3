/*
 * Shows one mall offer and carries its purchase as far as the request to the server. create builds
 * the whole view with placeholder texts, and loadData then fills it from a record and hides what
 * the offer does not use, so it has to follow create. The price to pay, the remaining limit and
 * the seconds left are kept in members that the later updates and the buy dialog read. A buy tap
 * opens a count box, and its confirmation checks the player's gold before the request goes out.
 * While an offer cannot be bought, an overlay text stands in the button's place.
 */
#include "Community/Mall/MallItemCell.h"

#include "Config/GameData.h"
#include "Controlls/ColorLabelTTF.h"
#include "Controlls/CommonTips.h"
#include "Controlls/DxUtils.h"
#include "Controlls/GoldGuideMessageBox.h"
#include "Controlls/GoodsCountMessageBox.h"
#include "Controlls/KvButton.h"
#include "Controlls/KvTips.h"
#include "Controlls/KvTipsLayer.h"
#include "Controlls/KvTopLayer.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Scale9Sprite.h"
#include "Network/OnlineManager.h"
#include "Player/UserData.h"

#include <map>

using namespace engine;

namespace {

constexpr const char* kFont = "Arial-BoldMT";
constexpr Color kNameColour{255, 255, 0};
constexpr Color kSaleWordColour{242, 190, 106};
constexpr Color kWhiteColour{255, 255, 255};
constexpr Color kGreenColour{0, 255, 0};
constexpr Color kOverlayColour{255, 250, 0};
// Tag of the child that holds the coloured part of a ColorLabelTTF, written between dollar signs
// in its text.
constexpr int32_t kColouredPart = 1;
constexpr int kBadgeZ = 2;
constexpr int kNewBadge = 1;
constexpr int kHotBadge = 2;
constexpr float kRowWordX = 65;
constexpr float kRowIconX = 90;
constexpr float kRowAmountX = 110;
// How far the sale row moves down when it is the only row in the price box.
constexpr float kLoneRowDrop = 15;

// Lets callers change just the number or clock and keep the white words around it. Gives null for
// a null label or when the child is missing or of another type, so results are tested before use.
LabelTTF* colouredPart(ColorLabelTTF* label) {
    return label ? dynamic_cast<LabelTTF*>(label->getChildByTag(kColouredPart)) : nullptr;
}

/// One row of the price box: a word, right-aligned, a small gold icon and the amount.
Node* priceRow(Node* box, Node* back, LabelTTF*& word, LabelTTF*& amount, const char* placeholder) {
    const float h = back->getContentSize().height;
    word = LabelTTF::create(placeholder, kFont, 18);
    word->setAnchorPoint({1, 0.5f});
    word->setPosition(kRowWordX, h / 2);
    back->addChild(word);
    Sprite* gold = Sprite::createWithSpriteFrame(DxUtils::initSpriteFrameWithName("item_2.png"));
    gold->setScale(0.5f);
    gold->setPosition(kRowIconX, h / 2);
    back->addChild(gold);
    amount = LabelTTF::create("0", kFont, 18);
    amount->setAnchorPoint({0, 0.5f});
    amount->setPosition(kRowAmountX, h / 2);
    back->addChild(amount);
    box->addChild(back);
    return back;
}

} // namespace

// The priority has to be set before init, because loadView derives the priorities of the buttons
// from it. Returns null when init fails.
MallItemCell* MallItemCell::create(int priority) {
    auto* cell = engine::make<MallItemCell>();
    cell->setPrority(priority);
    return cell->init() ? cell : nullptr;
}

bool MallItemCell::init() {
    if (!Sprite::init()) {
        return false;
    }
    setDisplayFrame(DxUtils::initSpriteFrameWithName("Shop/mall_cell_bg.png"));
    setAnchorPoint({0, 0});
    loadView();
    return true;
}

// Hours are not wrapped at a day: 3661 gives 01:01:01 and 90061 gives 25:01:01.
std::string MallItemCell::clockOf(uint32_t seconds) {
    return format("%02u:%02u:%02u", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

// The texts set here are placeholders, replaced or hidden once loadData runs.
void MallItemCell::loadView() {
    const Size size = getContentSize();
    m_name = LabelTTF::create("藏经阁钥匙", kFont, 20);
    m_name->setColor(kNameColour);
    m_name->setPosition(size.width / 2, size.height - 17);
    addChild(m_name);
    m_ownedLabel = ColorLabelTTF::create("已有: $0$", kWhiteColour, {kGreenColour}, kFont, 18);
    m_ownedLabel->setAnchorPoint({0.5f, 0.5f});
    m_ownedLabel->setPosition(size.width / 2, size.height - 50);
    addChild(m_ownedLabel);
    createItemInfo();
    createItemPrice();
    m_description = LabelTTF::create("商品描述", kFont, 20, {size.width - 30, 60}, TextAlignment::Left);
    m_description->setPosition(size.width / 2, 100);
    addChild(m_description);
    // One below the cell's own priority, as for the goods icon.
    m_buy = KvButton::createWithFileAndPriority("public/public_btn_red.png", "public/public_btn_red_light.png",
                                                "public/public_btn_gray.png", m_priority - 1);
    m_buy->setName("BtnBuy");
    m_buy->setLbl("购买", kFont, 20, 0);
    m_buy->setPosition(size.width / 2, 40);
    m_buy->setEndCallback({this, &MallItemCell::onBuyClick});
    addChild(m_buy);
}

void MallItemCell::createItemInfo() {
    const Size size = getContentSize();
    Sprite* box = Sprite::create("Shop/item_bg.png");
    box->setPosition(size.width / 2, size.height - 140);
    addChild(box);
    const Size boxSize = box->getContentSize();
    m_badge = Sprite::create("Shop/new.png");
    m_badge->setAnchorPoint({0, 1});
    m_badge->setPosition(-2, boxSize.height + 1.5f);
    box->addChild(m_badge, kBadgeZ);
    m_icon = KvButton::create("public/public_bag_frame.png", m_priority - 1);
    m_icon->setName("BtnGoodsIcon");
    m_icon->setPosition(boxSize.width / 2, boxSize.height / 2 + 10);
    m_icon->setEndCallback({this, &MallItemCell::onShowTips});
    box->addChild(m_icon);
    m_limitLabel = LabelTTF::create("", kFont, 18);
    m_limitLabel->setAnchorPoint({0, 0});
    // Placed just right of the icon's lower corner, computed from the icon's position and size, so
    // the icon has to be placed first.
    m_limitLabel->setPosition(m_icon->getPositionX() + m_icon->getContentSize().width / 2 + 2,
                              m_icon->getPositionY() - m_icon->getContentSize().height / 2);
    box->addChild(m_limitLabel);
    m_countDown = Sprite::create("Shop/num_bg.png");
    m_countDown->setAnchorPoint({0.5f, 0});
    m_countDown->setPosition(boxSize.width / 2, 5);
    box->addChild(m_countDown);
    m_countDownLabel = ColorLabelTTF::create("期限: $10:22:22$", kWhiteColour, {kGreenColour}, kFont, 16);
    m_countDownLabel->setAnchorPoint({0.5f, 0.5f});
    m_countDownLabel->setPosition(m_countDown->getContentSize().width / 2, m_countDown->getContentSize().height / 2);
    m_countDown->addChild(m_countDownLabel);
}

void MallItemCell::createItemPrice() {
    const Size size = getContentSize();
    Sprite* box = Sprite::create("Shop/price_bg.png");
    box->setAnchorPoint({0.5f, 0});
    box->setPosition(size.width / 2, 140);
    addChild(box);
    const Size boxSize = box->getContentSize();
    // Both rows as wide as the box, as tall as the price slot.
    const Size rowSize{boxSize.width - 8, Sprite::create("Shop/num_bg.png")->getContentSize().height};
    Scale9Sprite* second = Scale9Sprite::create("Shop/num_bg.png");
    second->setContentSize(rowSize);
    Scale9Sprite* first = Scale9Sprite::create("public/public_label_shade.png");
    first->setContentSize(rowSize);
    // The two rows lie evenly about the middle: in a box 100 high they sit at 72 and 28.
    first->setPosition(boxSize.width / 2, boxSize.height * 0.72f);
    second->setPosition(boxSize.width / 2, boxSize.height * 0.28f);
    // The word of the first row never changes after this, so only its amount is kept in a member.
    LabelTTF* saleWord = nullptr;
    m_firstRow = priceRow(box, first, saleWord, m_salePrice, "售价:");
    saleWord->setColor(kSaleWordColour);
    m_secondRow = priceRow(box, second, m_secondWord, m_secondPrice, "VIP4:");
}

// Meant for a freshly built cell: it hides parts that do not apply but does not show them again.
// Fields are stored first because the price, the overlay and later the tips are worked out from
// them.
void MallItemCell::loadData(const shop_item_info_t& record, int tab) {
    UserData* user = UserData::sharedInstance();
    const int vip = user->getVipLevel();
    m_goodId = record.good_id;
    m_limit = record.remaining_limit;
    // Copied, because onShowTips lists the contents long after the record was handed in.
    m_contents.assign(record.contents.begin(), record.contents.end());
    m_vipPrice = static_cast<int>(record.vip_price);
    m_vipLevel = static_cast<int>(record.vip_level);

    // A positive limit is printed, and kSoldOut closes the offer. Another value leaves the label
    // empty and the button usable, and onBuyClick then passes kNoLimit.
    if (m_limit > 0) {
        m_limitLabel->setString(format("X%d", m_limit));
    } else if (m_limit == kSoldOut) {
        m_limitLabel->setVisible(false);
        hideBuyButton();
        setOverlay("已购买！");
    }
    // On this tab a VIP level that is too low blocks the purchase altogether; elsewhere it only
    // decides whether the VIP price applies.
    if (tab == kPackTab && vip < m_vipLevel) {
        hideBuyButton();
        setOverlay(format("VIP%d可购买！", m_vipLevel).c_str());
    }
    m_name->setString(record.name.str());
    if (record.badge == kNewBadge || record.badge == kHotBadge) {
        m_badge->setDisplayFrame(
            DxUtils::initSpriteFrameWithName(record.badge == kNewBadge ? "Shop/new.png" : "Shop/hot.png"));
    } else {
        m_badge->setVisible(false);
    }

    if (tab == kItemTab && m_contents.size() == 1) {
        m_icon->setImage(format("item_%u.png", m_contents[0].item_id).c_str(), 1);
        // The item id is kept as the cell's tag, where onShowTips reads it for the item tip.
        setTag(static_cast<int>(m_contents[0].item_id));
    } else {
        m_icon->setImage(m_vipPrice != 0 ? "public/vip_gift.png" : "public/gift.png", 1);
        // A gift holds several things or sits on another tab, so an owned count for one item would
        // have no meaning.
        m_ownedLabel->setVisible(false);
    }

    m_seconds = record.seconds_left;
    // Zero means an offer without a time limit: its clock is hidden and no timer is started.
    if (m_seconds != 0) {
        if (LabelTTF* time = colouredPart(m_countDownLabel)) {
            time->setString(clockOf(m_seconds));
        }
        schedule({this, &MallItemCell::onUpdate}, 1.0f);
    } else {
        m_countDown->setVisible(false);
    }

    m_salePrice->setString(format("%u", record.sale_price));
    m_price = static_cast<int>(record.sale_price);
    // A current price comes before a VIP price and applies to everyone. With sale 100 and current
    // 80, all pay 80. With sale 100, no current price and 60 from VIP 3, a VIP 4 player pays 60
    // while a VIP 2 player sees both prices and pays 100.
    if (record.current_price != 0) {
        m_secondWord->setString("现价:");
        m_secondPrice->setString(format("%u", record.current_price));
        m_price = static_cast<int>(record.current_price);
    } else if (record.vip_price != 0) {
        m_secondWord->setString(format("VIP%u:", record.vip_level));
        m_secondPrice->setString(format("%u", record.vip_price));
        if (vip >= m_vipLevel) {
            m_price = m_vipPrice;
        }
    } else {
        m_secondRow->setVisible(false);
        // With no second price the lone row is lowered towards the middle of the box.
        m_firstRow->setPositionY(m_firstRow->getPositionY() - kLoneRowDrop);
    }
    m_description->setString(record.description.str());
}

void MallItemCell::hideBuyButton() {
    // Disabled as well as hidden, so that it does not depend on visibility alone to refuse taps.
    m_buy->setEnable(false);
    m_buy->setVisible(false);
}

// Keeps at most one overlay by removing the previous one first. It takes the position and parent
// of the buy button, which stays in the scene even while hidden.
void MallItemCell::setOverlay(const char* text) {
    if (LabelTTF* old = m_overlay.get()) {
        old->removeFromParentAndCleanup(true);
    }
    LabelTTF* overlay = LabelTTF::create(text, kFont, 18);
    overlay->setColor(kOverlayColour);
    overlay->setPosition(m_buy->getPosition());
    m_buy->getParent()->addChild(overlay);
    m_overlay = overlay;
}

// Takes the limit left after a purchase. Here 0 means used up and is stored as kSoldOut, unlike in
// loadData, where a record with 0 leaves the offer open.
void MallItemCell::setBuyLimit(int limit) {
    if (limit == 0 || limit == kSoldOut) {
        hideBuyButton();
        m_limitLabel->setVisible(false);
        setOverlay("已购买！");
        m_limit = kSoldOut;
        return;
    }
    m_limit = limit;
    m_limitLabel->setString(format("X%d", limit));
}

// The coloured child may be missing, in which case only m_owned is updated.
void MallItemCell::setOwnCount(int count) {
    m_owned = count;
    if (LabelTTF* number = colouredPart(m_ownedLabel)) {
        number->setString(format("%d", count));
    }
}

// Brings the cell up to date once the player's VIP level reaches the one the offer asks for; below
// that level nothing changes.
void MallItemCell::refresh([[maybe_unused]] Node* sender) {
    if (UserData::sharedInstance()->getVipLevel() < m_vipLevel) {
        return;
    }
    if (m_vipPrice != 0) {
        m_price = m_vipPrice;
    }
    // A sold-out cell has no positive limit, so it keeps its overlay and its button stays hidden.
    if (m_limit > 0) {
        m_buy->setEnable(true);
        m_buy->setVisible(true);
        if (LabelTTF* old = m_overlay.get()) {
            old->removeFromParentAndCleanup(true);
        }
    }
}

// Runs once a second. Starting from 3 the clock shows 2, 1 and 0, and the fourth call stops the
// timer and puts up the overlay.
void MallItemCell::onUpdate([[maybe_unused]] float dt) {
    if (m_seconds > 0) {
        --m_seconds;
        if (LabelTTF* time = colouredPart(m_countDownLabel)) {
            time->setString(clockOf(m_seconds));
        }
        return;
    }
    unschedule({this, &MallItemCell::onUpdate});
    // The offer's time is up, but the button stays: the server starts the offer again.
    setOverlay("时间期限已到！");
}

void MallItemCell::onBuyClick([[maybe_unused]] Node* sender) {
    GoodsCountMessageBox* box =
        GoodsCountMessageBox::create(m_tab == kItemTab ? "购买道具" : "购买礼包", m_name->getString().c_str(), m_price,
                                     {this, &MallItemCell::onConfirmBuy}, {});
    if (!box) {
        return;
    }
    // Only a positive limit caps the count the player can choose.
    box->setBuyCountLimit(m_limit > 0 ? m_limit : GoodsCountMessageBox::kNoLimit);
    KvTopLayer::getInstance()->addChild(box);
}

// The count box passes the chosen count as the tag of the sender. A null sender or a count below 1
// ends the purchase without a message.
void MallItemCell::onConfirmBuy(Node* countButton) {
    const int count = countButton ? countButton->getTag() : 0;
    if (count <= 0) {
        return;
    }
    // Multiplied in 64 bits: a price of 50000 times 50000 pieces is 2500000000, more than a 32-bit
    // int can hold.
    const int64_t total = static_cast<int64_t>(m_price) * count;
    // Having exactly the total is enough. Too little gold leads to the recharge prompt, and no
    // request is sent.
    if (static_cast<int64_t>(UserData::sharedInstance()->getGold()) < total) {
        GoldGuideMessageBox::showGetGuideLayer("您的黄金不足，无法购买当前物品，是否充值？");
        return;
    }
    // Only the offer's id and the count are sent, not the price. Nothing in the cell changes here;
    // the new limit and owned count come in through setBuyLimit and setOwnCount.
    OnlineManager::sharedManager()->userBuyGoodsInShop(static_cast<int>(m_goodId), count);
}

// A single item gets the standard item tip, found through the tag that loadData set. A pack gets a
// list of its contents instead.
void MallItemCell::onShowTips(Node* icon) {
    if (m_tab == kItemTab) {
        KvTips::showItemTip(0, getTag(), -1, 0, icon);
        return;
    }
    // Keyed by item id, so the lines appear in id order rather than in the order of the record. If
    // an id occurs twice, try_emplace keeps the line of the first.
    std::map<int, std::string> lines;
    for (const item_unit_t& unit : m_contents) {
        // An id the item table lacks gets no line.
        if (const item* known = GameData::getItem(unit.item_id)) {
            lines.try_emplace(static_cast<int>(unit.item_id), format("%s X %u", known->item_name.c_str(), unit.count));
        }
    }
    CommonTips* tips = CommonTips::create();
    tips->setContent("", format("购买%s将会获得:", m_name->getString().c_str()).c_str(), lines);
    KvTipsLayer* layer = KvTipsLayer::create();
    layer->setTips(tips, nullptr);
    KvTopLayer::getInstance()->addChild(layer);
}
