/*
 * Runs the friend page with its three scrolling lists: friends, recent conversations and the lines
 * of one conversation. loadLayer builds the lists and asks for the friend list; the reply refills
 * the friend rows, the names, the chat history and the unread counts, and the recent rows are
 * built last because they draw on these. A message update rebuilds the recent rows and the open
 * conversation. Row taps arrive through the delegate methods, while page turns, searches and
 * waiting requests go on to this layer's own delegate.
 */
#include "Community/Friend/PnlFriendLayer.h"

#include "Community/StartServer/ServerStartJudgeNode.h"
#include "Controlls/KvContainLayer.h"
#include "Controlls/KvScrollView.h"
#include "Controlls/PnlUtils.h"
#include "Engine/Actions/Composite.h"
#include "Engine/Actions/Interval.h"
#include "Engine/Controls/Menu.h"
#include "Engine/Controls/MenuItem.h"
#include "GameManager.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Messages/FriendMessages.h"
#include "Notifications.h"
#include "Player/ChatHistory.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kFriendStatusRequest = 2;
constexpr int kFriendChannel = 2;
constexpr int kRecentRowPriority = -64;
constexpr const char* kArrowImage = "public/public_arrow.png";
constexpr const char* kDotImage = "public/public_circle_tip.png";
constexpr Point kArrowAt{915, 10};
constexpr float kArrowRise = 10;
constexpr float kArrowSeconds = 0.5f;
constexpr int32_t kArrowZ = 100;
constexpr float kRecentRowX = 300;
constexpr float kDotBelowTop = 10;
constexpr const char* kFont = "Arial-BoldMT";
constexpr float kFontSize = 24;
constexpr float kLineWidth = 905;
const Color kOwnColour{255, 255, 0};
const Color kFriendColour{0, 255, 0};

// Returns pointers into the history itself, so the history must outlive the result and keep its
// entries while the result is in use.
std::vector<const messageBody*> newestFirst(const UserData::ChatHistory& history) {
    // Lines of one second keep the order they came in: a later slot holds a later line.
    std::vector<const messageBody*> messages;
    for (auto it = history.rbegin(); it != history.rend(); ++it) {
        messages.push_back(&it->second);
    }
    std::stable_sort(messages.begin(), messages.end(), &PnlFriendLayer::cmp);
    return messages;
}

/// The seven-day event's count of friends made, when the event is there.
void countFriendAdded() {
    if (auto* judge = dynamic_cast<ServerStartJudgeNode*>(GameManager::sharedInstance()->getServerStartJudgeNode())) {
        judge->friendAdd();
    }
}

} // namespace

PnlFriendLayer::PnlFriendLayer() {
    observe(note::FRIEND_MESSAGE_UPDATE, &PnlFriendLayer::messageUpdate);
    observe(note::GET_FRIEND_LIST_NOTE, &PnlFriendLayer::getFriendList);
}

// The lists are built before the request goes out, because getFriendList drops a reply when there
// are no friend rows to fill.
TouchLayer* PnlFriendLayer::loadLayer() {
    buildList(kConversationFrameTag, -70, -69, 0, m_conversation, m_conversationRows);
    buildList(kFriendFrameTag, -70, -69, 10, m_friends, m_friendRows);
    buildList(kRecentFrameTag, -65, -65, 0, m_recent, m_recentRows);
    OnlineManager::sharedManager()->userGetFriendListToOnline(0);
    return this;
}

// Lays a vertical scroll view exactly over the tagged frame. If the frame is not found, view and
// rows stay as they were, which is why the methods that fill a list first check its rows for null.
void PnlFriendLayer::buildList(int32_t frameTag, int viewPriority, int rowPriority, int z, Retained<KvScrollView>& view,
                               Retained<KvContainLayer>& rows) {
    Node* frame = PnlUtils::findTagged(this, frameTag);
    if (!frame) {
        return;
    }
    KvContainLayer* container = KvContainLayer::create(rowPriority);
    container->setAnchorPoint({0, 0});
    container->setPosition(0, 0);
    container->setContentSize(frame->getContentSize());
    KvScrollView* list = KvScrollView::create(viewPriority, frame->getContentSize(), container);
    list->setAnchorPoint({0, 0});
    list->setPosition(frame->getPosition());
    list->setDirection(ScrollView::Direction::Vertical);
    frame->getParent()->addChild(list, z);
    view = list;
    rows = container;
}

// Handles the friend list reply in one pass: requests are set aside, friends get a name entry and
// a row, and their offline lines join the history. A note without such a reply changes nothing.
void PnlFriendLayer::getFriendList(Object* note) {
    const auto* payload = dynamic_cast<NotificeObject*>(note);
    const auto* reply = payload ? payload->message<cli_user_get_friend_list_out>() : nullptr;
    if (!reply || !m_friendRows) {
        return;
    }
    m_friendRows->removeAllChildren();
    m_friendNames.clear();
    UserData* user = UserData::sharedInstance();
    std::vector<friend_info_t> requests;
    int shown = 0;
    for (const friend_info_t& entry : reply->friends) {
        // Requests leave the loop here, so they get neither a row nor an entry in m_friendNames.
        if (static_cast<int>(entry.status) == kFriendStatusRequest) {
            requests.push_back(entry);
            continue;
        }
        countFriendAdded();
        if (entry.user_id == 0) {
            continue;
        }
        const int id = static_cast<int>(entry.user_id);
        const std::string name = entry.name.str();
        m_friendNames[id] = name;
        if (PnlFriendBar* bar = PnlFriendBar::open()) {
            bar->setAnchorPoint({0, 0});
            bar->setDelegate(this);
            bar->setFriend(id, static_cast<int>(entry.role_type), name.c_str(), static_cast<int>(entry.level));
            m_friendRows->addChild(bar, 0, id);
            // Counts the rows that really opened, so layOutFriends makes up for a failed one with
            // an empty place.
            ++shown;
        }
        for (const offline_msg_t& kept : entry.offline_messages) {
            messageBody line;
            // The line is stored as sent by the friend to the player, so that createFriendChatBar
            // finds the partner in sender_id and refreshMessage colours it as the friend's.
            line.sender_id = id;
            line.time = static_cast<int32_t>(kept.time);
            line.sender_name = name;
            line.sender_level = static_cast<int32_t>(entry.level);
            line.sender_unit_id = static_cast<int32_t>(entry.role_type);
            line.sender_vip_level = 0;
            line.channel_id = kFriendChannel;
            line.target_id = static_cast<int32_t>(user->roleId);
            line.text = kept.text.str();
            CommonUtility::insertMessage(user->friendHistory, "Friend", static_cast<int>(user->roleId), line,
                                         CommonUtility::kChatHistorySlots);
        }
        if (!entry.offline_messages.empty()) {
            // Added to the count, not put in its place: 2 unread lines and 3 offline ones make 5.
            user->unreadFriendMessages[id] += static_cast<int>(entry.offline_messages.size());
        }
    }
    // Called even when no request waits, so the delegate has to cope with an empty list.
    if (m_delegate) {
        m_delegate->FriendLayerShowFriendApply(requests);
    }
    layOutFriends(shown);
    // Comes after the loop because it needs the names, the history and the unread counts filled
    // there.
    createFriendChatBar();
}

// Places the friend rows from the top down. Up to kShownRows friends, empty places fill the frame
// and nothing needs scrolling; beyond that the content grows with the rows and an arrow hints at
// more.
void PnlFriendLayer::layOutFriends(int shown) {
    const float width = m_friends->getViewSize().width;
    std::vector<Node*> rows;
    for (const Retained<Node>& row : m_friendRows->getChildren()) {
        rows.push_back(row.get());
    }
    if (shown < kShownRows + 1) {
        for (int i = shown; i < kShownRows; ++i) {
            if (PnlFriendBar* empty = PnlFriendBar::open()) {
                empty->setAnchorPoint({0, 0});
                empty->setDelegate(this);
                m_friendRows->addChild(empty);
                rows.push_back(empty);
            }
        }
        for (size_t i = 0; i < rows.size(); ++i) {
            // A row's position is its lower edge, so the first lies one row height below the
            // frame's top.
            rows[i]->setPosition(0, kFrameHeight - kRowHeight - kRowHeight * static_cast<float>(i));
        }
        m_friendRows->setContentSize({width, kFrameHeight});
        m_friends->setContentOffset({0, 0});
        removeChildByTag(kArrowTag);
        return;
    }
    const float n = static_cast<float>(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i]->setPosition(0, (n - 1) * kRowHeight - kRowHeight * static_cast<float>(i));
    }
    m_friendRows->setContentSize({width, n * kRowHeight});
    // Frame height less content height is negative here and brings the first row to the top of the
    // view.
    m_friends->setContentOffset({0, kFrameHeight - n * kRowHeight});
    // A later layout keeps the arrow already there instead of adding a second.
    if (!getChildByTag(kArrowTag)) {
        Sprite* arrow = Sprite::create(kArrowImage);
        arrow->setRotation(90);
        arrow->setPosition(kArrowAt);
        // The two moves cancel out, so the arrow does not drift as they repeat.
        arrow->runAction(RepeatForever::create(Sequence::create(
            {MoveBy::create(kArrowSeconds, {0, kArrowRise}), MoveBy::create(kArrowSeconds, {0, -kArrowRise})})));
        addChild(arrow, kArrowZ, kArrowTag);
    }
}

void PnlFriendLayer::messageUpdate(Object* /*note*/) {
    if (m_delegate) {
        m_delegate->FriendLayerMessageUpdate();
    }
    createFriendChatBar();
    refreshMessage(UserData::sharedInstance()->friendHistory, m_partner);
}

// Makes one row per conversation partner, ordered by the newest line. Walking from the newest line
// back, the first line met for a partner creates the row and older ones are skipped. For example,
// a line from friend 7 makes row 7; an older line from the player to 7 finds that row and adds
// nothing.
void PnlFriendLayer::createFriendChatBar() {
    if (!m_recentRows) {
        return;
    }
    m_recentRows->removeAllChildren();
    UserData* user = UserData::sharedInstance();
    const auto self = static_cast<int32_t>(user->roleId);
    std::vector<PnlFriendChatBar*> rows;
    for (const messageBody* message : newestFirst(user->friendHistory)) {
        // Each row is tagged with its partner's id, so looking up the tag tells whether the
        // partner has been met.
        const auto hasRow = [&](int32_t id) { return m_recentRows->getChildByTag(id) != nullptr; };
        int32_t partner = 0;
        if (message->sender_id != self && !hasRow(message->sender_id)) {
            partner = message->sender_id;
        } else if (message->target_id != self && !hasRow(message->target_id)) {
            partner = message->target_id;
        } else {
            continue;
        }
        const auto name = m_friendNames.find(partner);
        // Partners outside the last friend list get no row, so none appear until that list has
        // arrived.
        if (name == m_friendNames.end()) {
            continue;
        }
        PnlFriendChatBar* row = PnlFriendChatBar::open();
        if (!row) {
            continue;
        }
        row->setDelegate(this);
        row->setContent(partner, format("headicon/headicon_%d.png", message->sender_unit_id).c_str(),
                        name->second.c_str(), message->text.c_str(), kRecentRowPriority);
        m_recentRows->addChild(row, 0, partner);
        // A reference, so that setting it to 0 below clears the stored count; a partner without an
        // entry reads as 0.
        if (int& unread = user->unreadFriendMessages[partner]; unread >= 1) {
            row->setHeadAnimate(true);
            Sprite* dot = Sprite::create(kDotImage);
            dot->setPosition(0, row->getContentSize().height - kDotBelowTop);
            row->addChild(dot, 1, kDotTag);
            unread = 0;
        }
        rows.push_back(row);
    }
    const float n = static_cast<float>(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i]->setPosition(kRecentRowX, (n - 1) * kRowHeight - kRowHeight * static_cast<float>(i));
    }
    m_recentRows->setContentSize({m_recentRows->getContentSize().width, n * kRowHeight});
    // Too few rows to fill the frame are lifted to its top by moving the container; otherwise the
    // scroll offset shows the newest conversation first.
    if (rows.size() < static_cast<size_t>(kShownRows)) {
        m_recentRows->setPosition(0, kFrameHeight - n * kRowHeight);
    } else {
        m_recent->setContentOffset({0, kFrameHeight - n * kRowHeight});
    }
}

// Rebuilds the conversation with one partner, newest line at the bottom. The partner's name is
// read from m_name, so that label must be set before the call.
void PnlFriendLayer::refreshMessage(const UserData::ChatHistory& history, int partnerId) {
    if (!m_conversationRows) {
        return;
    }
    std::vector<const messageBody*> messages;
    for (const messageBody* message : newestFirst(history)) {
        // Partner 0 means that no conversation is open and leaves the list empty.
        if (partnerId != 0 && (message->sender_id == partnerId || message->target_id == partnerId)) {
            messages.push_back(message);
        }
    }
    m_conversationRows->removeAllChildren();
    Menu* names = Menu::create();
    names->setTouchPriority(getPrority() - 1);
    names->setAnchorPoint({0, 0});
    names->setPosition(0, 0);
    m_conversationRows->addChild(names);
    UserData* user = UserData::sharedInstance();
    const std::string partnerName(m_name->getDisplayedText());
    float y = 0;
    for (const messageBody* message : messages) {
        const bool mine = message->sender_id == static_cast<int32_t>(user->roleId);
        // Lines of other players are shown as they came, never read as a format.
        LabelTTF* name = LabelTTF::create("[" + (mine ? user->getRoleName() : partnerName) + "]", kFont, kFontSize);
        name->setColor(mine ? kOwnColour : kFriendColour);
        MenuItemLabel* item = MenuItemLabel::create(name);
        item->setAnchorPoint({0, 1});
        names->addChild(item);
        const float nameWidth = item->getContentSize().width;
        // Name and text share one line width: a name 105 wide leaves 905 - 105 - 10 = 790 for the
        // text.
        LabelTTF* text = LabelTTF::create(":" + message->text, kFont, kFontSize, Size{kLineWidth - nameWidth - 10, 0},
                                          TextAlignment::Left);
        text->setAnchorPoint({0, 1});
        m_conversationRows->addChild(text);
        // Lines stack upward from the newest, and y is the top edge of each, matching the anchors
        // above. Texts 30 and 60 high get tops at 40 and 110, and the content height becomes 112.
        y += text->getContentSize().height + 10;
        item->setPosition(0, y);
        text->setPosition(nameWidth + 5, y);
    }
    const float height = y + 2;
    const Node* frame = PnlUtils::findTagged(this, kConversationFrameTag);
    const float frameHeight = frame ? frame->getContentSize().height : 0;
    // A short conversation is raised to the frame's top: 112 in a frame of 300 gives 188. A longer
    // one stays at 0, which keeps the newest lines in view.
    m_conversationRows->setPosition(20, frameHeight > height ? frameHeight - height : 0);
    m_conversationRows->setContentSize({m_conversationRows->getContentSize().width, height});
}

void PnlFriendLayer::removeTip(int friendId) {
    // A friend without a recent conversation has no row here, and the failed cast skips the rest.
    if (auto* row = dynamic_cast<PnlFriendChatBar*>(m_recentRows ? m_recentRows->getChildByTag(friendId) : nullptr)) {
        row->setHeadAnimate(false);
        row->removeChildByTag(kDotTag);
    }
}

void PnlFriendLayer::onFriendChatBarClick(int friendId, const char* name) {
    removeTip(friendId);
    // Set before refreshMessage, which labels the friend's lines with this text.
    m_name->setString(name ? name : "");
    refreshMessage(UserData::sharedInstance()->friendHistory, friendId);
    // Kept for messageUpdate, which redraws this conversation when new lines come.
    m_partner = friendId;
    if (m_delegate) {
        m_delegate->FriendLayerScroll(kConversationPage, 0, friendId, name);
    }
}

void PnlFriendLayer::onFriendBarClick(int friendId, const char* name) {
    // Empty places report id 0 and open nothing.
    if (friendId != 0) {
        onFriendChatBarClick(friendId, name);
    }
}

void PnlFriendLayer::onFriendAdd() {
    if (m_delegate) {
        m_delegate->FriendLayerStartSearch();
    }
}

void PnlFriendLayer::onFriendDelete(int friendId) {
    if (friendId != 0) {
        // The rows stay as they are until the reply rebuilds them in getFriendList.
        OnlineManager::sharedManager()->userGetFriendListToOnline(0);
    }
}

void PnlFriendLayer::onBack(Node* /*sender*/) {
    if (m_delegate) {
        // Scrolls to page 0 with no friend attached; the delegate must accept the null name.
        m_delegate->FriendLayerScroll(0, 0, 0, nullptr);
    }
}
