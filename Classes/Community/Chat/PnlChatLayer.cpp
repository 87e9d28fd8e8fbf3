/*
 * Drives a chat panel with a world tab and a talk tab, each with its own scroll list drawn from
 * the histories in the player data. Notes of new messages lead to a full redraw of the list
 * concerned; a sent line is not added here directly. A typed line passes onSend, which applies the
 * town's limits, then sendMessage, which filters it and picks the channel from the selected tab.
 * m_targetId is the talk partner, 0 for none; a name click, talkTo, a friend scroll or a redraw
 * can set it. loadLayer must build tabs, text box and lists before it opens a tab.
 */
#include "Community/Chat/PnlChatLayer.h"

#include "Community/Chat/ChatLines.h"
#include "Community/Chat/ChatManager.h"
#include "Community/CommunityLayer.h"
#include "Community/Friend/FriendInfoLayer.h"
#include "Community/Rank/RankCell.h"
#include "Community/Rank/RankTip.h"
#include "Controlls/KvButton.h"
#include "Controlls/KvContainLayer.h"
#include "Controlls/KvEditBox.h"
#include "Controlls/KvMenuItemLabel.h"
#include "Controlls/KvScrollView.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/PnlUtils.h"
#include "Controlls/PressedButton.h"
#include "Controlls/TouchPriorities.h"
#include "Engine/Controls/Menu.h"
#include "Engine/Scene/Scale9Sprite.h"
#include "GameManager.h"
#include "Network/OnlineManager.h"
#include "Notifications.h"
#include "Player/UserDataEx.h"
#include "Util/CommonUtility.h"
#include "Util/DirtyWordManager.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr const char* kTabImage = "public/public_btn_menu.png";
constexpr const char* kTabSelectedImage = "public/public_btn_menu_sele.png";
constexpr const char* kDotImage = "public/public_circle_tip.png";
constexpr const char* kCrossImage = "Chat/cross.png";
constexpr const char* kFont = "Arial-BoldMT";
constexpr float kFontSize = 24;
constexpr int kControlPriority = -95;
constexpr Size kInputSize{549, 45};
constexpr Point kInputShift{-13, 0};
constexpr Size kCrossTouch{100, 100};
constexpr float kRowWidth = 905;
constexpr float kRowGap = 10;
constexpr float kNameGap = 5;
/// Where the talk tab's dot stands below its top edge.
constexpr float kDotBelowTop = 10;
constexpr float kDotX = 100;
const Color kOwnColour{255, 255, 0};
const Color kOtherColour{0, 255, 0};
const Color kInk{0, 0, 0};

// Null when there is no town; onSend then sends without these limits.
ChatManager* townLimits() {
    CommunityLayer* town = GameManager::sharedInstance()->getCommunityLayer();
    return town ? town->getChildByTag<ChatManager>(CommunityLayer::kChatManagerTag) : nullptr;
}

std::vector<const messageBody*> newestFirst(const UserData::ChatHistory& history) {
    // Lines of one second keep the order they came in: a later slot holds a later line.
    std::vector<const messageBody*> messages;
    // The walk runs backwards so that later slots come first; the stable sort then leaves equal
    // entries in that order. The pointers lead into the history, so the result is good only while
    // the history stays unchanged.
    for (auto it = history.rbegin(); it != history.rend(); ++it) {
        messages.push_back(&it->second);
    }
    std::stable_sort(messages.begin(), messages.end(), &PnlChatLayer::cmp);
    return messages;
}

} // namespace

PnlChatLayer::PnlChatLayer() {
    observe(note::GLOBAL_MESSAGE_UPDATE, &PnlChatLayer::messageUpdate);
    observe(note::FRIEND_MESSAGE_UPDATE, &PnlChatLayer::messageUpdatePrivate);
    observe(note::ADD_FRIEND_NOTE, &PnlChatLayer::addFriend);
    observe(note::FIND_USER_FROM_NICK_NOTE, &PnlChatLayer::findUserFromNick);
}

TouchLayer* PnlChatLayer::loadLayer() {
    // Comes first because buildList derives the priorities of the rows and the list from it.
    setPrority(priority::kScreen);
    KvButton* cross = KvButton::create(kCrossImage, kControlPriority);
    cross->setPosition(m_emptyChat->getPosition());
    cross->setTouchRect({Point{}, kCrossTouch});
    cross->setEndCallback({this, &PnlChatLayer::onEmptyChat});
    m_emptyChat->getParent()->addChild(cross);
    m_emptyChat->setVisible(false);

    createOption();

    KvEditBox* text = KvEditBox::create(kInputSize, nullptr, nullptr, nullptr);
    text->setFontColor(kInk);
    text->setPlaceHolder("请输入内容");
    text->setPlaceholderFontColor(kInk);
    text->setTouchPriority(kControlPriority);
    text->setPosition(m_input->getPosition() + kInputShift);
    text->setDelegate(this);
    m_input->getParent()->addChild(text);
    m_text = text;

    buildList(m_worldList, m_worldRows);
    buildList(m_talkList, m_talkRows);

    if (UserData::sharedInstance()->getUserDataEx()->unreadTalks != 0) {
        onOptionSelect(m_talkTab);
        refreshMessage2(UserData::sharedInstance()->talkHistory);
    } else {
        onOptionSelect(m_worldTab);
    }
    return this;
}

void PnlChatLayer::buildList(Retained<KvScrollView>& view, Retained<KvContainLayer>& container) {
    Node* frame = PnlUtils::findTagged(this, kListFrameTag);
    if (!frame) {
        return;
    }
    const Size size = frame->getContentSize();
    KvContainLayer* rows = KvContainLayer::create(getPrority() - 4);
    rows->setAnchorPoint({0, 0});
    rows->setPosition(0, 0);
    // The list is 20 shorter than the frame and sits 10 higher, which leaves 10 free above and
    // below. drawList repeats the 20 when it places short content, so the two must change
    // together.
    KvScrollView* list = KvScrollView::create(getPrority() - 5, {size.width, size.height - 20}, rows);
    list->setAnchorPoint({0, 0});
    list->setPosition(frame->getPosition() + Point(0, 10));
    list->setDirection(ScrollView::Direction::Vertical);
    frame->getParent()->addChild(list);
    view = list;
    container = rows;
}

void PnlChatLayer::createOption() {
    PressedButton* world = PressedButton::create(kTabImage, kTabSelectedImage, kControlPriority, true);
    world->setPosition(m_world->getContentSize().center());
    world->setEndCallback({this, &PnlChatLayer::onOptionSelect});
    m_world->addChild(world);
    m_worldTab = world;
    PressedButton* talk = PressedButton::create(kTabImage, kTabSelectedImage, kControlPriority, true);
    talk->setPosition(m_friend->getContentSize().center());
    talk->setEndCallback({this, &PnlChatLayer::onOptionSelect});
    m_friend->addChild(talk);
    m_talkTab = talk;
}

void PnlChatLayer::talkTo(int playerId, const std::string& name) {
    // Opening the tab redraws the talk list, which may pick a partner by itself when none is set,
    // so the wanted one is written afterwards.
    onOptionSelect(m_talkTab);
    m_friendName->setString(name);
    m_targetId = playerId;
}

bool PnlChatLayer::onWorldTab() const {
    return m_worldTab && m_worldTab->getSelected();
}

int PnlChatLayer::getChatType() const {
    if (onWorldTab()) {
        return kChannelWorld;
    }
    return m_talkTab && m_talkTab->getSelected() ? kChannelTalk : kChannelWorld;
}

void PnlChatLayer::onSend(Node* /*sender*/) {
    // Checked before the limits, so a blank line neither starts the timers nor uses up a message.
    if (chat_lines::trimmed(m_text->getText()).empty()) {
        KvTopLayer::getInstance()->ShowTip("发送内容不能为空！");
        return;
    }
    ChatManager* limits = townLimits();
    if (limits) {
        limits->startSpeakTimers();
        // The minute gate is asked first, so its tip is the one shown when both gates are shut. A
        // line refused by either gate leaves the count alone.
        if (!limits->getCanSpeak2()) {
            KvTopLayer::getInstance()->ShowTip("一分钟之内最多5句话哦！");
            return;
        }
        if (!limits->getCanSpeak()) {
            KvTopLayer::getInstance()->ShowTip("您说话太快了！");
            return;
        }
        // A line that sendMessage refuses still counts.
        limits->setSpeakNum(static_cast<float>(static_cast<int>(limits->getSpeakNum()) + 1));
    }
    sendMessage();
}

// The box is cleared only once a line has gone out; a sensitive word or a missing partner leaves
// the text there to be edited.
void PnlChatLayer::sendMessage() {
    const std::optional<std::string> line = chat_lines::outgoing(m_text->getText());
    if (!line) {
        return;
    }
    if (getChatType() == kChannelTalk) {
        if (m_targetId == 0) {
            KvTopLayer::getInstance()->ShowTip("请选择你要对话的好友！");
            return;
        }
        OnlineManager::sharedManager()->userChatToOnline(kChannelTalk, m_targetId, *line);
    } else {
        OnlineManager::sharedManager()->userChatToOnline(kChannelWorld, 0, *line);
    }
    m_text->setText("");
}

// Also called straight from loadLayer and talkTo, so it selects the tab itself instead of relying
// on a tap. A node that is neither tab deselects both and leaves the lists as they are.
void PnlChatLayer::onOptionSelect(Node* tab) {
    if (auto* button = dynamic_cast<PressedButton*>(tab)) {
        button->setSelected(true);
    }
    const bool world = tab == m_worldTab.get();
    const bool talk = tab == m_talkTab.get();
    if (world) {
        refreshMessage(UserData::sharedInstance()->worldHistory);
        m_friendName->getParent()->setVisible(false);
        m_worldChat->setVisible(true);
        m_pop->setVisible(false);
        m_worldList->setVisible(true);
        m_talkList->setVisible(false);
        sendBar()->setVisible(true);
        m_search->getParent()->setVisible(false);
        removeChildByTag(kSearchCardTag);
    } else {
        m_worldTab->setSelected(false);
    }
    if (talk) {
        refreshMessage2(UserData::sharedInstance()->talkHistory);
        m_friendName->getParent()->setVisible(true);
        m_worldChat->setVisible(false);
        m_pop->setVisible(false);
        m_worldList->setVisible(false);
        m_talkList->setVisible(true);
        m_talkTab->removeChildByTag(kTabDotTag);
        m_search->getParent()->setVisible(true);
    } else {
        m_talkTab->setSelected(false);
    }
}

void PnlChatLayer::refreshMessage(const UserData::ChatHistory& history) {
    drawList(history, m_worldRows, false);
}

void PnlChatLayer::refreshMessage2(const UserData::ChatHistory& history) {
    drawList(history, m_talkRows, true);
}

// Rebuilds the whole list from the history: rows are stacked upwards from y 0, so the first entry,
// the newest, lies at the bottom. The names share one Menu, while the lines beside them go
// directly into the container.
void PnlChatLayer::drawList(const UserData::ChatHistory& history, KvContainLayer* container, bool talk) {
    if (!container) {
        return;
    }
    const std::string& own = UserData::sharedInstance()->getRoleName();
    container->removeAllChildren();
    Menu* names = Menu::create();
    names->setTouchPriority(getPrority() - 1);
    names->setAnchorPoint({0, 0});
    names->setPosition(0, 0);
    container->addChild(names);

    float y = 0;
    int oldestOther = 0;
    std::string oldestOtherName;
    for (const messageBody* message : newestFirst(history)) {
        const bool mine = message->sender_name == own;
        // Names and lines of other players are shown as they came, never read as a format.
        LabelTTF* name = LabelTTF::create("[" + message->sender_name + "]", kFont, kFontSize);
        name->setColor(mine ? kOwnColour : kOtherColour);
        KvMenuItemLabel* item = KvMenuItemLabel::create(name, {this, &PnlChatLayer::onNameClick});
        item->setAnchorPoint({0, 1});
        item->setTag(message->sender_id);
        item->setLine(!mine);
        names->addChild(item);
        const float nameWidth = item->getContentSize().width;
        // Height 0 lets the label grow with its wrapped lines. A name 120 wide leaves 905 - 120 -
        // 10 = 775 for the text, which starts at 125 and ends by 900.
        LabelTTF* line = LabelTTF::create(":" + message->text, kFont, kFontSize,
                                          Size{kRowWidth - nameWidth - kRowGap, 0}, TextAlignment::Left);
        line->setVerticalAlignment(VerticalTextAlignment::Top);
        line->setAnchorPoint({0, 1});
        container->addChild(line);
        y += line->getContentSize().height + kRowGap;
        item->setPosition(0, y);
        line->setPosition(nameWidth + kNameGap, y);
        // Each match overwrites the last, and the loop runs towards older messages, so the oldest
        // other sender remains.
        if (talk && message->sender_id != static_cast<int32_t>(UserData::sharedInstance()->roleId)) {
            oldestOther = message->sender_id;
            oldestOtherName = message->sender_name;
        }
    }
    // A chosen partner stays until the player picks another one.
    if (talk && m_targetId == 0 && oldestOther != 0) {
        m_targetId = oldestOther;
        m_friendName->setString(oldestOtherName);
    }
    const float height = y + 2;
    const Node* frame = PnlUtils::findTagged(this, kListFrameTag);
    const float frameHeight = frame ? frame->getContentSize().height : 0;
    const float frameX = frame ? frame->getPositionX() : 0;
    // Short content is lifted to the top of the list: in a frame 400 high, content of 122 is
    // placed at 258 and ends at 380, the list's height. Content as tall as the frame or taller
    // starts at 0.
    container->setPosition(frameX + 10, frameHeight > height ? frameHeight - height - 20 : 0);
    container->setContentSize({container->getContentSize().width, height});
}

void PnlChatLayer::onNameClick(Node* item) {
    auto* label = dynamic_cast<MenuItemLabel*>(item);
    if (!label) {
        return;
    }
    const int senderId = item->getTag();
    std::string name(label->getDisplayedText());
    // Strips the brackets drawList put around the name: "[Ann]" has size 5 and yields the 3 bytes
    // from index 1. Anything under 2 bytes becomes an empty name.
    name = name.size() >= 2 ? name.substr(1, name.size() - 2) : std::string();
    if (name == UserData::sharedInstance()->getRoleName()) {
        return;
    }
    if (!onWorldTab()) {
        m_targetId = senderId;
        m_friendName->setString(name);
        return;
    }
    RankTip* card = RankTip::create();
    card->setFuncCallback({this, &PnlChatLayer::onViewPlayerInfo}, {this, &PnlChatLayer::onFriendAdd});
    RankTipLayer* holder = RankTipLayer::create(nullptr);
    holder->setTips(card, nullptr);
    KvTopLayer::getInstance()->addChild(holder);

    // The prefix is only text on the world channel.
    const std::string prefix = format("对%s说:", name.c_str());
    std::string rest = m_text->getText();
    // Removes the previous prefix, wherever it stands, so that clicking a second name replaces the
    // first instead of piling up. If the player has edited the prefix, it is not found and stays.
    if (!m_whisperPrefix.empty()) {
        if (const size_t at = rest.find(m_whisperPrefix); at != std::string::npos) {
            rest.erase(at, m_whisperPrefix.size());
        }
    }
    m_text->setText(prefix + rest);
    m_whisperPrefix = prefix;
    // The card's buttons hand over only a node, so onViewPlayerInfo and onFriendAdd read the
    // player from here.
    m_clickedId = senderId;
    m_clickedName = name;
}

void PnlChatLayer::onViewPlayerInfo(Node* button) {
    FriendInfoLayer::showPlayer(m_clickedId);
    // The card is reached as the button's parent; a null button or another kind of parent leaves
    // it open.
    if (auto* card = dynamic_cast<RankTip*>(button ? button->getParent() : nullptr)) {
        card->closeTips();
    }
}

void PnlChatLayer::onFriendAdd(Node* button) {
    if (m_clickedName == UserData::sharedInstance()->getRoleName()) {
        KvTopLayer::getInstance()->ShowTip("不能加自己为好友！");
        return;
    }
    OnlineManager::sharedManager()->userAddFriendToOnline(m_clickedName);
    if (auto* card = dynamic_cast<RankTip*>(button ? button->getParent() : nullptr)) {
        card->closeTips();
    }
}

void PnlChatLayer::onClose(Node* /*sender*/) {
    chat_lines::clearUnread();
    removeFromParent();
}

void PnlChatLayer::onEmptyChat(Node* /*sender*/) {
    m_text->setText("");
}

void PnlChatLayer::setFriendBarVisible(bool show) {
    m_pop->setVisible(!show);
    m_talkList->setVisible(show);
}

void PnlChatLayer::addFriendTabTip() {
    // The tag check keeps it to one dot, however many messages arrive.
    if (!m_talkTab || m_talkTab->getChildByTag(kTabDotTag)) {
        return;
    }
    Sprite* dot = Sprite::create(kDotImage);
    dot->setPosition(kDotX, m_talkTab->getContentSize().height - kDotBelowTop);
    m_talkTab->addChild(dot, 1, kTabDotTag);
}

void PnlChatLayer::FriendLayerScroll(int x, int y, int friendId, const char* name) {
    // Only x equal to -950 brings up the send bar and takes the partner; other values hide the bar
    // and leave the partner as it was. The scroll itself happens in both cases.
    if (x == -950) {
        sendBar()->setVisible(true);
        m_targetId = friendId;
        m_friendName->setString(name ? name : "");
    } else {
        sendBar()->setVisible(false);
    }
    m_talkList->setContentOffset({static_cast<float>(x), static_cast<float>(y)}, true);
}

void PnlChatLayer::FriendLayerMessageUpdate() {
    // With the talk tab open, a dot would wait there until the tab was selected again.
    if (onWorldTab()) {
        addFriendTabTip();
    }
}

void PnlChatLayer::messageUpdate(Object* /*note*/) {
    refreshMessage(UserData::sharedInstance()->worldHistory);
}

void PnlChatLayer::messageUpdatePrivate(Object* /*note*/) {
    // Runs even while the list is hidden, and may choose the talk partner if none is set. The
    // history must hold the new message before the note is posted.
    refreshMessage2(UserData::sharedInstance()->talkHistory);
}

void PnlChatLayer::addFriend(Object* /*note*/) {
    KvTopLayer::getInstance()->ShowTip("已成功向好友发送邀请！");
}

void PnlChatLayer::findUserFromNick(Object* /*note*/) {
    // Nothing here searches, and the panel has no place for a found player's card; an old card still goes.
    removeChildByTag(kSearchCardTag);
}
