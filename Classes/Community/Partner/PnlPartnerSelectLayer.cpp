/*
 * Lets the player pick a partner for one battle seat and sends the matching request to the server.
 * The cards are built by createPartner, first while loading for the default seat and again
 * whenever setPos names another one. Each card reports its click back through the delegate
 * interface, where the partner's present seat decides between a swap and a new placement. The
 * local seats are not changed here; the picker only sends the request and removes itself.
 */
#include "Community/Partner/PnlPartnerSelectLayer.h"

#include "Community/MenuTags.h"
#include "Community/PanelOpener.h"
#include "Controlls/KvListView.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/PnlUtils.h"
#include "Controlls/TouchPriorities.h"
#include "GameManager.h"
#include "Global.h"
#include "Network/OnlineManager.h"
#include "Player/PartnerData.h"
#include "Player/UserData.h"

using namespace engine;

namespace {

constexpr int kLayerPriority = -30;
constexpr int kClosePriority = -31;
constexpr int kListPriority = -33;
constexpr float kCardGap = 15;

// A seat number below the first seat means that the partner is in reserve.
bool isSeated(const PartnerData& partner) {
    return partner.getSeat() >= UserData::kFirstSeat;
}

} // namespace

TouchLayer* PnlPartnerSelectLayer::loadLayer() {
    setPrority(kLayerPriority);
    m_close->setTouchPriority(kClosePriority);
    // The list has to exist before createPartner runs, which returns at once without it.
    m_list = PnlUtils::createListView(kListPriority, m_frame->getChildByTag(kListArea));
    createPartner();
    return this;
}

void PnlPartnerSelectLayer::onEnter() {
    Panel::onEnter();
    if (Node* parent = m_frame->getParent()) {
        m_frame->setPosition(parent->convertToNodeSpace(Global::_ui_middle));
    }
}

void PnlPartnerSelectLayer::setPos(int seat) {
    m_seat = seat;
    createPartner();
}

void PnlPartnerSelectLayer::createPartner() {
    KvListView* list = m_list.get();
    if (!list) {
        return;
    }
    UserData* user = UserData::sharedInstance();
    const auto& seats = user->battlePartners();
    const auto occupant = seats.find(m_seat);
    // For an occupied seat the occupant's role id is passed so that he is not offered his own
    // place, and seated partners may appear for a swap. For a free seat the candidates come from
    // getUnbattlePartner.
    const UserData::Partners candidates = occupant != seats.end()
                                              ? user->getAllPartner(static_cast<int>(occupant->second->getRoleId()))
                                              : user->getUnbattlePartner();
    Node* shown = m_frame->getChildByTag(kListShown);
    Node* none = m_frame->getChildByTag(kNoneShown);
    if (candidates.empty()) {
        // Cards of an earlier seat would otherwise remain in the list.
        list->resetarr({}, KvListView::Axis::Horizontal, KvListView::Container::Drop);
        if (shown) {
            shown->setVisible(false);
        }
        if (none) {
            none->setVisible(true);
        }
        m_tavern->setTouchPriority(kClosePriority);
        return;
    }
    // Both nodes are set on each rebuild, because an earlier call without candidates may have left
    // them the other way round.
    if (shown) {
        shown->setVisible(true);
    }
    if (none) {
        none->setVisible(false);
    }
    std::vector<Node*> cards;
    for (const Retained<PartnerData>& partner : candidates) {
        PnlEnlistScrollItem* card = PnlEnlistScrollItem::open();
        if (!card) {
            // A card that fails to open is left out and the others still appear.
            continue;
        }
        card->setDelegate(this);
        card->showPartner(*partner);
        card->showInBattle(isSeated(*partner));
        card->showRemove(false);
        card->setBtnTitle("上阵");
        cards.push_back(card);
    }
    list->setDistence(kCardGap);
    list->resetarr(cards, KvListView::Axis::Horizontal, KvListView::Container::Drop);
}

// Handles the click on a card; an id that does not lead to a partner is ignored.
void PnlPartnerSelectLayer::onEnlistScrollItemEnlistClick(int roleId) {
    UserData* user = UserData::sharedInstance();
    auto* partner = dynamic_cast<PartnerData*>(user->getRoleByID(static_cast<unsigned>(roleId)));
    if (!partner) {
        return;
    }
    OnlineManager* online = OnlineManager::sharedManager();
    if (isSeated(*partner)) {
        // A seated partner changes places, so the request names two seats: his own and the one
        // being filled.
        online->userSwapPartnerSeat(static_cast<uint32_t>(partner->getSeat()), static_cast<uint32_t>(m_seat));
    } else {
        const auto taken = static_cast<int>(user->battlePartners().size());
        // Seats fill without gaps: with one seat taken, seat 2 passes (2 < 2 is false) but seat 3
        // is refused (2 < 3). Seat 0 always passes. The size is cast to int above so that the
        // comparison is signed.
        if (taken + 1 < m_seat) {
            KvTopLayer::getInstance()->ShowTip("必须按顺序上阵");
            // The picker stays open after a refusal, so another choice can be made.
            return;
        }
        online->userOnPlayerPartner(static_cast<uint32_t>(roleId), static_cast<uint32_t>(m_seat));
    }
    // The picker goes at once; the deploy page redraws when the seats change.
    removeFromParent();
}

void PnlPartnerSelectLayer::onClose([[maybe_unused]] Node* sender) {
    removeFromParent();
}

void PnlPartnerSelectLayer::onTavern([[maybe_unused]] Node* sender) {
    // Leaves the page only if the panel table has an entry for that menu; otherwise the tap does
    // nothing.
    if (PanelOpener::find(PanelOpener::table(), kMenuEnlist)) {
        GameManager::sharedInstance()->showLayerWithMenuType(kMenuEnlist, kSubLayerNewRoot);
    }
}
