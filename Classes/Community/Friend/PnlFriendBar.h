/*
 * Declares a friend list row and the delegate through which it reports to its list. The row keeps
 * just the friend's id and its delegate beside the named parts of its layout file. Taps on the bar
 * and on add go to the delegate, view opens the player's details, and delete asks for confirmation
 * first.
 */
#pragma once

#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Scene/Sprite.h"

/// What a friend row asks of its list.
class PnlFriendBarDelegate {
public:
    virtual ~PnlFriendBarDelegate() = default;
    virtual void onFriendDelete(int friendId) = 0;
    virtual void onFriendAdd() = 0;
    virtual void onFriendBarClick(int friendId, const char* name) = 0;
};

/// One row of the friend list: a friend's head, name and level, or an empty place whose add button starts a search.
class PnlFriendBar : public Panel<PnlFriendBar, engine::Layer> {
public:
    static constexpr const char* kFile = "Chat/FriendBar.ccbi";
    static constexpr int kControlPriority = -95;
    static constexpr int kBarPriority = -27;

    PnlFriendBar();
    void onSceneLoaded() override;
    void loadLayer();

    // The pointer is not owned: the delegate must outlive the row or be cleared. With none set,
    // bar and add taps do nothing.
    void setDelegate(PnlFriendBarDelegate* delegate) { m_delegate = delegate; }
    void setFriend(int friendId, int profession, const char* name, int level);
    int friendId() const { return m_friendId; }

    void onBar(engine::Node* sender);
    void onView(engine::Node* sender);
    void onAdd(engine::Node* sender);
    void onDelete(engine::Node* sender);
    // onBar is absent because loadLayer binds it to the button it creates.
    static constexpr Tap<PnlFriendBar> kTaps[] = {
        {"onView", &PnlFriendBar::onView}, {"onDelete", &PnlFriendBar::onDelete}, {"onAdd", &PnlFriendBar::onAdd}};

private:
    void delFriendSucc(engine::Object* note);
    void onConfirmDelete(engine::Node* sender);

    Part<engine::Sprite> m_head{this, "Head"};
    Part<engine::LabelTTF> m_name{this, "LblName"};
    Part<engine::LabelTTF> m_level{this, "LblLv"};
    Part<engine::Button> m_view{this, "BtnView"};
    Part<engine::Button> m_delete{this, "BtnDelete"};
    Part<engine::Button> m_add{this, "BtnAdd"};
    PnlFriendBarDelegate* m_delegate = nullptr;
    // Stays 0 for an empty place.
    int m_friendId = 0;
};

using PnlFriendBarLoader = PanelLoader<PnlFriendBar>;
