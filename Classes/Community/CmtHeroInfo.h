#pragma once

#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/LabelTTF.h"

#include <string>

class CmtMap;

/// The small popup over another player's figure in the town: private talk, a duel, a friend request, his details.
class CmtHeroInfo : public Panel<CmtHeroInfo, TouchLayer> {
public:
    static constexpr const char* kFile = "PnlCommunityResource/CmtHeroInfo.ccbi";
    /// Seconds between two friend requests.
    static constexpr double kFriendPause = 10;

    CmtHeroInfo();
    TouchLayer* loadLayer() override;

    /// The other player's nick; the node's own name is `Node::getName`.
    virtual std::string getNick() const { return m_nick; }
    virtual void setName(const std::string& nick) { m_nick = nick; }
    virtual unsigned getUser_id() const { return m_userId; }
    virtual void setUser_id(unsigned userId) { m_userId = userId; }
    void setTitle(const std::string& nick);
    /// The map whose duel request the popup sends.
    void setMap(CmtMap* map) { m_map = map; }

    void onTalkClick(engine::Node* sender);
    void onChatClick(engine::Node* sender);
    void onFriendClick(engine::Node* sender);
    void onLookClick(engine::Node* sender);
    void onClose(engine::Node* sender);
    void onAddFriend(engine::Object* note);
    static constexpr Tap<CmtHeroInfo> kTaps[] = {{"onFriendClick", &CmtHeroInfo::onFriendClick},
                                                 {"onLookClick", &CmtHeroInfo::onLookClick},
                                                 {"onChatClick", &CmtHeroInfo::onChatClick},
                                                 {"onClose", &CmtHeroInfo::onClose},
                                                 {"onTalkClick", &CmtHeroInfo::onTalkClick}};

    /// Forgets the last friend request, as a new run does.
    static void resetFriendPause();

private:
    // The buttons take their touches before the popup in its file; private talk keeps a button's default.
    Part<engine::Button> m_addFriend{this, "m_addFriend"};
    Part<engine::Button> m_lookFriend{this, "m_lookFriend"};
    Part<engine::Button> m_chat{this, "m_chat"};
    Part<engine::Button> m_close{this, "m_close"};
    Part<engine::Button> m_talk{this, "m_talk"};
    Part<engine::LabelTTF> m_titleName{this, "m_titleName"};
    std::string m_nick;
    unsigned m_userId = 0;
    engine::Weak<CmtMap> m_map;
};

using CmtHeroInfoLoader = PanelLoader<CmtHeroInfo>;
