/*
 * Runs the friend window: it builds the tab, the search and chat boxes and a two-page scroll view
 * around the friend list, then answers to that list as its delegate. Choosing a friend reaches
 * FriendLayerScroll, which stores the target id, shows the send bar and slides to the
 * conversation; onSend and sendMessage then write to that id. A search goes out in onSearch and
 * comes back as a notification to findUserFromNick, which puts up a result card. The search box
 * and the pages exist only if the layout has their tagged places, so the handlers test them for
 * null first.
 */
#include "Community/Friend/FriendBase.h"

#include "Community/Chat/ChatLines.h"
#include "Community/CommunityLayer.h"
#include "Community/Friend/PnlFriendApply.h"
#include "Community/Friend/PnlFriendLayer.h"
#include "Community/Friend/PnlSearchResult.h"
#include "Controlls/KvButton.h"
#include "Controlls/KvContainLayer.h"
#include "Controlls/KvEditBox.h"
#include "Controlls/KvScrollView.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/PnlUtils.h"
#include "Controlls/PressedButton.h"
#include "Controlls/TouchPriorities.h"
#include "GameManager.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Messages/FriendMessages.h"
#include "Notifications.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"
#include "Util/CommonUtility.h"
#include "Util/DirtyWordManager.h"

using namespace engine;

namespace {

constexpr const char* kTabImage = "public/public_btn_menu.png";
constexpr const char* kTabSelectedImage = "public/public_btn_menu_sele.png";
constexpr const char* kCrossImage = "Chat/cross.png";
constexpr int kControlPriority = -95;
constexpr int kCrossPriority = -75;
constexpr Size kCrossTouch{100, 100};
constexpr Size kInputSize{549, 45};
constexpr Point kInputShift{-13, 0};
constexpr Point kSearchShift{0, -10};
const Color kInk{0, 0, 0};

// Both input boxes share this setup: one ink for text and placeholder, one touch priority and the
// same delegate, so the delegate's callbacks must tell the boxes apart by pointer.
KvEditBox* textBox(Size size, const char* placeholder, EditBoxDelegate* delegate) {
    KvEditBox* box = KvEditBox::create(size, nullptr, nullptr, nullptr);
    box->setFontColor(kInk);
    box->setPlaceHolder(placeholder);
    box->setPlaceholderFontColor(kInk);
    box->setTouchPriority(kControlPriority);
    box->setDelegate(delegate);
    return box;
}

} // namespace

FriendBase::FriendBase() {
    observe(note::ADD_FRIEND_NOTE, &FriendBase::addFriend);
    observe(note::FIND_USER_FROM_NICK_NOTE, &FriendBase::findUserFromNick);
}

// Builds in code what the layout only marks with placeholders. The order matters at the end: the
// tab and the pages must exist before onOptionSelect sets the starting state.
TouchLayer* FriendBase::loadLayer() {
    setPrority(priority::kScreen);
    // The cross takes the position and parent of the layout's own button, which is then hidden,
    // and gets its own touch rectangle of 100 by 100.
    KvButton* cross = KvButton::create(kCrossImage, kCrossPriority);
    cross->setPosition(m_emptySearch->getPosition());
    cross->setTouchRect({Point{}, kCrossTouch});
    cross->setEndCallback({this, &FriendBase::onEmptySearch});
    m_emptySearch->getParent()->addChild(cross);
    m_emptySearch->setVisible(false);

    createOption();

    // Without this place m_searchField stays null, and the window still opens but has no search
    // box.
    if (Node* place = PnlUtils::findTagged(this, kSearchPlaceTag)) {
        KvEditBox* search = textBox(place->getContentSize(), "输入玩家姓名", this);
        search->setAnchorPoint({0, 0});
        search->setPosition(place->getPosition() + kSearchShift);
        place->getParent()->addChild(search);
        m_searchField = search;
    }
    KvEditBox* text = textBox(kInputSize, "请输入内容", this);
    text->setPosition(m_input->getPosition() + kInputShift);
    m_input->getParent()->addChild(text);
    m_text = text;

    if (Node* frame = PnlUtils::findTagged(this, kPagesFrameTag)) {
        const Size size = frame->getContentSize();
        KvContainLayer* pages = KvContainLayer::create(0);
        // Anchor and position at the origin make a content offset of {0, 0} show the first page.
        // The content is two frames wide, so a frame of 600 gives 1200, one width for each page.
        pages->setAnchorPoint({0, 0});
        pages->setPosition(0, 0);
        pages->setContentSize({size.width * 2, size.height});
        KvScrollView* view = KvScrollView::create(0, size, pages);
        view->setAnchorPoint({0, 0});
        view->setPosition(frame->getPosition());
        // Only the list turns the pages; the player cannot drag them.
        view->setDirection(ScrollView::Direction::None);
        // Below the send bar, which stands over the conversation's page.
        frame->getParent()->addChild(view, -1);
        m_pages = view;
        m_pageRows = pages;
        if (PnlFriendLayer* list = PnlFriendLayer::open()) {
            list->setAnchorPoint({0, 0});
            list->setPosition(0, 0);
            list->setDelegate(this);
            pages->addChild(list);
            m_list = list;
        }
    }
    // Called directly to select the tab and show the list page, just as a tap on it would.
    onOptionSelect(m_friendTab);
    // No friend is chosen yet, so the input row starts hidden.
    m_input->getParent()->setVisible(false);
    return this;
}

void FriendBase::createOption() {
    PressedButton* tab = PressedButton::create(kTabImage, kTabSelectedImage, kControlPriority, true);
    tab->setPosition(m_friend->getContentSize().center());
    tab->setEndCallback({this, &FriendBase::onOptionSelect});
    m_friend->addChild(tab);
    m_friendTab = tab;
}

// Returns the window to the list page. A null sender or one of another type skips only the tab's
// own changes; the rest of the reset still runs.
void FriendBase::onOptionSelect(Node* tab) {
    if (auto* button = dynamic_cast<PressedButton*>(tab)) {
        button->setSelected(true);
        button->removeChildByTag(PnlFriendLayer::kDotTag);
    }
    m_friendName->getParent()->setVisible(true);
    m_pop->setVisible(false);
    if (m_pages) {
        m_pages->setVisible(true);
        // This jump is not animated, unlike the one in FriendLayerScroll, so the offset read on
        // the next line is already the new one and the send bar is hidden at {0, 0}.
        m_pages->setContentOffset({0, 0});
        sendBar()->setVisible(m_pages->getContentOffset() != Point{0, 0});
    }
    m_search->getParent()->setVisible(true);
    if (m_searchField) {
        m_searchField->setVisible(true);
    }
}

// Only the blank case is handled here, because it has a tip of its own; text of nothing but spaces
// counts as blank. The other checks are in sendMessage.
void FriendBase::onSend(Node* /*sender*/) {
    if (chat_lines::trimmed(m_text->getText()).empty()) {
        KvTopLayer::getInstance()->ShowTip("发送内容不能为空！");
        return;
    }
    sendMessage();
}

void FriendBase::sendMessage() {
    // An empty result means the line may not go out. The method then leaves without a tip of its
    // own, and the typed text stays in the box.
    const std::optional<std::string> line = chat_lines::outgoing(m_text->getText());
    if (!line) {
        return;
    }
    // An id of 0 means that no conversation has been opened since the window was made.
    if (m_targetId == 0) {
        KvTopLayer::getInstance()->ShowTip("请选择你要对话的好友！");
        return;
    }
    OnlineManager::sharedManager()->userChatToOnline(kChannelFriend, m_targetId, *line);
    // Cleared only after the message has been handed over, so each early return above keeps what
    // the player wrote.
    m_text->setText("");
}

// A missing search box reads as empty text and ends in the same prompt as a blank one. Trimming
// serves only that test; the comparison with the player's own name and the request use the
// untrimmed text.
void FriendBase::onSearch(Node* /*sender*/) {
    const std::string typed = m_searchField ? m_searchField->getText() : std::string();
    if (chat_lines::trimmed(typed).empty()) {
        KvTopLayer::getInstance()->ShowTip("请输入你要查找好友的姓名！");
        return;
    }
    if (typed == UserData::sharedInstance()->getRoleName()) {
        KvTopLayer::getInstance()->ShowTip("不能添加自己为好友！");
        return;
    }
    // Sent as typed; the request keeps whole characters within its name field.
    OnlineManager::sharedManager()->userFindUserFromNickToOnline(typed);
}

// Handles the answer to onSearch. The previous card goes first, whatever the answer is, so there
// is at most one card under kSearchCardTag.
void FriendBase::findUserFromNick(Object* note) {
    removeChildByTag(kSearchCardTag);
    const auto* payload = dynamic_cast<NotificeObject*>(note);
    const auto* reply = payload ? payload->message<cli_user_find_user_from_nick_out>() : nullptr;
    if (!reply) {
        return;
    }
    // A user id of 0 is the answer for a name that was not found.
    if (reply->user_id == 0) {
        KvTopLayer::getInstance()->ShowTip("未找到该玩家！");
        return;
    }
    Node* place = PnlUtils::findTagged(this, kSearchPlaceTag);
    PnlSearchResult* card = place ? PnlSearchResult::open() : nullptr;
    if (!card) {
        return;
    }
    // The place's position is in its parent's space while the card becomes a child of this window,
    // so the point goes through world space. The card is then lowered by its own height: a point
    // at y 500 and a card 120 high give y 380.
    const Point at = convertToNodeSpace(place->getParent()->convertToWorldSpace(place->getPosition()));
    card->setPosition(at - Point(0, card->getContentSize().height));
    card->setContent(static_cast<int>(reply->user_id), static_cast<int>(reply->role_kind),
                     static_cast<int>(reply->level), reply->nick.str().c_str());
    addChild(card, 1, kSearchCardTag);
}

// The chat box reports here too; only starting to type in the search box drops the old result.
void FriendBase::editBoxEditingDidBegin(EditBox* box) {
    if (box == m_searchField.get()) {
        removeChildByTag(kSearchCardTag);
    }
}

void FriendBase::onEmptySearch(Node* /*sender*/) {
    if (m_searchField) {
        m_searchField->setText("");
    }
}

void FriendBase::onEmptyChat(Node* /*sender*/) {
    m_text->setText("");
}

// The pages and the pop button take turns: showing one hides the other, so the player has a way to
// bring the pages back.
void FriendBase::setFriendBarVisible(bool show) {
    m_pop->setVisible(!show);
    if (m_pages) {
        m_pages->setVisible(show);
    }
}

void FriendBase::onClose(Node* /*sender*/) {
    // Unread chat is cleared on closing, whichever page is open.
    chat_lines::clearUnread();
    removeFromParent();
}

// x serves both as the page marker and as the scroll offset. Only the conversation page changes
// the target and the name; going back to the list hides the send bar and leaves both as they were.
void FriendBase::FriendLayerScroll(int x, int y, int friendId, const char* name) {
    if (x == PnlFriendLayer::kConversationPage) {
        sendBar()->setVisible(true);
        m_targetId = friendId;
        m_friendName->setString(name ? name : "");
    } else {
        sendBar()->setVisible(false);
    }
    if (m_pages) {
        m_pages->setContentOffset({static_cast<float>(x), static_cast<float>(y)}, true);
    }
}

// The list calls this with the current requests. An open dialog is refilled, or removed when none
// are left; without a dialog, one is opened only if there is something to show.
void FriendBase::FriendLayerShowFriendApply(const std::vector<friend_info_t>& requests) {
    if (auto* dialog = dynamic_cast<PnlFriendApply*>(getChildByTag(kApplyTag))) {
        if (requests.empty()) {
            dialog->removeFromParent();
        } else {
            dialog->resetContent(requests);
        }
        return;
    }
    if (requests.empty()) {
        return;
    }
    if (PnlFriendApply* dialog = PnlFriendApply::open()) {
        const Size window = getContentSize();
        const Size size = dialog->getContentSize();
        // Centres the dialog: a window 1000 wide and a dialog 600 wide give x 200. It is added at
        // order 2, above the search card at 1, and under the tag by which the next call finds it.
        dialog->setPosition((window.width - size.width) / 2, (window.height - size.height) / 2);
        addChild(dialog, 2, kApplyTag);
        dialog->setContent(requests);
    }
}

void FriendBase::FriendLayerStartSearch() {
    if (m_searchField) {
        m_searchField->attachWithIME();
    }
}

// The notification's content is not read; its arrival alone brings up the tip.
void FriendBase::addFriend(Object* /*note*/) {
    KvTopLayer::getInstance()->ShowTip("已成功向好友发送邀请！");
}
