/*
 * Builds the ranking window in code and keeps it in step with the server's replies. Choosing a tab
 * only sends a request; refreshRankList does the real update, filling the list and the player's
 * own place from whichever ranking the reply names. Tapping another player's row opens a small
 * card, whose two buttons act on the row remembered in m_selected and then close it. The layer is
 * also the delegate of the list's scroll view, which is how the arrow beside the list follows the
 * scrolling.
 */
#include "Community/Rank/HeroRankLayer.h"

#include "Community/Friend/FriendInfoLayer.h"
#include "Community/Rank/RankCell.h"
#include "Community/Rank/RankTip.h"
#include "Controlls/ColorLabelTTF.h"
#include "Controlls/DxUtils.h"
#include "Controlls/KvButton.h"
#include "Controlls/KvListView.h"
#include "Controlls/KvScrollView.h"
#include "Controlls/KvSelectButton.h"
#include "Controlls/KvTopLayer.h"
#include "Engine/Actions/Composite.h"
#include "Engine/Actions/Interval.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Scale9Sprite.h"
#include "Engine/Scene/Sprite.h"
#include "Global.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Messages/RankMessages.h"
#include "Notifications.h"
#include "Player/UserData.h"

using namespace engine;

namespace {

constexpr const char* kFont = "Arial-BoldMT";
/// The own place before a reply, or when the list does not hold the player.
constexpr const char* kUnranked = "我的排名: $200+$";
constexpr const char* kWindowImage = "public/public_window6.png";
constexpr const char* kTitleImage = "public/ui_biaoti_1.png";
constexpr const char* kCloseImage = "public/public_close.png";
constexpr const char* kOwnBarImage = "public/bottom_word.png";
constexpr const char* kFrameImage = "public/public_bottom_frame.png";
constexpr const char* kTabImage = "public/public_btn_menu_big.png";
constexpr const char* kTabChosenImage = "public/public_btn_menu_big_sele.png";
constexpr const char* kColumnsImage = "rank/title_tab.png";
constexpr const char* kArrowImage = "public/public_arrow.png";
const Color kTextWhite{255, 255, 255};
const Color kTextYellow{255, 255, 0};
constexpr Size kListSize{680, 430};
constexpr float kListLeft = 250;
constexpr float kArrowX = 592;
constexpr float kArrowLow = 20;
constexpr float kArrowHigh = 450;
/// Once the list has been scrolled this far, the arrow points back up.
constexpr float kArrowTurn = -60;

Sprite* picture(const char* name) {
    return Sprite::createWithSpriteFrame(DxUtils::initSpriteFrameWithName(name));
}

} // namespace

// The observers are in place before loadView sends the first request, so its reply cannot be
// missed.
HeroRankLayer::HeroRankLayer() : m_tabs(KvGroup::create()) {
    m_tabs->setCallback({this, &HeroRankLayer::onSelectTab});
    NotificationCenter* centre = NotificationCenter::sharedInstance();
    centre->addObserver(note::GET_USER_RANK_NOTE, {this, &HeroRankLayer::refreshRankList});
    centre->addObserver(note::ADD_FRIEND_NOTE, {this, &HeroRankLayer::addFriendTips});
}

// The notification centre holds callbacks bound to this object; left registered, a late reply
// would call into a destroyed layer.
HeroRankLayer::~HeroRankLayer() {
    NotificationCenter::sharedInstance()->removeAllObservers(this);
}

bool HeroRankLayer::init() {
    if (!GrayLayer::init()) {
        return false;
    }
    setPrority(kPanelPriority);
    loadView();
    return true;
}

void HeroRankLayer::loadView() {
    Sprite* window = picture(kWindowImage);
    window->setPosition(Global::_ui_middle);
    addChild(window);
    m_window = window;
    const Size size = window->getContentSize();
    const float w = size.width;
    const float h = size.height;

    Sprite* title = picture(kTitleImage);
    title->setPosition(480, 583.4f);
    window->addChild(title);
    LabelTTF* caption = LabelTTF::create("排行榜", kFont, 30);
    caption->setColor(kTextWhite);
    caption->setPosition(w / 2, h - 30);
    window->addChild(caption);

    KvButton* close = KvButton::create(kCloseImage, kClosePriority);
    close->setAnchorPoint({1, 1});
    close->setPosition(w + 10, h + 10);
    close->setEndCallback({this, &HeroRankLayer::onCloseClick});
    // Named as a scene file would name it, so that it is found as the way out.
    close->setName("btnClose");
    window->addChild(close);

    Sprite* ownBar = picture(kOwnBarImage);
    ownBar->setAnchorPoint({0, 1});
    ownBar->setPosition(250, h - 80);
    window->addChild(ownBar);
    m_ownBar = ownBar;
    // Has to follow the assignment of m_ownBar, since showOwnRank returns at once without a bar.
    // It stands in until the first reply.
    showOwnRank(kNoRank);

    Scale9Sprite* frame =
        Scale9Sprite::createWithSpriteFrame(DxUtils::initSpriteFrameWithName(kFrameImage), Rect{{20, 20}, {24, 24}});
    frame->setPreferredSize({225, 530});
    frame->setAnchorPoint({0, 0});
    frame->setPosition(15, 15);
    window->addChild(frame);
    // The number of each pair becomes the tab's tag, and onSelectTab sends that tag to the server
    // as the ranking wanted. A new tab needs a kind the server knows and a heading from
    // RankCell::valueTitle.
    const std::pair<int, const char*> tabs[] = {{kLevelRanking, "等级排行"}, {kPowerRanking, "战力排行"}};
    float tabY = 485;
    for (const auto& [type, text] : tabs) {
        KvSelectButton* tab = KvSelectButton::create(kTabImage, kTabChosenImage, kTabPriority, true);
        tab->setLbl(text, kFont, 24, 0);
        tab->setLblColor(kTextYellow);
        tab->setTag(type);
        // Positions are relative to the frame and step down by 70, so the two tabs stand at 485
        // and 415.
        tab->setPosition(112, tabY);
        tabY -= 70;
        frame->addChild(tab);
        m_tabs->addBtn(tab);
    }
    m_tabs->setSelectButtonByIndex(0);

    Sprite* columns = picture(kColumnsImage);
    columns->setAnchorPoint({0, 1});
    columns->setPosition(250, h - 130);
    window->addChild(columns);
    // The headings are children of the strip, so this height is measured from the strip's own
    // lower edge, not from the window's.
    const float columnY = columns->getContentSize().height / 2 + 2;
    const std::pair<float, const char*> titles[] = {{85, "排名"}, {255, "名字"}, {425, "职业"}, {595, "等级"}};
    for (const auto& [x, text] : titles) {
        LabelTTF* label = LabelTTF::create(text, kFont, 18);
        label->setPosition(x, columnY);
        columns->addChild(label);
        // Overwritten on each pass, so after the loop it holds the last heading, the one at x 595.
        // That is the column whose meaning changes with the tab, so it must stay last in the
        // array.
        m_valueTitle = label;
    }

    KvListView* list = KvListView::createWith(kListPriority, kListSize, nullptr);
    list->ignoreAnchorPointForPosition(false);
    list->setAnchorPoint({0, 0});
    list->setPosition(kListLeft, 15);
    window->addChild(list);
    m_list = list;

    Sprite* arrow = picture(kArrowImage);
    arrow->setRotation(-90);
    arrow->setPosition(kArrowX, kArrowLow);
    // The two moves cancel out, 5 down and 5 up in half a second each, so the arrow bobs without
    // drifting however long it runs.
    arrow->runAction(
        RepeatForever::create(Sequence::create({MoveBy::create(0.5f, {0, -5}), MoveBy::create(0.5f, {0, 5})})));
    window->addChild(arrow, 1);
    m_arrow = arrow;

    // Asks for the same ranking as the first tab, which was selected above; change the two
    // together.
    OnlineManager::sharedManager()->userGetRankInfo(kLevelRanking);
}

// Makes a new label each time instead of changing the text. Rank "12" gives the line "我的排名: $12$",
// where the dollar signs set the number off from the caption; kNoRank gives the fixed 200+ line.
void HeroRankLayer::showOwnRank(const std::string& rank) {
    Node* bar = m_ownBar.get();
    if (!bar) {
        return;
    }
    // Without this the new label would be drawn over the old one.
    if (ColorLabelTTF* before = m_ownRank.get()) {
        before->removeFromParentAndCleanup(true);
    }
    const std::string line = rank == kNoRank ? kUnranked : "我的排名: $" + rank + "$";
    ColorLabelTTF* label = ColorLabelTTF::create(line, kTextWhite, {kTextYellow}, kFont, 20);
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(10, bar->getContentSize().height / 2);
    bar->addChild(label);
    m_ownRank = label;
}

void HeroRankLayer::onSelectTab(Node* button) {
    // m_type is the ranking of the last reply, not of the last tap, so tapping the tab of the
    // ranking on show sends nothing.
    if (!button || button->getTag() == m_type) {
        return;
    }
    if (LabelTTF* title = m_valueTitle.get()) {
        title->setString(RankCell::valueTitle(button->getTag()));
    }
    OnlineManager::sharedManager()->userGetRankInfo(button->getTag());
}

// Serves each ranking reply, whichever tab asked for it. A note of another type, or one that comes
// when the list is gone, is dropped before anything changes.
void HeroRankLayer::refreshRankList(Object* note) {
    const auto* payload = dynamic_cast<NotificeObject*>(note);
    const auto* reply = payload ? payload->message<cli_user_rank_info_out>() : nullptr;
    KvListView* list = m_list.get();
    if (!reply || !list) {
        return;
    }
    // Taken from the reply, so that the rows below are loaded for the ranking they really belong
    // to.
    m_type = static_cast<int>(reply->kind);
    std::string own = kNoRank;
    std::vector<Node*> rows;
    for (const rank_info_t& row : reply->rows) {
        // Looked for before the cell is made, so the player's place is found even if that cell
        // cannot be created. It uses the server's rank and not the position in the list; if no row
        // matches, own stays kNoRank.
        if (row.user_id == UserData::sharedInstance()->roleId) {
            own = engine::format("%u", row.rank);
        }
        RankCell* cell = RankCell::create(kPanelPriority);
        if (!cell) {
            continue;
        }
        cell->setEndCallback({this, &HeroRankLayer::onItemClick});
        cell->loadData(row, m_type);
        rows.push_back(cell);
    }
    showOwnRank(own);
    list->setDistence(5);
    list->settopDistence(5);
    list->setleftDistence(0);
    list->resetarr(rows, KvListView::Axis::Vertical, KvListView::Container::Drop);
    // Routes scrolling to scrollViewDidScroll; it is set again after every refill.
    if (KvScrollView* view = list->getScrollView()) {
        view->setDelegate(this);
    }
}

void HeroRankLayer::onItemClick(Node* row) {
    auto* cell = dynamic_cast<RankCell*>(row);
    if (!cell) {
        return;
    }
    // Remembered for the card's buttons, which are handed only themselves as sender and not the
    // row.
    m_selected = cell;
    // The cell's tag holds the user id. The player's own row opens no card, as viewing or
    // befriending oneself makes no sense.
    if (static_cast<uint32_t>(cell->getTag()) == UserData::sharedInstance()->roleId) {
        return;
    }
    cell->setSelect(true);
    RankTip* card = RankTip::create();
    card->setFuncCallback({this, &HeroRankLayer::onViewPlayerInfo}, {this, &HeroRankLayer::onAddFriend});
    RankTipLayer* holder = RankTipLayer::create(cell);
    holder->setTips(card, nullptr);
    KvTopLayer::getInstance()->addChild(holder);
}

// Finds the card's holder by going up two parents, from button to card to holder. Wrapping the
// buttons in another node would make this remove the wrong one.
void HeroRankLayer::closeTip(Node* button) {
    if (RankCell* cell = m_selected.get()) {
        cell->setSelect(false);
    }
    Node* card = button ? button->getParent() : nullptr;
    if (Node* holder = card ? card->getParent() : nullptr) {
        holder->removeFromParent();
    }
}

void HeroRankLayer::onViewPlayerInfo(Node* sender) {
    RankCell* cell = m_selected.get();
    if (cell) {
        if (FriendInfoLayer* details = FriendInfoLayer::open(this)) {
            addChild(details, 10);
        }
        // Sent after the details panel has been added, so the panel is there when the answer
        // comes.
        OnlineManager::sharedManager()->userGetOtherUser(static_cast<uint32_t>(cell->getTag()));
    }
    // Runs last and even without a selected row: it takes away the holder that contains the
    // sender, and the card must close in either case.
    closeTip(sender);
}

void HeroRankLayer::onAddFriend(Node* sender) {
    if (RankCell* cell = m_selected.get()) {
        // The request goes by user name, unlike the details request, which uses the id in the tag.
        OnlineManager::sharedManager()->userAddFriendToOnline(cell->getUserName());
    }
    closeTip(sender);
}

void HeroRankLayer::addFriendTips() {
    KvTopLayer::getInstance()->ShowTip("加好友请求成功！");
}

void HeroRankLayer::scrollViewDidScroll(ScrollView* view) {
    Sprite* arrow = m_arrow.get();
    const Node* container = view ? view->getContainer() : nullptr;
    if (!arrow || !container) {
        return;
    }
    // The limit itself belongs to the first case: a container at -60 or -100 puts the arrow at
    // height 20, one at -59 or 0 puts it at 450, turned the other way.
    if (container->getPositionY() <= kArrowTurn) {
        arrow->setRotation(-90);
        arrow->setPosition(kArrowX, kArrowLow);
    } else {
        arrow->setRotation(90);
        arrow->setPosition(kArrowX, kArrowHigh);
    }
}

void HeroRankLayer::onCloseClick([[maybe_unused]] Node* sender) {
    removeFromParent();
}
