/*
 * Lists the player's partners as cards with two buttons, one to dismiss and one to train.
 * createPartner() builds the whole row of cards from UserData; a dismissal is sent to the server,
 * remembered in m_pendingDrop and carried out only when its notification arrives. A level change
 * merely updates the cards in place. With no partners the layer shows its empty state with the
 * tavern button instead and makes no list.
 */
#include "Community/Partner/PnlBattlePartnerLayer.h"

#include "Community/Hero/PnlExpMedicineLayer.h"
#include "Community/MenuTags.h"
#include "Community/PanelOpener.h"
#include "Community/Partner/PnlEnlistScrollItem.h"
#include "Community/Partner/PnlMainPartnerLayer.h"
#include "Controlls/KvContainLayer.h"
#include "Controlls/KvListScrollView.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/PnlUtils.h"
#include "Controlls/TouchPriorities.h"
#include "Engine/Core/Log.h"
#include "GameManager.h"
#include "Network/OnlineManager.h"
#include "Player/PartnerData.h"
#include "Player/UserData.h"
#include "Tutorial/KvTutorialLayer.h"
#include "Tutorial/TutorialManager.h"

using namespace engine;

namespace {

constexpr int kListPriority = -21;
constexpr int kContainerPriority = -23;
constexpr uint32_t kDismiss = 0;
const Point kFirstCard{6, 10};
constexpr float kListHeight = 460;
const Point kPageDots{475, 70};
constexpr int kTrainStep = 25;
constexpr int kTrainAgainStep = 46;
constexpr int kTrainSubStep = 2;

} // namespace

PnlBattlePartnerLayer::PnlBattlePartnerLayer() {
    observe(note::PARTNER_DROP_NOTE, &PnlBattlePartnerLayer::dropComplete);
    observe(note::update_partner_lv, &PnlBattlePartnerLayer::updatePartnerState);
}

TouchLayer* PnlBattlePartnerLayer::loadLayer() {
    setPrority(priority::kScreen);
    if (UserData::sharedInstance()->getAllPartner(-1).empty()) {
        if (Node* shown = getChildByTag(kListShown)) {
            shown->setVisible(false);
        }
        if (Node* none = getChildByTag(kNoneShown)) {
            none->setVisible(true);
        }
        // The tavern button gets the priority that the list would otherwise have; this branch
        // returns before a list is made.
        m_tavern->setTouchPriority(kListPriority);
        return this;
    }
    if (Node* none = getChildByTag(kNoneShown)) {
        none->setVisible(false);
    }
    m_list = PnlUtils::createListScrollView(kListPriority, getChildByTag(kListArea));
    createPartner();
    return this;
}

// Builds a fresh container each time, so it serves both the first showing and the refresh after a
// dismissal. In the empty state there is no list and it returns at once.
void PnlBattlePartnerLayer::createPartner() {
    KvListScrollView* list = m_list.get();
    if (!list) {
        return;
    }
    const UserData::Partners partners = UserData::sharedInstance()->getAllPartner(-1);
    m_count->setString(format("(%d/12)", static_cast<int>(partners.size())));
    // Rounded up to whole pages and never below one, so the list keeps a page after the last
    // partner has been dismissed.
    const int pages = std::max(1, (static_cast<int>(partners.size()) + kCardsPerPage - 1) / kCardsPerPage);
    KvContainLayer* container = KvContainLayer::create(kContainerPriority);
    for (size_t i = 0; i < partners.size(); ++i) {
        PnlEnlistScrollItem* card = PnlEnlistScrollItem::open();
        if (!card) {
            continue;
        }
        card->showPartner(*partners[i]);
        card->setBtnTitle("放逐");
        card->setBtnTitle2("升级");
        // Both buttons report to this layer, and the handlers read the partner's id from the tag
        // of the node they receive.
        card->replaceEnlistAction({this, &PnlBattlePartnerLayer::onDrop});
        card->replaceSecondAction({this, &PnlBattlePartnerLayer::onTrain});
        // The cards stand in one long row, not page by page: the first at x 6, the third at 6 plus
        // two steps.
        card->setPosition(kFirstCard.x + kCardStep * static_cast<float>(i), kFirstCard.y);
        container->addChild(card);
    }
    list->setPageNum(pages);
    const Size size{kPageWidth * static_cast<float>(pages), kListHeight};
    container->setContentSize(size);
    list->setContainer(container);
    list->setScrollPage(kPageDots, nullptr);
}

void PnlBattlePartnerLayer::onDrop(Node* sender) {
    // The role lookup is cast to PartnerData because the seat is asked of a partner. One in a seat
    // from kFirstSeat on is in the line-up and gets a tip instead of a request.
    const int partnerId = sender->getTag();
    const auto* partner =
        dynamic_cast<const PartnerData*>(UserData::sharedInstance()->getRoleByID(static_cast<unsigned>(partnerId)));
    if (partner && partner->getSeat() >= UserData::kFirstSeat) {
        KvTopLayer::getInstance()->ShowTip("已上阵伙伴不能放逐");
        return;
    }
    // Only a dismissal that went out waits for its reply.
    if (OnlineManager::sharedManager()->userRecallPartner(static_cast<uint32_t>(partnerId), kDismiss) > 0) {
        m_pendingDrop = partnerId;
    }
}

// The handler takes no partner id, so it relies on the one stored by onDrop(). Zero means that
// nothing is pending, and the notification is then ignored.
void PnlBattlePartnerLayer::dropComplete() {
    if (m_pendingDrop == 0) {
        return;
    }
    UserData::sharedInstance()->removePartnerByID(m_pendingDrop);
    m_pendingDrop = 0;
    createPartner();
    // Sent last, so that listeners find the partner already gone from UserData and the cards
    // rebuilt.
    postNotification(note::PARTNER_STATUE_CHANGE_NOTE);
}

void PnlBattlePartnerLayer::onTrain(Node* sender) {
    TutorialManager* tutorial = TutorialManager::getInstance();
    // The step is confirmed only while the tutorial is showing it, and only for sub-step 2 of step
    // 25 or 46. The pill panel opens either way.
    if (tutorial->getTutorialStatus() == kTutorialShow && (tutorial->isCurTutorial(kTrainStep, kTrainSubStep) ||
                                                           tutorial->isCurTutorial(kTrainAgainStep, kTrainSubStep))) {
        KvTutorialLayer::getInstance()->removeControlTip();
        tutorial->setNextTutorialStatus(kTutorialConfirm);
    }
    RoleData* partner = UserData::sharedInstance()->getRoleByID(static_cast<unsigned>(sender->getTag()));
    PnlExpMedicineLayer* pills = partner ? PnlExpMedicineLayer::open(KvTopLayer::getInstance()) : nullptr;
    if (pills) {
        pills->setRoleID(partner);
        pills->setTag(PnlMainPartnerLayer::kPillPanelTag);
        // This turns the screen's corner into this layer's own coordinates. If the layer stands
        // unscaled at (100, 50), the panel goes to (-100, -50).
        addChild(pills);
        // The panel centres itself on the screen, so it stands where the screen's corner is.
        pills->setPosition(convertToNodeSpace(Point{0, 0}));
    }
}

void PnlBattlePartnerLayer::updatePartnerState() {
    KvListScrollView* list = m_list.get();
    Node* container = list ? list->getContainer() : nullptr;
    if (!container) {
        return;
    }
    const UserData::Partners partners = UserData::sharedInstance()->getAllPartner(-1);
    size_t index = 0;
    // The cards were added in the order of getAllPartner(), so the nth card takes the nth
    // partner's level. The index moves on only for cards, and the bound guards against a list that
    // has become shorter.
    for (const Retained<Node>& child : container->getChildren()) {
        auto* card = dynamic_cast<PnlEnlistScrollItem*>(child.get());
        if (card && index < partners.size()) {
            card->setLevel(partners[index++]->getLV());
        }
    }
}

void PnlBattlePartnerLayer::onTavern([[maybe_unused]] Node* sender) {
    // Goes to the tavern only if the menu table has a row for it; otherwise the tap does nothing.
    if (PanelOpener::find(PanelOpener::table(), kMenuEnlist)) {
        GameManager::sharedInstance()->showLayerWithMenuType(kMenuEnlist, kSubLayerNewRoot);
    }
}
