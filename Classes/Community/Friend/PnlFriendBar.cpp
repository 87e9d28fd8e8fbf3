/*
 * Fills a friend row and handles its taps. loadLayer hides the view button and adds the bar as a
 * button of its own; setFriend then turns the row into a friend's by showing the view button and
 * hiding add and delete. A row that never gets setFriend keeps id 0 and serves as an empty place.
 */
#include "Community/Friend/PnlFriendBar.h"

#include "Community/Friend/FriendInfoLayer.h"
#include "Controlls/DxUtils.h"
#include "Controlls/KvMessageBox.h"
#include "Controlls/KvScaleButton.h"
#include "Controlls/KvTopLayer.h"
#include "Engine/Core/Log.h"
#include "Network/OnlineManager.h"
#include "Notifications.h"

using namespace engine;

namespace {

constexpr const char* kBarImage = "Chat/friend_bar.png";
constexpr Point kBarAt{140, 48};
constexpr int32_t kBarZ = -10;

} // namespace

PnlFriendBar::PnlFriendBar() {
    observe(note::DEL_FRIEND_NOTE, &PnlFriendBar::delFriendSucc);
}

void PnlFriendBar::onSceneLoaded() {
    Panel::onSceneLoaded();
    // loadLayer uses m_view without a null check, so it waits for complete() to hold.
    if (complete()) {
        loadLayer();
    }
}

void PnlFriendBar::loadLayer() {
    m_view->setVisible(false);
    if (KvBaseButton* bar = KvScaleButton::create(kBarImage, kBarPriority)) {
        bar->setPosition(kBarAt);
        bar->setEndCallback({this, &PnlFriendBar::onBar});
        // The negative order draws the bar behind the row's other parts.
        addChild(bar, kBarZ);
    }
}

void PnlFriendBar::setFriend(int friendId, int profession, const char* name, int level) {
    m_friendId = friendId;
    // The picture takes the place and size that the file gave the head.
    const float width = m_head->getContentSize().width * m_head->getScaleX();
    if (SpriteFrame* frame = DxUtils::initSpriteFrameWithName(format("headicon/headicon_%d.png", profession).c_str())) {
        m_head->setDisplayFrame(frame);
        if (width > 0 && m_head->getContentSize().width > 0) {
            m_head->setScale(width / m_head->getContentSize().width);
        }
    }
    m_head->setVisible(true);
    m_view->setVisible(true);
    m_delete->setVisible(false);
    m_add->setVisible(false);
    m_name->setString(name ? name : "");
    m_level->getParent()->setVisible(true);
    m_level->setString(format("%d", level));
}

void PnlFriendBar::onBar(Node* /*sender*/) {
    if (m_delegate) {
        const std::string name(m_name->getDisplayedText());
        m_delegate->onFriendBarClick(m_friendId, name.c_str());
    }
}

void PnlFriendBar::onView(Node* /*sender*/) {
    FriendInfoLayer::showPlayer(m_friendId);
}

void PnlFriendBar::onAdd(Node* /*sender*/) {
    if (m_delegate) {
        m_delegate->onFriendAdd();
    }
}

void PnlFriendBar::onDelete(Node* /*sender*/) {
    const std::string text = format("你确定删除好友【%s】么？", std::string(m_name->getDisplayedText()).c_str());
    // Nothing is sent until the player confirms; the empty cancel callback leaves the friend as
    // is.
    if (KvMessageBox* box = KvMessageBox::create(KvMessageBox::kConfirmOrCancel, "确认", text.c_str(),
                                                 {this, &PnlFriendBar::onConfirmDelete}, {})) {
        box->setMsgAlignment(TextAlignment::Center);
        KvTopLayer::getInstance()->addChild(box);
    }
}

void PnlFriendBar::onConfirmDelete(Node* /*sender*/) {
    OnlineManager::sharedManager()->userDelFriendToOnline(m_friendId);
}

void PnlFriendBar::delFriendSucc(Object* /*note*/) {
    if (m_delegate) {
        // An empty place reports 0, which PnlFriendLayer ignores.
        m_delegate->onFriendDelete(m_friendId);
    }
}
