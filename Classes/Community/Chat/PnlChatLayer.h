#pragma once

#include "Community/Friend/PnlFriendLayerDelegate.h"
#include "Controlls/GrayLayer.h"
#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Controls/EditBox.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"
#include "Player/UserData.h"

#include <string>

class KvContainLayer;
class KvEditBox;
class KvScrollView;
class PressedButton;

/// The town's chat: the world channel that every player of the zone reads, and private talk with one chosen player,
/// each on a tab. Lines go out under the town's speaking limits; lines that arrive are drawn from the histories.
class PnlChatLayer : public Panel<PnlChatLayer, GrayLayer>,
                     public engine::EditBoxDelegate,
                     public PnlFriendLayerDelegate {
public:
    static constexpr const char* kFile = "Chat/ChatLayer.ccbi";
    static constexpr int32_t kListFrameTag = 2046;
    static constexpr int32_t kSearchCardTag = 999;
    static constexpr int32_t kTabDotTag = 4122;
    /// A longer line goes out as its first characters and "...".
    static constexpr int kChannelWorld = 1;
    static constexpr int kChannelTalk = 6;

    PnlChatLayer();

    /// Private talk with a player, as his card in the town opens it: the talk tab, his name, him as the one talked to.
    void talkTo(int playerId, const std::string& name);

    void onSend(engine::Node* sender);
    void sendMessage();
    int getChatType() const;
    void onOptionSelect(engine::Node* tab);
    void refreshMessage(const UserData::ChatHistory& history);
    void refreshMessage2(const UserData::ChatHistory& history);
    static bool cmp(const messageBody* a, const messageBody* b) { return a->time > b->time; }
    void onNameClick(engine::Node* item);
    void onViewPlayerInfo(engine::Node* button);
    void onFriendAdd(engine::Node* button);
    void onClose(engine::Node* sender);
    void onEmptyChat(engine::Node* sender);
    void onPop(engine::Node* /*sender*/) { setFriendBarVisible(true); }
    void onBtnTouchClick(engine::Node* /*sender*/) { setFriendBarVisible(false); }
    void setFriendBarVisible(bool show);
    void onSearch(engine::Node* /*sender*/) {}
    void addFriendTabTip();
    static constexpr Tap<PnlChatLayer> kTaps[] = {{"onClose", &PnlChatLayer::onClose},
                                                  {"onSend", &PnlChatLayer::onSend},
                                                  {"onPop", &PnlChatLayer::onPop},
                                                  {"onSearch", &PnlChatLayer::onSearch}};

    void editBoxEditingDidBegin(engine::EditBox* /*box*/) override {}
    void editBoxReturn(engine::EditBox* /*box*/) override {}

    // The panel holds no friend list, so nothing calls these; they behave as the friend window's do.
    void FriendLayerScroll(int x, int y, int friendId, const char* name) override;
    void FriendLayerShowFriendApply(const std::vector<friend_info_t>& /*requests*/) override {}
    void FriendLayerMessageUpdate() override;
    void FriendLayerStartSearch() override {}

private:
    TouchLayer* loadLayer() override;
    void createOption();
    /// One list of the two, in the frame of node 2046.
    void buildList(engine::Retained<KvScrollView>& view, engine::Retained<KvContainLayer>& container);
    /// Draws the messages into a list; on the talk list it picks the one talked to while nobody is chosen.
    void drawList(const UserData::ChatHistory& history, KvContainLayer* container, bool talk);
    void messageUpdate(engine::Object* note);
    void messageUpdatePrivate(engine::Object* note);
    void addFriend(engine::Object* note);
    void findUserFromNick(engine::Object* note);
    bool onWorldTab() const;
    engine::Node* sendBar() const { return m_send->getParent(); }

    Part<engine::Sprite> m_world{this, "World"};
    Part<engine::Sprite> m_friend{this, "Friend"};
    Part<engine::Sprite> m_input{this, "Input"};
    Part<engine::LabelTTF> m_friendName{this, "LblFriendName"};
    Part<engine::LabelTTF> m_worldChat{this, "LblWorldChat"};
    Part<engine::Button> m_close{this, "BtnClose"};
    Part<engine::Button> m_close1{this, "BtnClose1"};
    Part<engine::Button> m_send{this, "BtnSend"};
    Part<engine::Button> m_pop{this, "BtnPop"};
    Part<engine::Button> m_search{this, "BtnSearch"};
    Part<engine::Button> m_emptyChat{this, "BtnEmptyChat"};

    engine::Retained<PressedButton> m_worldTab;
    engine::Retained<PressedButton> m_talkTab;
    engine::Retained<KvScrollView> m_worldList;
    engine::Retained<KvContainLayer> m_worldRows;
    engine::Retained<KvScrollView> m_talkList;
    engine::Retained<KvContainLayer> m_talkRows;
    engine::Retained<KvEditBox> m_text;
    int m_targetId = 0;
    int m_clickedId = 0;
    std::string m_clickedName;
    std::string m_whisperPrefix;
};

using PnlChatLayerLoader = PanelLoader<PnlChatLayer>;
