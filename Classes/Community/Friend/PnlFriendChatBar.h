#pragma once

#include "Controlls/Panel.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"

/// What a conversation row asks of its list.
class PnlFriendChatBarDelegate {
public:
    virtual ~PnlFriendChatBarDelegate() = default;
    virtual void onFriendChatBarClick(int /*friendId*/, const char* /*name*/) {}
};

/// One recent conversation: the head of whoever wrote last, the friend's name and the newest line; its head pulses
/// while the line is unread.
class PnlFriendChatBar : public Panel<PnlFriendChatBar, TouchLayer> {
public:
    static constexpr const char* kFile = "Chat/FriendChatBar.ccbi";
    static constexpr int32_t kHeadTag = 20010;

    void setDelegate(PnlFriendChatBarDelegate* delegate) { m_delegate = delegate; }
    void setContent(int friendId, const char* headFile, const char* name, const char* text, int priority);
    void setHeadAnimate(bool on);
    void onBgClick(engine::Node* background);

private:
    Part<engine::Sprite> m_circle{this, "Circle"};
    Part<engine::LabelTTF> m_name{this, "LblName"};
    Part<engine::LabelTTF> m_chat{this, "LblChat"};
    PnlFriendChatBarDelegate* m_delegate = nullptr;
    bool m_pulsing = false;
};

using PnlFriendChatBarLoader = PanelLoader<PnlFriendChatBar>;
