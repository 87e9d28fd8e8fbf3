#pragma once

#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/LabelTTF.h"

/// What a request row asks of its dialog.
class PnlFriendApplyItemDelegate {
public:
    virtual ~PnlFriendApplyItemDelegate() = default;
    virtual void PnlFriendApplyItemDeal(int requesterId, bool accept) = 0;
};

/// One friend request: the requester's level, name and school, accept and refuse.
class PnlFriendApplyItem : public Panel<PnlFriendApplyItem, TouchLayer> {
public:
    static constexpr const char* kFile = "Chat/FriendApplyItem.ccbi";
    static constexpr int kRowPriority = -130;

    void setDelegate(PnlFriendApplyItemDelegate* delegate) { m_delegate = delegate; }
    void setContent(int requesterId, int level, const char* name, int profession);
    void onAccept(engine::Node* sender);
    void onRefuse(engine::Node* sender);
    static constexpr Tap<PnlFriendApplyItem> kTaps[] = {{"onAccept", &PnlFriendApplyItem::onAccept},
                                                        {"onRefuse", &PnlFriendApplyItem::onRefuse}};

    /// The school's name of a profession; empty for one the game does not have.

private:
    TouchLayer* loadLayer() override;

    Part<engine::LabelTTF> m_level{this, "LblLv"};
    Part<engine::LabelTTF> m_name{this, "LblName"};
    Part<engine::LabelTTF> m_profession{this, "LblProfession"};
    Part<engine::Button> m_accept{this, "BtnAccept"};
    Part<engine::Button> m_refuse{this, "BtnRefuse"};
    PnlFriendApplyItemDelegate* m_delegate = nullptr;
};

using PnlFriendApplyItemLoader = PanelLoader<PnlFriendApplyItem>;
