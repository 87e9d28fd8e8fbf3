/*
 * Declares a window that takes input from three sides: layout buttons through kTaps, the two text
 * boxes through EditBoxDelegate, and the friend list through PnlFriendLayerDelegate. The Part
 * members are looked up by name in the layout, while the Retained ones are filled by loadLayer.
 * The list drives the paging and the choice of friend, and the result is kept in m_targetId for
 * sending.
 */
#pragma once

#include "Community/Friend/PnlFriendLayerDelegate.h"
#include "Controlls/GrayLayer.h"
#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Controls/EditBox.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"

#include <string>

class KvContainLayer;
class KvEditBox;
class KvScrollView;
class PnlFriendLayer;
class PressedButton;

/// The town's friend window: the friend list and its conversations on two pages, friend chat without speaking limits,
/// a search for players by name with an invitation to the one found, and the requests that wait for an answer.
class FriendBase : public Panel<FriendBase, GrayLayer>, public engine::EditBoxDelegate, public PnlFriendLayerDelegate {
public:
    static constexpr const char* kFile = "Chat/FriendBase.ccbi";
    // This tag and the next mark places in the layout; the two after them are given by the window
    // to children it adds, so that it can find and remove them later.
    static constexpr int32_t kSearchPlaceTag = 998;
    static constexpr int32_t kPagesFrameTag = 2046;
    static constexpr int32_t kSearchCardTag = 999;
    static constexpr int32_t kApplyTag = 1010;
    static constexpr int kChannelFriend = 2;

    FriendBase();

    void onOptionSelect(engine::Node* tab);
    void onSend(engine::Node* sender);
    void sendMessage();
    void onSearch(engine::Node* sender);
    void onEmptySearch(engine::Node* sender);
    void onEmptyChat(engine::Node* sender);
    void onPop(engine::Node* /*sender*/) { setFriendBarVisible(true); }
    void onBtnTouchClick(engine::Node* /*sender*/) { setFriendBarVisible(false); }
    void setFriendBarVisible(bool show);
    void onClose(engine::Node* sender);
    int getChatType() const { return kChannelFriend; }
    // The names on the left have to match those used in the layout. The tab and the search cross
    // are made in code and get their callbacks there instead.
    static constexpr Tap<FriendBase> kTaps[] = {{"onClose", &FriendBase::onClose},
                                                {"onSend", &FriendBase::onSend},
                                                {"onPop", &FriendBase::onPop},
                                                {"onSearch", &FriendBase::onSearch}};

    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxReturn(engine::EditBox* /*box*/) override {}

    void FriendLayerScroll(int x, int y, int friendId, const char* name) override;
    void FriendLayerShowFriendApply(const std::vector<friend_info_t>& requests) override;
    void FriendLayerMessageUpdate() override {}
    void FriendLayerStartSearch() override;

private:
    TouchLayer* loadLayer() override;
    void createOption();
    void addFriend(engine::Object* note);
    void findUserFromNick(engine::Object* note);
    // The bar is reached through its button, so hiding it hides the button and its siblings
    // together.
    engine::Node* sendBar() const { return m_send->getParent(); }

    Part<engine::Sprite> m_friend{this, "Friend"};
    Part<engine::Sprite> m_input{this, "Input"};
    Part<engine::LabelTTF> m_friendName{this, "LblFriendName"};
    Part<engine::LabelTTF> m_worldChat{this, "LblWorldChat"};
    Part<engine::Button> m_close{this, "BtnClose"};
    Part<engine::Button> m_close1{this, "BtnClose1"};
    Part<engine::Button> m_send{this, "BtnSend"};
    Part<engine::Button> m_pop{this, "BtnPop"};
    Part<engine::Button> m_search{this, "BtnSearch"};
    Part<engine::Button> m_emptySearch{this, "BtnEmptySearch"};

    engine::Retained<PressedButton> m_friendTab;
    // Null when the layout lacks the search place; m_pages and m_list depend on the pages frame in
    // the same way.
    engine::Retained<KvEditBox> m_searchField;
    engine::Retained<KvEditBox> m_text;
    engine::Retained<KvScrollView> m_pages;
    engine::Retained<KvContainLayer> m_pageRows;
    engine::Retained<PnlFriendLayer> m_list;
    // The friend who receives the messages, 0 until a conversation is opened.
    int m_targetId = 0;
};

using FriendBaseLoader = PanelLoader<FriendBase>;
