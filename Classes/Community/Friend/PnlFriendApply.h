#pragma once

#include "Community/Friend/PnlFriendApplyItem.h"
#include "Controlls/GrayLayer.h"
#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Network/Protocol/Records.h"

#include <vector>

class KvContainLayer;
class KvScrollView;

/// The friend requests that wait for the player's answer, one row each. Closing it refuses every request still
/// listed, and it stays until that refusal is answered.
class PnlFriendApply : public Panel<PnlFriendApply, GrayLayer>, public PnlFriendApplyItemDelegate {
public:
    static constexpr const char* kFile = "Chat/FriendApply.ccbi";
    static constexpr int32_t kFrameTag = 998;
    static constexpr int kDialogPriority = -130;
    static constexpr float kRowHeight = 50;
    static constexpr float kFrameHeight = 200;

    PnlFriendApply();
    void setContent(const std::vector<friend_info_t>& requests);
    void resetContent(const std::vector<friend_info_t>& requests);
    void PnlFriendApplyItemDeal(int requesterId, bool accept) override;
    void onClose(engine::Node* sender);
    static constexpr Tap<PnlFriendApply> kTaps[] = {{"onClose", &PnlFriendApply::onClose}};

private:
    TouchLayer* loadLayer() override;
    void setVector(const std::vector<friend_info_t>& requests, bool first);
    void dealFriendRequestSucc(engine::Object* note);
    /// A dialog over a session that has stopped goes at once, so that the session's own boxes can be answered.
    void watchSession(float dt);

    Part<engine::Button> m_close{this, "BtnClose"};
    engine::Retained<KvScrollView> m_list;
    engine::Retained<KvContainLayer> m_rows;
    bool m_closing = false;
    bool m_accepted = false;
};

using PnlFriendApplyLoader = PanelLoader<PnlFriendApply>;
