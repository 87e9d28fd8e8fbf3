/*
 * Builds the VIP screen from the player's level, recharge total and mask of taken gifts, then
 * handles claims. The upper part shows progress to the next level; the lower part is a paged list
 * in which page index p describes level p + 1. A claim goes to the server in onGetGiftClick, which
 * remembers the button in m_claiming. The reply arrives as a notification in getBonusSucc, which
 * greys that button and sets the level's bit in the shared mask.
 */
#include "Community/Vip/VipLayer.h"

#include "Community/Vip/PnlRechargeLayer.h"
#include "Config/GameData.h"
#include "Config/VipConf.h"
#include "Controlls/BagItemButton.h"
#include "Controlls/ColorLabelTTF.h"
#include "Controlls/KvButton.h"
#include "Controlls/KvContainLayer.h"
#include "Controlls/KvListScrollView.h"
#include "Controlls/KvTips.h"
#include "Controlls/KvTopLayer.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "Engine/Scene/LabelTTF.h"
#include "Global.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Messages/BonusMessages.h"
#include "Notifications.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"
#include "Util/TextFunctions.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr const char* kFont = "Arial-BoldMT";
constexpr Color kVipYellow{255, 255, 0};
constexpr Color kVipGreen{0, 255, 0};
constexpr Color kVipWhite{255, 255, 255};
constexpr Color kVipOrange{255, 126, 0};
constexpr const char* kRedImage = "public/public_btn_red.png";
constexpr const char* kRedPressedImage = "public/public_btn_red_light.png";
constexpr const char* kGreyImage = "public/public_btn_gray.png";
constexpr int kCloseZ = 5;
/// The controls sit one above the screen; the close button above everything on it.
constexpr int kClosePriority = -49;
constexpr int kControlPriority = -41;
constexpr int kGiftSlots = 6;
constexpr int kSlotsPerRow = 3;
constexpr float kBadgeShift = 40;

// Column 0 of a level's VIP row is the gold it takes to reach it; column 1, read in
// createScrollCellNode, is the exchange id of its gift.
int threshold(int level) {
    return GameData::getVipFunction(level, 0);
}

} // namespace

// Measures gold between the current level's threshold and the next one's. With thresholds of 100
// and 500 and 200 gold, 300 remain and the bar is (200 - 100) / (500 - 100) = 0.25 full. At the
// top level, or once the gold has reached the next threshold, Progress keeps its default remaining
// and fill.
VipLayer::Progress VipLayer::progressOf(int level, int rechargedGold) {
    const int top = VipConf::kTopLevel;
    const int v = std::clamp(level, 0, top);
    // The top level has no next one: its own threshold stands in, and the bar is full.
    const int cur = threshold(v);
    const int next = v < top ? threshold(v + 1) : threshold(top);
    Progress progress;
    progress.next = next;
    // next > cur also keeps the division below from dividing by zero when two levels share a
    // threshold.
    if (v < top && rechargedGold < next && next > cur) {
        progress.remaining = next - rechargedGold;
        // The clamp covers gold below the current level's own threshold, which would otherwise
        // give a negative scale.
        progress.fill = std::clamp(static_cast<float>(rechargedGold - cur) / static_cast<float>(next - cur), 0.f, 1.f);
    }
    return progress;
}

// Opens on the lowest reached level whose gift is still unclaimed, else on the level after the
// player's. Level 3 with mask 0b001 gives page 1, which is level 2; with mask 0b111 it gives page
// 3, which is level 4. Once there is no later page the last one is used, and level 0 starts on
// page 0.
int VipLayer::startPage(int level, uint32_t takenMask) {
    const int v = std::clamp(level, 0, VipConf::kTopLevel);
    for (int l = 1; l <= v; ++l) {
        // Bit l - 1 belongs to level l; createScrollCellNode and getBonusSucc use the same layout.
        if ((takenMask & (1u << (l - 1))) == 0) {
            return l - 1;
        }
    }
    return v <= kPages - 2 ? v : kPages - 1;
}

VipLayer::VipLayer() {
    observe(note::GET_PLATFORM_BONUS_NOTE, &VipLayer::getBonusSucc);
}

bool VipLayer::init() {
    if (!TouchLayer::init()) {
        return false;
    }
    setPrority(kPriority);
    loadView();
    return true;
}

void VipLayer::onEnter() {
    TouchLayer::onEnter();
    // Set again after the base class has entered, so kPriority is what holds whenever the screen
    // comes on stage.
    setPrority(kPriority);
}

void VipLayer::loadView() {
    const float w = Global::_ui_width;
    const float h = Global::_ui_heigth;
    Sprite* back = Sprite::create("public/public_window2.png");
    back->setAnchorPoint({0, 0});
    back->setPosition(0, 0);
    const Size backSize = back->getContentSize();
    // The background is stretched to the UI size on each axis; the test avoids dividing by zero
    // for an image without a size.
    if (backSize.width > 0 && backSize.height > 0) {
        back->setScaleX(w / backSize.width);
        back->setScaleY(h / backSize.height);
    }
    addChild(back);

    KvButton* close = KvButton::createWithFileAndPriority("public/public_close.png", "public/public_close_light.png",
                                                          nullptr, kClosePriority);
    close->setName("BtnVipClose");
    close->setAnchorPoint({1, 1});
    close->setPosition(w, h + 5);
    close->setEndCallback({this, &VipLayer::onCloseClick});
    addChild(close, kCloseZ);

    LabelTTF* title = LabelTTF::create("VIP", kFont, 24);
    title->setColor(kVipYellow);
    title->setPosition(w / 2, h - 34);
    addChild(title);

    Node* progress = createVipProgressView();
    progress->setPosition(w / 2, h / 2 + 160);
    addChild(progress);
    Node* pages = createVipInfoView();
    pages->setPosition(w / 2, h / 2 - 100);
    addChild(pages);
}

// Draws a level from digit images, for values 0 to 99; negative ones count as 0. For 12 the
// returned sprite is the 1 and the 2 hangs on its right edge as a child, so callers position one
// node. Its own content size covers the first digit alone.
Sprite* VipLayer::createVipNum(int n) {
    const int value = std::max(0, n);
    Sprite* number = Sprite::create(format("VIP/%d.png", value <= 9 ? value : value / 10 % 10));
    if (value >= 10) {
        Sprite* ones = Sprite::create(format("VIP/%d.png", value % 10));
        ones->setAnchorPoint({0, 0.5f});
        ones->setPosition(number->getContentSize().width, number->getContentSize().height / 2);
        number->addChild(ones);
    }
    number->setAnchorPoint({0, 0.5f});
    return number;
}

Node* VipLayer::createVipProgressView() {
    UserData* user = UserData::sharedInstance();
    const int v = user->getVipLevel();
    const int total = static_cast<int>(user->rechargeTotal);
    const Progress progress = progressOf(v, total);

    Node* view = Node::create();
    view->setContentSize({900, 200});
    view->setAnchorPoint({0.5f, 0.5f});

    Sprite* left = Sprite::create("VIP/VIP.png");
    left->setAnchorPoint({0, 0});
    // A one-digit level takes less room, so its badge starts 40 further right.
    left->setPosition(v <= 9 ? kBadgeShift : 0, 0);
    view->addChild(left);
    Sprite* leftNumber = createVipNum(v);
    leftNumber->setPosition(left->getContentSize().width, left->getContentSize().height / 2);
    left->addChild(leftNumber);

    Sprite* right = Sprite::create("VIP/VIP.png");
    right->setAnchorPoint({1, 0});
    right->setPosition(860, 0);
    view->addChild(right);
    // Built for the top level too, where v + 1 is no real level; as a child of the right badge it
    // disappears when that is hidden below.
    Sprite* rightNumber = createVipNum(v + 1);
    rightNumber->setPosition(right->getContentSize().width, right->getContentSize().height / 2);
    right->addChild(rightNumber);

    KvButton* recharge = KvButton::create("VIP/recharge_btn_bg.png", kControlPriority);
    recharge->setName("BtnRecharge");
    recharge->setLbl("充值", kFont, 22, 0);
    recharge->setAnchorPoint({0.5f, 1});
    recharge->setPosition(450, 190);
    recharge->setEndCallback({this, &VipLayer::onRechargeClick});
    view->addChild(recharge);

    std::string text;
    if (v > VipConf::kTopLevel - 1) {
        text = format("$$$您已达到最高VIP%d级会员$", v);
        right->setVisible(false);
    } else {
        text = format("您再消耗$%d$黄金将升级为更尊贵的$VIP%d$级会员", progress.remaining, v + 1);
    }
    ColorLabelTTF* line = ColorLabelTTF::create(text, kVipOrange, {kVipYellow, kVipGreen}, kFont, 18);
    line->setAnchorPoint({0.5f, 0.5f});
    line->setPosition(450, 115);
    view->addChild(line);

    Sprite* slot = Sprite::create("VIP/jiangyan_bg.png");
    slot->setPosition(450, 80);
    view->addChild(slot);
    Sprite* fill = Sprite::create("VIP/jiangyan.png");
    fill->setAnchorPoint({0, 0.5f});
    // Anchored at its left edge and placed so that the full width is centred on 450; scaling then
    // lets the bar grow from left to right.
    fill->setPosition(450 - fill->getContentSize().width / 2, 80);
    fill->setScaleX(progress.fill);
    view->addChild(fill);
    LabelTTF* amounts = LabelTTF::create(format("%d / %d", total, progress.next), kFont, 18);
    amounts->setPosition(450, 80);
    view->addChild(amounts);
    return view;
}

// Lays all pages side by side in one wide container and lets the list show one page width of it.
// Level 1 sits at x 0 and level 3 at 2 * kPageWidth, which is what makes the list index equal to
// level - 1.
Node* VipLayer::createVipInfoView() {
    Sprite* back = Sprite::create("VIP/content_bg.png");
    const Size size = back->getContentSize();

    KvContainLayer* container = KvContainLayer::create(kControlPriority);
    container->setOpacity(0);
    container->setAnchorPoint({0.5f, 0.5f});
    container->setContentSize({kPageWidth * kPages, kPageHeight});
    container->setPosition(0, 0);
    for (int level = 1; level <= kPages; ++level) {
        Node* page = createScrollCellNode(level);
        page->setPosition((static_cast<float>(level) - 1) * kPageWidth, 0);
        container->addChild(page);
    }
    const int start = startPage(UserData::sharedInstance()->getVipLevel(), UserDataEx::shareInstance()->vipGiftTaken);
    KvListScrollView* list =
        KvListScrollView::create(0, kPages, kPageWidth, kControlPriority, {kPageWidth, kPageHeight}, container);
    list->setPosition((size.width - kPageWidth) / 2, (size.height - kPageHeight) / 2);
    list->setDelegate(this);
    back->addChild(list);
    m_pages = list;
    // m_page is what the arrows count from, so it must start on the same page as the list.
    m_page = start;
    list->setListIndex(start, false);

    KvButton* left = KvButton::create("VIP/point.png", kControlPriority);
    left->setName("BtnLeft");
    left->setFlipX(true);
    left->setAnchorPoint({1, 0.5f});
    left->setPosition(-20, size.height / 2);
    left->setEndCallback({this, &VipLayer::onLeftClick});
    back->addChild(left);
    KvButton* right = KvButton::create("VIP/point.png", kControlPriority);
    right->setName("BtnRight");
    right->setAnchorPoint({0, 0.5f});
    right->setPosition(size.width + 20, size.height / 2);
    right->setEndCallback({this, &VipLayer::onRightClick});
    back->addChild(right);
    return back;
}

// Builds one level's page: its description on the left, its gift slots and claim button on the
// right. The claimed state is read once here; later changes reach the button through showTaken.
Node* VipLayer::createScrollCellNode(int level) {
    UserData* user = UserData::sharedInstance();
    const int v = user->getVipLevel();
    const uint32_t taken = UserDataEx::shareInstance()->vipGiftTaken;

    Node* page = Node::create();
    page->setContentSize({kPageWidth, kPageHeight});
    std::vector<std::string> lines;
    // The description packs its lines into one string separated by #. Without a VIP table it is
    // empty and the page has no text.
    split(GameData::pVipConf ? GameData::pVipConf->getDescription(level) : std::string(), "#", lines);
    float top = 270;
    for (const std::string& text : lines) {
        ColorLabelTTF* line = ColorLabelTTF::create(text, kVipWhite, {kVipGreen}, kFont, 18);
        line->setAnchorPoint({0, 1});
        line->setPosition(20, top);
        page->addChild(line);
        // Each line starts where the previous one ended, so lines of different height do not
        // overlap.
        top -= line->getContentSize().height;
    }

    Node* gift = Node::create();
    gift->setContentSize({300, 300});
    gift->setAnchorPoint({1, 1});
    gift->setPosition(kPageWidth, 285);
    page->addChild(gift);
    ColorLabelTTF* title = ColorLabelTTF::create(format("$VIP%d$成长礼包", level), kVipWhite, {kVipGreen}, kFont, 18);
    title->setAnchorPoint({0.5f, 1});
    title->setPosition(150, 285);
    gift->addChild(title);

    // A level whose gift names no exchange, or an exchange the table lacks, shows empty slots.
    const SwapItem_t* exchange = GameData::getSwapItem(GameData::getVipFunction(level, 1));
    for (int j = 0; j < kGiftSlots; ++j) {
        BagItemButton* slot = BagItemButton::create("VIP/item_bg.png", kPriority);
        const float step = slot->getContentSize().width + 15;
        // Three slots to a row, rows 92 apart. For an 80 wide slot, step is 95 and j = 4 lands at
        // x 140 (95 * 1 + 45), y 118 (210 - 92). The cast to int drops the fraction, so x is
        // whole.
        slot->setPosition(static_cast<float>(static_cast<int>(step * static_cast<float>(j % kSlotsPerRow) + 45)),
                          static_cast<float>(210 - (j / kSlotsPerRow) * 92));
        if (exchange && static_cast<size_t>(j) < exchange->itemOut.size()) {
            const ItemUnit_t& gain = exchange->itemOut[static_cast<size_t>(j)];
            slot->setImage(format("item_%d.png", gain.itemId).c_str(), 1);
            slot->setItemNum(gain.count);
            // The tag carries the item id to onShowTips. Slots without a gain get neither tag nor
            // callback, so pressing them opens no tip.
            slot->setTag(gain.itemId);
            slot->setEndCallback({this, &VipLayer::onShowTips});
        }
        gift->addChild(slot);
    }

    KvButton* claim = KvButton::createWithFileAndPriority(kRedImage, kRedPressedImage, kGreyImage, kControlPriority);
    claim->setName(format("BtnClaim%d", level));
    claim->setLbl("领取", kFont, 20, 0);
    claim->setPosition(150, 40);
    // While the gift can still be asked for, the tag is its level; showTaken replaces it with
    // kTakenTag, and the click and reply handlers tell the two states apart by it.
    claim->setTag(level);
    claim->setEndCallback({this, &VipLayer::onGetGiftClick});
    if (v < level) {
        // Out of reach, yet pressable: the press explains why.
        claim->setButtonBgImage(kGreyImage, kGreyImage, kGreyImage);
    } else if ((taken & (1u << (level - 1))) != 0) {
        showTaken(claim);
    }
    gift->addChild(claim);
    return page;
}

// The level in the tag is lost here, so a caller that still needs it must read it first.
void VipLayer::showTaken(KvButton* button) {
    button->setTag(kTakenTag);
    button->setButtonBgImage(kGreyImage, kGreyImage, kGreyImage);
    button->setLbl("已领取", kFont, 20, 0);
}

void VipLayer::onLeftClick([[maybe_unused]] Node* sender) {
    // Moves the list and does not write m_page itself. The right arrow works the same way and
    // stops at kPages - 1.
    if (m_page > 0 && m_pages) {
        m_pages->setListIndex(m_page - 1, true);
    }
}

void VipLayer::onRightClick([[maybe_unused]] Node* sender) {
    if (m_page <= kPages - 2 && m_pages) {
        m_pages->setListIndex(m_page + 1, true);
    }
}

void VipLayer::onGetGiftClick(Node* button) {
    auto* claim = dynamic_cast<KvButton*>(button);
    if (!claim) {
        return;
    }
    const int level = claim->getTag();
    // Tested before the level comparison, since kTakenTag is a marker and not a level.
    if (level == kTakenTag) {
        KvTopLayer::getInstance()->ShowTip("您的vip礼包已领取！");
        return;
    }
    if (UserData::sharedInstance()->getVipLevel() < level) {
        KvTopLayer::getInstance()->ShowTip("您的vip等级不足，目前无法领取！");
        return;
    }
    // Only a claim that went out waits for its reply.
    if (OnlineManager::sharedManager()->userGetPlatformBonusToOnline(kGrowthGiftKind, static_cast<uint32_t>(level)) >
        0) {
        m_claiming = claim;
    }
}

// Marks the waiting button as taken and lists what was received. Replies of another kind, and ones
// that come when no claim is waiting, are ignored, so other users of this notification do not grey
// a button here.
void VipLayer::getBonusSucc(Object* payload) {
    const auto* delivered = dynamic_cast<NotificeObject*>(payload);
    const auto* reply = delivered ? delivered->message<cli_user_get_platform_bonus_out>() : nullptr;
    // The daily gift shares the kind; only a claim made here is answered here.
    KvButton* claim = m_claiming.get();
    if (!reply || reply->kind != kGrowthGiftKind || !claim || claim->getTag() == kTakenTag) {
        return;
    }
    const int level = claim->getTag();
    m_claiming = nullptr;
    showTaken(claim);
    // Kept in the shared player data, so a screen opened later draws this gift as taken and
    // startPage passes over it. Level 3 sets 0b100.
    UserDataEx::shareInstance()->vipGiftTaken |= 1u << (level - 1);
    // The items come from the exchange the reply names, not from the page. If the table lacks it,
    // the claim still counts as taken and just the tip is left out.
    const SwapItem_t* exchange = GameData::getSwapItem(static_cast<int>(reply->exchange_id));
    if (!exchange) {
        return;
    }
    Array* lines = Array::create();
    for (const ItemUnit_t& gain : exchange->itemOut) {
        // Items missing from the item table are skipped, as there is no name to print.
        if (const item* known = GameData::getItem(static_cast<uint32_t>(gain.itemId))) {
            lines->add(String::create(format("%s X %d", known->item_name.c_str(), gain.count)));
        }
    }
    KvTopLayer::getInstance()->ShowTip(lines);
}

void VipLayer::onShowTips(Node* itemButton) {
    const auto* slot = dynamic_cast<BagItemButton*>(itemButton);
    if (slot) {
        KvTips::showItemTip(0, slot->getTag(), -1, slot->getItemNum(), itemButton);
    }
}

void VipLayer::onRechargeClick([[maybe_unused]] Node* sender) {
    if (PnlRechargeLayer* recharge = PnlRechargeLayer::open(this)) {
        recharge->setAnchorPoint({0, 0});
        // Centres a 960 wide panel: a UI width of 1136 gives x 88. The z order below puts it over
        // the close button.
        recharge->setPosition((Global::_ui_width - 960) / 2, 0);
        addChild(recharge, kCloseZ + 1);
    }
}

void VipLayer::onCloseClick([[maybe_unused]] Node* sender) {
    removeFromParent();
}
