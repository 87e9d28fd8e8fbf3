/*
 * Shows the waiting friend requests as a scrolling list and sends the player's answers. setContent
 * builds the list once and resetContent refills it; both go through setVector. A tapped row
 * reports back through PnlFriendApplyItemDeal, which sends the answer, and the resulting note ends
 * in dealFriendRequestSucc. That handler tells a single answer from the refusal sent on closing by
 * m_closing.
 */
#include "Community/Friend/PnlFriendApply.h"

#include "Community/StartServer/ServerStartJudgeNode.h"
#include "Controlls/KvContainLayer.h"
#include "Controlls/KvScrollView.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/PnlUtils.h"
#include "GameManager.h"
#include "LogicManager.h"
#include "Network/OnlineManager.h"
#include "Notifications.h"

using namespace engine;

namespace {

constexpr float kWatchSeconds = 0.2f;

// Without a logic manager the session counts as running, so the dialog stays open.
bool sessionStopped() {
    return LogicManager::pLogicManager && LogicManager::pLogicManager->netStopReason() != 0;
}

} // namespace

PnlFriendApply::PnlFriendApply() {
    observe(note::DEAL_FRIEND_REQUEST_NOTE, &PnlFriendApply::dealFriendRequestSucc);
}

TouchLayer* PnlFriendApply::loadLayer() {
    setPrority(kDialogPriority);
    schedule({this, &PnlFriendApply::watchSession}, kWatchSeconds);
    return this;
}

// Works once: with a list already built it returns, and resetContent has to bring later requests.
// m_list and m_rows are set before setVector because it uses both.
void PnlFriendApply::setContent(const std::vector<friend_info_t>& requests) {
    Node* frame = PnlUtils::findTagged(this, kFrameTag);
    if (!frame || m_list) {
        return;
    }
    KvContainLayer* rows = KvContainLayer::create(-149);
    rows->setAnchorPoint({0, 0});
    rows->setPosition(0, 0);
    rows->setContentSize({frame->getContentSize().width, kRowHeight * static_cast<float>(requests.size())});
    KvScrollView* list = KvScrollView::create(-150, frame->getContentSize(), rows);
    list->setAnchorPoint({0, 0});
    list->setPosition(frame->getPosition());
    list->setDirection(ScrollView::Direction::Vertical);
    frame->getParent()->addChild(list);
    m_list = list;
    m_rows = rows;
    setVector(requests, true);
}

void PnlFriendApply::resetContent(const std::vector<friend_info_t>& requests) {
    setVector(requests, false);
}

void PnlFriendApply::setVector(const std::vector<friend_info_t>& requests, bool first) {
    if (!m_rows) {
        return;
    }
    m_rows->removeAllChildren();
    const float n = static_cast<float>(requests.size());
    for (size_t i = 0; i < requests.size(); ++i) {
        const friend_info_t& request = requests[i];
        PnlFriendApplyItem* row = PnlFriendApplyItem::open();
        if (!row) {
            continue;
        }
        const int id = static_cast<int>(request.user_id);
        row->setDelegate(this);
        // y grows upward, so the first request gets the highest place: three rows sit at 100, 50
        // and 0. A row that failed to open leaves its place blank.
        row->setPosition(0, (n - 1 - static_cast<float>(i)) * kRowHeight);
        row->setContent(id, static_cast<int>(request.level), request.name.str().c_str(),
                        static_cast<int>(request.role_type));
        m_rows->addChild(row, 0, id);
    }
    m_rows->setContentSize({m_rows->getContentSize().width, n * kRowHeight});
    // Fewer than four rows cannot fill the 200 high frame, so the container is raised to meet its
    // top: three rows give 200 - 150 = 50. From four on, the offset does this, five rows giving
    // -50, but only on the first fill; a refill leaves the offset alone.
    if (requests.size() < 4) {
        m_rows->setPosition(0, kFrameHeight - n * kRowHeight);
    } else if (first) {
        m_list->setContentOffset({0, kFrameHeight - n * kRowHeight});
    }
}

void PnlFriendApply::PnlFriendApplyItemDeal(int requesterId, bool accept) {
    // Remembered here because the handler of the answer does not read its note.
    m_accepted = accept;
    OnlineManager::sharedManager()->userDealFriendRequestToOnline(requesterId, accept ? 1 : 0);
}

void PnlFriendApply::onClose(Node* /*sender*/) {
    // Set before sending, so that the answer closes the dialog instead of showing the success tip.
    m_closing = true;
    std::vector<int> ids;
    for (const Retained<Node>& row : m_rows ? m_rows->getChildren() : std::vector<Retained<Node>>{}) {
        ids.push_back(row->getTag());
    }
    // A refusal that cannot go out would leave the dialog waiting for ever.
    if (OnlineManager::sharedManager()->userRefuseFriendRequest(ids) <= 0) {
        removeFromParent();
    }
}

void PnlFriendApply::dealFriendRequestSucc(Object* /*note*/) {
    if (m_closing) {
        removeFromParent();
        return;
    }
    if (m_accepted) {
        if (auto* judge =
                dynamic_cast<ServerStartJudgeNode*>(GameManager::sharedInstance()->getServerStartJudgeNode())) {
            judge->friendAdd();
        }
    }
    KvTopLayer::getInstance()->ShowTip("操作成功!");
    OnlineManager::sharedManager()->userGetFriendListToOnline(0);
}

void PnlFriendApply::watchSession(float /*dt*/) {
    if (sessionStopped()) {
        removeFromParent();
    }
}
