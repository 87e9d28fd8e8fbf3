/*
 * Shows the gold shop as two tabs of goods and grows the current list one server page at a time.
 * Requests go out on opening, on a tab change and when the list is scrolled to its end; the goods
 * appear when the reply comes back as a notification and refreshItemList rebuilds the scroll view
 * around the cells it keeps. For single items it then asks for the numbers owned, which
 * refreshItemCount writes into the cells. Purchases and attribute changes also arrive as
 * notifications and update the cells in place.
 */
#include "Community/Mall/MallLayer.h"

#include "Community/Mall/MallItemCell.h"
#include "Community/Vip/PnlRechargeLayer.h"
#include "Config/GameData.h"
#include "Controlls/KvButton.h"
#include "Controlls/KvContainLayer.h"
#include "Controlls/KvGroup.h"
#include "Controlls/KvListScrollView.h"
#include "Controlls/KvListScrollViewPage.h"
#include "Controlls/KvMessageBox.h"
#include "Controlls/KvSelectButton.h"
#include "Controlls/KvTopLayer.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"
#include "Global.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Messages/BagMessages.h"
#include "Network/Protocol/Messages/MallMessages.h"
#include "Notifications.h"
#include "Player/UserData.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr const char* kFont = "Arial-BoldMT";
constexpr Color kTabCaption{255, 255, 0};
// Four cells at a pitch of 220 fill exactly this width, so one list page shows kCellsPerPage
// goods.
constexpr float kListWidth = 880;
constexpr float kListHeight = 500;
constexpr float kCellHeight = 445;
constexpr float kCellWidth = 210;
constexpr Point kListAt{40, 90};
constexpr float kDotsX = 480;
constexpr int kItemCountKind = 4;
constexpr uint32_t kNoBadgeKey = 3;

// Sorting on the raw value would put goods without a badge, stored as 0, ahead of badge 1.
uint32_t badgeKey(uint32_t badge) {
    return badge == 0 ? kNoBadgeKey : badge;
}

// Rounds up so that a part-filled page counts: 4 goods give 1 page, 5 give (5 + 3) / 4 = 2, and 0
// give none.
int pagesOf(size_t count) {
    return static_cast<int>((count + MallLayer::kCellsPerPage - 1) / MallLayer::kCellsPerPage);
}

} // namespace

bool MallLayer::itemCom(const shop_item_info_t& a, const shop_item_info_t& b) {
    return badgeKey(a.badge) < badgeKey(b.badge);
}

// The handlers are registered before init sends the first request, so its reply finds
// refreshItemList listening.
MallLayer::MallLayer() : m_tabs(KvGroup::create()) {
    m_tabs->setCallback({this, &MallLayer::selectTab});
    observe(note::GET_MALL_GOODS_INFO, &MallLayer::refreshItemList);
    observe(note::GET_ITEM_COUNT_FROM_SHOP, &MallLayer::refreshItemCount);
    observe(note::BUY_ITEM_FROM_SHOP_SUCCESS, &MallLayer::buyGoodsSuccess);
    observe(note::SETUSERATTR_NOTE, &MallLayer::refresh);
}

bool MallLayer::init() {
    if (!GrayLayer::init()) {
        return false;
    }
    setPrority(kPriority);
    loadView();
    return true;
}

void MallLayer::loadView() {
    m_window = Sprite::create("public/public_window1.png");
    m_window->setPosition(Global::_ui_middle);
    addChild(m_window);
    const Size size = m_window->getContentSize();
    const float w = size.width;
    const float h = size.height;

    const std::pair<const char*, const char*> tabs[] = {{"道具", "BtnItemTab"}, {"礼包", "BtnPackTab"}};
    for (int i = 0; i < 2; ++i) {
        KvSelectButton* tab = KvSelectButton::create("public/public_btn_menu.png", "public/public_btn_menu_sele.png",
                                                     kControlPriority, true);
        tab->setName(tabs[i].second);
        // Tags 1 and 2 are kItemTab and kPackTab, and selectTab reads them back as the tab number.
        tab->setTag(i + 1);
        tab->setPosition(150.f * static_cast<float>(i + 1), h - 32);
        tab->setLbl(tabs[i].first, kFont, 24, 0);
        tab->setLblColor(kTabCaption);
        m_tabs->addBtn(tab);
        m_window->addChild(tab);
    }
    m_tabs->setSelectButtonByIndex(0);

    KvButton* recharge = KvButton::create("PnlPartnerResource/btn_recharge.png", kControlPriority);
    recharge->setName("BtnRecharge");
    recharge->setLbl("充值", kFont, 22, 0);
    recharge->setPosition(w - 250, h - 31.5f);
    recharge->setEndCallback({this, &MallLayer::onRecharge});
    m_window->addChild(recharge);
    KvButton* close = KvButton::createWithFileAndPriority("public/public_close.png", "public/public_close_light.png",
                                                          nullptr, kControlPriority);
    close->setName("BtnMallClose");
    close->setAnchorPoint({1, 1});
    close->setPosition(w + 10, h + 10);
    close->setEndCallback({this, &MallLayer::onCloseClick});
    m_window->addChild(close);

    Sprite* bar = Sprite::create("public/public_num_bg.png");
    bar->setAnchorPoint({0, 0});
    bar->setPosition(50, 15);
    m_window->addChild(bar);
    const Size barSize = bar->getContentSize();
    Sprite* gold = Sprite::create("public/gold.png");
    gold->setAnchorPoint({0, 0.5f});
    gold->setPosition(5, barSize.height / 2);
    bar->addChild(gold);
    m_gold = LabelTTF::create(UserData::getShortNum(UserData::sharedInstance()->getGold()), kFont, 18);
    m_gold->setAnchorPoint({1, 0.5f});
    m_gold->setPosition(barSize.width - 10, barSize.height / 2);
    bar->addChild(m_gold);

    // m_highestPage is still 0 here, so this asks for page 1 of the item tab.
    OnlineManager::sharedManager()->userGetShopInfo(m_tab, m_highestPage + 1);
}

// A null sender stands for the current tab and so does nothing. The page counters start over
// because they belong to one tab, while the old cells stay up until the reply.
void MallLayer::selectTab(Node* sender) {
    const int tab = sender ? sender->getTag() : m_tab;
    if (tab == m_tab) {
        return;
    }
    // The tab itself changes with the reply.
    m_highestPage = 0;
    m_listPage = 0;
    OnlineManager::sharedManager()->userGetShopInfo(tab, 0);
}

// The list calls this as its delegate. With pages 1 and 2 received it asks for page 3; an empty
// reply leaves the list as it is.
void MallLayer::scrollToEnd() {
    OnlineManager::sharedManager()->userGetShopInfo(m_tab, m_highestPage + 1);
}

void MallLayer::refreshItemList(Object* payload) {
    const auto* delivered = dynamic_cast<NotificeObject*>(payload);
    const auto* reply = delivered ? delivered->message<cli_user_shop_info_out>() : nullptr;
    if (!reply) {
        return;
    }
    const int tab = static_cast<int>(reply->tab);
    // An empty page for the tab on show adds nothing, so the list stays. An empty reply for the
    // other tab goes on, since the old tab's goods must still be cleared.
    if (tab == m_tab && reply->goods.empty()) {
        return;
    }
    std::vector<shop_item_info_t> goods(reply->goods.begin(), reply->goods.end());
    // The sort covers this page alone, so a good with badge 1 on page 2 still follows all of page
    // 1. Being stable, it keeps the server's order among equal badges.
    std::stable_sort(goods.begin(), goods.end(), &MallLayer::itemCom);
    // A page already received is not fresh: the list is rebuilt from the cells at hand and no good
    // is added twice.
    const bool fresh = static_cast<int>(reply->page) > m_highestPage;
    if (fresh) {
        m_highestPage = static_cast<int>(reply->page);
    }
    if (tab != m_tab) {
        m_cells.clear();
        m_tab = tab;
    }

    if (KvListScrollView* old = m_list.get()) {
        if (KvListScrollViewPage* dots = old->getScrollPage()) {
            dots->removeFromParentAndCleanup(true);
        }
        // The cells leave the old container before it is destroyed, without cleanup so that their
        // actions and timers survive the move. The Retained references keep them alive while they
        // have no parent.
        for (const Retained<MallItemCell>& cell : m_cells) {
            cell->removeFromParentAndCleanup(false);
        }
        old->removeFromParentAndCleanup(true);
    }

    std::vector<uint32_t> ids;
    const size_t count = m_cells.size() + (fresh ? goods.size() : 0);
    KvContainLayer* container = KvContainLayer::create(kControlPriority);
    container->setOpacity(0);
    container->setAnchorPoint({0.5f, 0.5f});
    container->setContentSize({static_cast<float>(count) * kCellWidth, kCellHeight});
    container->setPosition(0, 0);
    KvListScrollView* list = KvListScrollView::create(m_listPage, pagesOf(count), kListWidth, kPriority - 2,
                                                      {kListWidth, kListHeight}, container);
    list->setPosition(kListAt);
    list->setDelegate(this);
    m_window->addChild(list);
    m_list = list;
    // Reopens the page the player was on, so that an arriving page does not throw the list back to
    // its start.
    list->setListIndex(m_listPage, false);
    list->setScrollPage({kDotsX, kListAt.y - 20}, nullptr);
    if (KvListScrollViewPage* dots = list->getScrollPage()) {
        // The dots count all goods of the tab, not just those loaded: with 4 of 9 goods here the
        // list has 1 page and the dots show 3.
        dots->setPageNum(pagesOf(reply->total_goods));
        dots->setCurPageIndex(m_listPage);
    }

    if (fresh) {
        // A later page continues one pitch after the last cell: with cells at 0, 220, 440 and 660
        // the next good stands at 880.
        Point start = m_cells.empty() ? Point{0, 0} : m_cells.back()->getPosition() + Point{MallItemCell::kPitch, 0};
        for (size_t i = 0; i < goods.size(); ++i) {
            MallItemCell* cell = MallItemCell::create(getPrority());
            if (!cell) {
                continue;
            }
            cell->setShopType(tab);
            cell->loadData(goods[i], tab);
            cell->setPosition(start + Point{MallItemCell::kPitch * static_cast<float>(i), 0});
            m_cells.emplace_back(cell);
            if (tab == MallItemCell::kItemTab) {
                ids.push_back(goods[i].good_id);
            }
        }
    }
    for (const Retained<MallItemCell>& cell : m_cells) {
        container->addChild(cell.get());
    }
    if (!ids.empty() && m_tab == MallItemCell::kItemTab) {
        OnlineManager::sharedManager()->userGetItemListCountToOnline(ids, kItemCountKind);
    }
}

void MallLayer::refreshItemCount(Object* payload) {
    const auto* delivered = dynamic_cast<NotificeObject*>(payload);
    const auto* reply = delivered ? delivered->message<cli_user_get_item_list_count_out>() : nullptr;
    // A count reply can arrive after the player has moved to the packs, and is then dropped.
    if (!reply || m_tab != MallItemCell::kItemTab || reply->items.empty()) {
        return;
    }
    for (const Retained<MallItemCell>& cell : m_cells) {
        for (const item_unit_t& owned : reply->items) {
            // The match is on the cell's tag, not on its good id.
            if (static_cast<int>(owned.item_id) == cell->getTag()) {
                cell->setOwnCount(static_cast<int>(owned.count));
            }
        }
    }
}

void MallLayer::buyGoodsSuccess(Object* payload) {
    const auto* delivered = dynamic_cast<NotificeObject*>(payload);
    const auto* reply = delivered ? delivered->message<cli_user_shop_buy_out>() : nullptr;
    if (!reply) {
        return;
    }
    if (reply->bag_full == 1) {
        if (KvMessageBox* box = KvMessageBox::create(KvMessageBox::kConfirmOrCancel, "",
                                                     "背包已满，您购买的商品存放在个人礼包里了", {}, {})) {
            KvTopLayer::getInstance()->addChild(box);
        }
    } else {
        Array* lines = Array::create();
        for (const item_unit_t& good : reply->goods) {
            // An id the item table lacks gets no line.
            if (const item* known = GameData::getItem(good.item_id)) {
                // The record's count is for one unit bought: a good holding 5, bought 3 times,
                // reads "X 15".
                lines->add(String::create(format("%s X %u", known->item_name.c_str(), good.count * reply->count)));
            }
        }
        KvTopLayer::getInstance()->ShowTip(lines);
    }
    const int bought = static_cast<int>(reply->count);
    for (const Retained<MallItemCell>& cell : m_cells) {
        if (cell->getGoodID() != reply->good_id) {
            continue;
        }
        if (m_tab == MallItemCell::kItemTab) {
            cell->setOwnCount(cell->getOwnCount() + bought);
        }
        // Limits of 0 or below are left alone. A limit of 5 with 2 bought becomes 3; 3 with 3
        // bought comes to 0 and is stored as kSoldOut.
        if (cell->getBuyLimit() > 0) {
            const int left = cell->getBuyLimit() - bought;
            cell->setBuyLimit(left > 0 ? left : MallItemCell::kSoldOut);
        }
    }
}

// The cells are refreshed along with the gold because the price in force depends on the player's
// VIP level.
void MallLayer::refresh([[maybe_unused]] Object* payload) {
    m_gold->setString(UserData::getShortNum(UserData::sharedInstance()->getGold()));
    for (const Retained<MallItemCell>& cell : m_cells) {
        cell->refresh(nullptr);
    }
}

void MallLayer::onRecharge([[maybe_unused]] Node* sender) {
    if (PnlRechargeLayer* recharge = PnlRechargeLayer::open(this)) {
        recharge->setAnchorPoint({0, 0});
        // Centres a layer 960 wide: on a screen of 1136 it starts at 88.
        recharge->setPosition((Global::_ui_width - 960) / 2, 0);
        addChild(recharge, 1);
    }
}

void MallLayer::onCloseClick([[maybe_unused]] Node* sender) {
    removeFromParent();
}
