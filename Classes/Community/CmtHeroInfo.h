#pragma once

#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/LabelTTF.h"

#include <string>

class CmtMap;

/// The small popup over another player's figure in the town: private talk, a duel, a friend request, his details.
class CmtHeroInfo : public Panel<CmtHeroInfo, TouchLayer> {
public:
    static constexpr int kPopupPriority = -18;
    static constexpr int kButtonPriority = -20;
    /// Seconds between two friend requests.
    static constexpr double kFriendPause = 10;

    CmtHeroInfo();
    void bind(engine::Bindings& scene) override;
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

    /// Forgets the last friend request, as a new run does.
    static void resetFriendPause();

    engine::Retained<engine::Button> m_addFriend;
    engine::Retained<engine::Button> m_lookFriend;
    engine::Retained<engine::Button> m_chat;
    engine::Retained<engine::Button> m_close;
    engine::Retained<engine::Button> m_talk;
    engine::Retained<engine::LabelTTF> m_titleName;

private:
    std::string m_nick;
    unsigned m_userId = 0;
    engine::Weak<CmtMap> m_map;
};

using CmtHeroInfoLoader = PanelLoader<CmtHeroInfo>;
