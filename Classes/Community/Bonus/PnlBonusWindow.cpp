/*
 * Fills five reward pages from the packed words in UserDataEx and from server replies. A touched
 * tab goes through BonusPages::select to a page number; the login, level and power pages are built
 * at once from local data, while the two rankings send a request and are drawn when the reply
 * arrives. A claim is remembered in m_claimedRow; its reply marks that row taken, updates the
 * stored word and glow, and tells the listener. Gift-box replies replace the shown list in the
 * same way as a page.
 */
#include "Community/Bonus/PnlBonusWindow.h"

#include "Community/Bonus/BonusToast.h"
#include "Community/Bonus/PlatformBonusType.h"
#include "Community/Bonus/PnlForceToItem.h"
#include "Community/Bonus/PnlRankingItem.h"
#include "Config/GameData.h"
#include "Controlls/KvListView.h"
#include "Controlls/KvTips.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/PressedButton.h"
#include "Controlls/TouchPriorities.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Messages/BonusMessages.h"
#include "Network/Protocol/Messages/RankMessages.h"
#include "Player/HeroData.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"

#include <ctime>

using namespace engine;

namespace {

// Both row counts are bound to other data: kNumerals is read by login row and needs at least
// kLoginRows entries, and each mask carries one bit a row.
constexpr int kLoginRows = 6;
constexpr int kLevelRows = 10;
// First exchanges of three runs of consecutive ids, one a row: login rows use 3001 to 3006, level
// rows 3007 to 3016, power rows 3191 to 3197.
constexpr int kFirstLoginExchange = 3001;
constexpr int kFirstLevelExchange = 3007;
constexpr int kFirstPowerExchange = 3191;
constexpr int kLevelStep = 10;
// The login word is days * 10000 + mask: 40001 means four days with the first row taken. Six bits
// reach at most 63, so the rows' bits stay clear of the days.
constexpr uint32_t kLoginWordScale = 10000;
constexpr std::array<int, 7> kFightPoints = {10000, 50000, 100000, 200000, 400000, 600000, 800000};
constexpr const char* kNumerals[] = {"二", "三", "四", "五", "六", "七"};
constexpr int kRowPriority = -49;
constexpr float kBonusRowGap = 15;
constexpr float kRowGap = 10;
// Codes sent with the ranking request; drawing the reply uses PnlRankingItem's own kinds instead.
constexpr uint32_t kLevelRanking = 101;
constexpr uint32_t kPowerRanking = 102;
constexpr int kGiftBoxKind = 1;

// An unknown exchange gives an empty list, so its row still appears, without rewards.
std::vector<ItemUnit_t> gainsOf(int exchangeId) {
    const SwapItem_t* exchange = GameData::getSwapItem(exchangeId);
    return exchange ? exchange->itemOut : std::vector<ItemUnit_t>{};
}

bool bitSet(uint32_t mask, int bit) {
    return ((mask >> bit) & 1u) != 0;
}

} // namespace

PnlBonusWindow::PnlBonusWindow() {
    observe(note::GET_PLATFORM_BONUS_NOTE, &PnlBonusWindow::getBonusSucc);
    observe(note::GET_GIFT_BOX_NOTE, &PnlBonusWindow::getGiftBoxSucc);
    observe(note::RECIEVE_GIFT_BOX_NOTE, &PnlBonusWindow::recieveGiftSucc);
    observe(note::GET_USER_RANK_NOTE, &PnlBonusWindow::getUserRankSucc);
}

TouchLayer* PnlBonusWindow::loadLayer() {
    // Must precede createOption, which derives the tab priority from getPrority().
    setPrority(priority::kScreen);
    createOption();
    return this;
}

void PnlBonusWindow::createOption() {
    // The names, the holders and the Page values share one order: a tab's index is the page number
    // that onOptionSelect switches on.
    const char* names[kPages] = {"TabWeekLogin", "TabLevelTarget", "TabLevelRanking", "TabPowerTarget",
                                 "TabPowerRanking"};
    const UserDataEx* words = UserDataEx::shareInstance();
    for (size_t i = 0; i < m_holders.size(); ++i) {
        m_pages.addTab(m_holders[i], names[i], "public/public_btn_menu_big.png", "public/public_btn_menu_big_sele.png",
                       getPrority() - 1, {this, &PnlBonusWindow::onOptionSelect});
    }
    m_pages.addGlow(kLoginPage, words->hasLoginBonus());
    m_pages.addGlow(kLevelPage, words->hasLvBonus());
    // Opens on a page with something to claim, logins before levels, and falls back to the logins
    // when neither has.
    const int first = words->hasLoginBonus() ? kLoginPage : words->hasLvBonus() ? kLevelPage : kLoginPage;
    onOptionSelect(m_pages.tab(static_cast<size_t>(first)));
}

void PnlBonusWindow::setTitle(const std::string& text, bool centred) {
    if (centred) {
        m_title->setAnchorPoint({0.5f, 0.5f});
        m_title->setPosition(587.7f, 280.6f);
        m_title->setFontSize(22);
    } else {
        m_title->setAnchorPoint({0, 0.5f});
        m_title->setPosition(263.6f, 527.2f);
        m_title->setFontSize(16);
    }
    m_title->setString(text);
}

void PnlBonusWindow::onOptionSelect(Node* button) {
    const int page = m_pages.select(button);
    switch (page) {
    case kLoginPage:
        showWeekLogins();
        break;
    case kLevelPage:
        showLevelTargets();
        break;
    case kLevelRankingPage:
        // Kept until the reply, as getUserRankSucc passes it on to pick the kind of ranking drawn.
        m_rankingKind = PnlRankingItem::kLevelRanking;
        OnlineManager::sharedManager()->userGetRankInfo(kLevelRanking);
        break;
    case kPowerPage:
        showPowerTargets();
        break;
    case kPowerRankingPage:
        m_rankingKind = PnlRankingItem::kPowerRanking;
        OnlineManager::sharedManager()->userGetRankInfo(kPowerRanking);
        break;
    default:
        break;
    }
}

void PnlBonusWindow::showWeekLogins() {
    const uint32_t word = UserDataEx::shareInstance()->weekLoginWord;
    const int days = static_cast<int>(word / kLoginWordScale);
    const uint32_t mask = word % kLoginWordScale;
    std::vector<std::string> titles;
    std::vector<std::vector<ItemUnit_t>> rewards;
    std::vector<int> states;
    for (int i = 0; i < kLoginRows; ++i) {
        titles.push_back(engine::format("一周登陆%s天", kNumerals[i]));
        rewards.push_back(gainsOf(kFirstLoginExchange + i));
        // The title asks for i + 2 days, so the row opens once days exceeds i + 1. With 40001 row
        // 0 is taken, rows 1 and 2 are claimable and rows 3 to 5 stay locked; the lock is tested
        // before the bit.
        states.push_back(i + 1 >= days     ? BonusItem::kLocked
                         : bitSet(mask, i) ? BonusItem::kTaken
                                           : BonusItem::kClaimable);
    }
    setListView(kBonusWeekLogin, titles, rewards, states);
    setTitle("说明：每周登陆一定次数可领取", false);
}

void PnlBonusWindow::showLevelTargets() {
    const int level = UserData::sharedInstance()->getLV();
    const uint32_t mask = UserDataEx::shareInstance()->levelBonusMask;
    std::vector<std::string> titles;
    std::vector<std::vector<ItemUnit_t>> rewards;
    std::vector<int> states;
    for (int i = 0; i < kLevelRows; ++i) {
        // Row 2, for example, asks for level 30, gives exchange 3009 and is recorded in bit 2.
        const int target = kLevelStep * (i + 1);
        titles.push_back(engine::format("达到%d级", target));
        rewards.push_back(gainsOf(kFirstLevelExchange + i));
        states.push_back(level < target    ? BonusItem::kLocked
                         : bitSet(mask, i) ? BonusItem::kTaken
                                           : BonusItem::kClaimable);
    }
    setListView(kBonusLevelTarget, titles, rewards, states);
    setTitle("说明：达到一定等级可领取", false);
}

void PnlBonusWindow::showPowerTargets() {
    HeroData* hero = UserData::sharedInstance()->getHero();
    // Without a hero the fight points count as 0, which is below all the targets.
    const int fightPoint = hero ? hero->getFightPoint() : 0;
    const uint32_t mask = UserDataEx::shareInstance()->powerTargetMask;
    std::vector<Node*> rows;
    for (int i = 0; i < static_cast<int>(kFightPoints.size()); ++i) {
        // The taken bit is tested first, so a claimed row stays taken even if the fight points
        // drop below its target later.
        const int state = bitSet(mask, i)                                      ? PnlForceToItem::kTaken
                          : fightPoint >= kFightPoints[static_cast<size_t>(i)] ? PnlForceToItem::kClaimable
                                                                               : PnlForceToItem::kBelowTarget;
        if (PnlForceToItem* row = PnlForceToItem::open(this)) {
            row->setContent(PnlForceToItem::kPowerTarget, i + 1, kFirstPowerExchange + i,
                            kFightPoints[static_cast<size_t>(i)], state, kRowPriority);
            rows.push_back(row);
        }
    }
    setListView(rows);
}

// Titles set the number of rows; a missing reward list becomes empty and a missing state locked.
// Rows without tags use their row id as tag and report to this window, while rows with tags carry
// the caller's number and get no listener.
void PnlBonusWindow::setListView(int kind, const std::vector<std::string>& titles,
                                 const std::vector<std::vector<ItemUnit_t>>& rewards, const std::vector<int>& states,
                                 const std::vector<int>* tags) {
    std::vector<Node*> rows;
    for (size_t i = 0; i < titles.size(); ++i) {
        BonusItem* row = BonusItem::create();
        // Row ids pack the kind and a row number counted from 1, which onBonusItemClick splits
        // again by division and remainder; this needs fewer rows than kIdsPerKind.
        const int rowId = kind * BonusItem::kIdsPerKind + 1 + static_cast<int>(i);
        row->setPriority(getPrority());
        row->loadData(rowId, titles[i], i < rewards.size() ? rewards[i] : std::vector<ItemUnit_t>{},
                      i < states.size() ? states[i] : BonusItem::kLocked);
        if (tags && i < tags->size()) {
            row->setTag((*tags)[i]);
        } else {
            row->setListener(this);
            row->setTag(rowId);
        }
        rows.push_back(row);
    }
    m_pages.showRows(rows, getPrority() - 2, kBonusRowGap);
}

void PnlBonusWindow::setListView(const std::vector<Node*>& rows) {
    m_pages.showRows(rows, BonusPages::kListPriority, kRowGap);
}

void PnlBonusWindow::onBonusItemClick(int rowId) {
    // getBonusSucc needs this to find the row, as it reads just the kind and the exchange from the
    // reply.
    m_claimedRow = rowId;
    OnlineManager::sharedManager()->userGetPlatformBonusToOnline(static_cast<uint32_t>(rowId / BonusItem::kIdsPerKind),
                                                                 static_cast<uint32_t>(rowId % BonusItem::kIdsPerKind));
}

void PnlBonusWindow::onBonusItemUnitClick(int itemId, int count, [[maybe_unused]] Point point, Node* node) {
    KvTips::showItemTip(0, itemId, -1, count, node);
}

void PnlBonusWindow::getBonusSucc(Object* payload) {
    const auto* note = dynamic_cast<NotificeObject*>(payload);
    const auto* reply = note ? note->message<cli_user_get_platform_bonus_out>() : nullptr;
    if (!reply) {
        return;
    }
    const uint32_t kind = reply->kind;
    // Other kinds go straight to the toast at the end.
    if (kind == kBonusWeekLogin || kind == kBonusLevelTarget) {
        KvListView* list = m_pages.list();
        for (const Retained<Node>& row : list ? list->getItems() : std::vector<Retained<Node>>{}) {
            auto* item = dynamic_cast<BonusItem*>(row.get());
            if (item && item->getTag() == m_claimedRow) {
                item->setState(BonusItem::kTaken);
            }
        }
        // The window books the claim in the player's words itself; the next login brings the server's.
        UserDataEx* words = UserDataEx::shareInstance();
        const int row = m_claimedRow % BonusItem::kIdsPerKind;
        // The word changes only when the remembered row belongs to the kind in the reply; row 0 is
        // excluded because row - 1 is the shift.
        if (row >= 1 && m_claimedRow / BonusItem::kIdsPerKind == static_cast<int>(kind)) {
            if (kind == kBonusLevelTarget) {
                words->levelBonusMask |= 1u << (row - 1);
                m_pages.setGlow(kLevelPage, words->hasLvBonus());
            } else {
                const uint32_t days = words->weekLoginWord / kLoginWordScale;
                // OR makes a repeated reply change nothing: claiming row 2 turns 40001 into 40003,
                // and a second time leaves it so.
                const uint32_t mask = (words->weekLoginWord % kLoginWordScale) | 1u << (row - 1);
                words->weekLoginWord = days * kLoginWordScale + mask;
                m_pages.setGlow(kLoginPage, words->hasLoginBonus());
            }
        }
        if (m_listener) {
            m_listener->onGetBonusSucc(static_cast<int>(kind));
        }
    }
    BonusToast::showGains(static_cast<int>(reply->exchange_id));
}

void PnlBonusWindow::getUserRankSucc(Object* payload) {
    m_pages.showRanking(payload, m_rankingKind);
}

void PnlBonusWindow::getGiftBoxSucc(Object* payload) {
    const auto* note = dynamic_cast<NotificeObject*>(payload);
    const auto* reply = note ? note->message<cli_user_gift_box_info_out>() : nullptr;
    if (!reply) {
        return;
    }
    std::vector<std::string> titles;
    std::vector<std::vector<ItemUnit_t>> rewards;
    std::vector<int> states;
    std::vector<int> tags;
    for (const gift_box_t& box : reply->boxes) {
        const std::time_t when = box.purchase_time;
        std::tm local{};
        // Fills in the local time; tm_year counts from 1900 and tm_mon from 0, hence the additions
        // in the title.
        localtime_r(&when, &local);
        titles.push_back(engine::format("您于%d年%d月%d日%d时在商城购买的商品:", local.tm_year + 1900, local.tm_mon + 1,
                                        local.tm_mday, local.tm_hour));
        std::vector<ItemUnit_t> contents;
        for (const item_unit_t& unit : box.contents) {
            contents.push_back({static_cast<int>(unit.item_id), static_cast<int>(unit.count)});
        }
        rewards.push_back(contents);
        states.push_back(BonusItem::kClaimable);
        // The box id travels as the row's tag in place of a row id.
        tags.push_back(static_cast<int>(box.box_id));
    }
    setListView(kBonusLevelTarget, titles, rewards, states, &tags);
}

void PnlBonusWindow::recieveGiftSucc(Object* payload) {
    const auto* note = dynamic_cast<NotificeObject*>(payload);
    const auto* reply = note ? note->message<cli_user_gift_box_get_out>() : nullptr;
    if (!reply) {
        return;
    }
    Array* lines = Array::create();
    for (const item_unit_t& unit : reply->items) {
        if (const item* row = GameData::getItem(unit.item_id)) {
            lines->add(engine::String::create(
                engine::format("%s X %d", row->item_name.c_str(), static_cast<int>(unit.count))));
        }
    }
    if (!lines->empty()) {
        KvTopLayer::getInstance()->ShowTip(lines);
    }
    // Asks for the list again even when nothing was toasted, so that getGiftBoxSucc redraws it
    // from the server's answer.
    OnlineManager::sharedManager()->userGetGiftBoxInfo(kGiftBoxKind);
}
