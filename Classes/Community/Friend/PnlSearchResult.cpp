/*
 * Fills the card with the found player, keeps his name for the invitation and closes itself on
 * cancel or when ADD_FRIEND_NOTE arrives. onAdd sends the kept name and leaves the card up, so
 * setContent has to run first.
 */
#include "Community/Friend/PnlSearchResult.h"

#include "Network/OnlineManager.h"
#include "Notifications.h"

using namespace engine;

PnlSearchResult::PnlSearchResult() {
    observe(note::ADD_FRIEND_NOTE, &PnlSearchResult::addFriend);
}

void PnlSearchResult::setContent(int /*playerId*/, int profession, int level, const char* name) {
    Sprite* head = Sprite::create(format("headicon/headicon_%d.png", profession));
    head->setPosition(m_circle->getPosition());
    head->setScale(m_circle->getScale());
    m_circle->getParent()->addChild(head);
    m_level->setString(format("LV%d", level));
    // A null name is kept as an empty string.
    m_found = name ? name : "";
    m_name->setString(m_found);
}

void PnlSearchResult::onAdd(Node* /*sender*/) {
    OnlineManager::sharedManager()->userAddFriendToOnline(m_found);
}

void PnlSearchResult::onCancel(Node* /*sender*/) {
    removeFromParent();
}

void PnlSearchResult::addFriend(Object* /*note*/) {
    removeFromParent();
}
