#pragma once

#include "Community/Friend/PnlFriendBar.h"
#include "Community/Friend/PnlFriendChatBar.h"
#include "Community/Friend/PnlFriendLayerDelegate.h"
#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/LabelTTF.h"
#include "Player/UserData.h"

#include <map>
#include <string>

class KvContainLayer;
class KvScrollView;

/// The friends with their conversations, on two pages of the friend window: the friend rows and the recent
/// conversations with their unread marks, and the open conversation. It asks for the friend list as it loads, files the
/// lines that friends wrote while the player was away, and hands the requests that wait for an answer to its window.
class PnlFriendLayer : public Panel<PnlFriendLayer, TouchLayer>,
                       public PnlFriendBarDelegate,
                       public PnlFriendChatBarDelegate {
public:
    static constexpr const char* kFile = "Chat/FriendLayer.ccbi";
    static constexpr int32_t kConversationFrameTag = 2046;
    static constexpr int32_t kFriendFrameTag = 2048;
    static constexpr int32_t kRecentFrameTag = 2050;
    static constexpr int32_t kArrowTag = 4144;
    static constexpr int32_t kDotTag = 4122;
    static constexpr float kRowHeight = 100;
    static constexpr float kFrameHeight = 500;
    static constexpr int kShownRows = 5;
    /// The open conversation's page stands this far to the right of the lists.
    static constexpr int kConversationPage = -950;

    PnlFriendLayer();
    void setDelegate(PnlFriendLayerDelegate* delegate) { m_delegate = delegate; }

    void getFriendList(engine::Object* note);
    void messageUpdate(engine::Object* note);
    void createFriendChatBar();
    void refreshMessage(const UserData::ChatHistory& history, int partnerId);
    static bool cmp(const messageBody* a, const messageBody* b) { return a->time > b->time; }
    void removeTip(int friendId);

    void onFriendChatBarClick(int friendId, const char* name) override;
    void onFriendBarClick(int friendId, const char* name) override;
    void onFriendAdd() override;
    void onFriendDelete(int friendId) override;
    void onBack(engine::Node* sender);
    static constexpr Tap<PnlFriendLayer> kTaps[] = {{"onBack", &PnlFriendLayer::onBack}};

private:
    TouchLayer* loadLayer() override;
    void buildList(int32_t frameTag, int viewPriority, int rowPriority, int z, engine::Retained<KvScrollView>& view,
                   engine::Retained<KvContainLayer>& rows);
    void layOutFriends(int shown);

    Part<engine::LabelTTF> m_name{this, "LblName"};
    Part<engine::Button> m_back{this, "BtnBack"};
    engine::Retained<KvScrollView> m_conversation;
    engine::Retained<KvContainLayer> m_conversationRows;
    engine::Retained<KvScrollView> m_friends;
    engine::Retained<KvContainLayer> m_friendRows;
    engine::Retained<KvScrollView> m_recent;
    engine::Retained<KvContainLayer> m_recentRows;
    PnlFriendLayerDelegate* m_delegate = nullptr;
    std::map<int, std::string> m_friendNames;
    int m_partner = 0;
};

using PnlFriendLayerLoader = PanelLoader<PnlFriendLayer>;
