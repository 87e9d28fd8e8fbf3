/*
 * Fills one request row and passes its accept or refuse tap to the delegate. The requester's id
 * travels as the tag of both buttons, so setContent must run before a tap can name the requester.
 */
#include "Community/Friend/PnlFriendApplyItem.h"

#include "Controlls/ProfessionText.h"

using namespace engine;

TouchLayer* PnlFriendApplyItem::loadLayer() {
    setPrority(kRowPriority);
    return this;
}

void PnlFriendApplyItem::setContent(int requesterId, int level, const char* name, int profession) {
    m_accept->setTag(requesterId);
    m_refuse->setTag(requesterId);
    m_level->setString(format("%d", level));
    m_name->setString(name ? name : "");
    m_profession->setString(std::string(professionName(profession)));
}

void PnlFriendApplyItem::onAccept(Node* /*sender*/) {
    // A row without a delegate ignores the tap.
    if (m_delegate) {
        m_delegate->PnlFriendApplyItemDeal(m_accept->getTag(), true);
    }
}

void PnlFriendApplyItem::onRefuse(Node* sender) {
    // Through the dialog, so that the refusal is recorded as no acceptance.
    if (m_delegate && sender) {
        m_delegate->PnlFriendApplyItemDeal(sender->getTag(), false);
    }
}
