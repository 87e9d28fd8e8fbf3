/*
 * Shows the player's free partner skills as a row of cards and equips the chosen one on the
 * partner given through setPartner. A tap sends a request and remembers the chosen record; the
 * notification that answers it puts the old skill back among the free ones, marks the new one as
 * worn, refreshes the delegate and removes the panel. The player's skills change only at that
 * second step, so a request that gets no answer leaves them as they were.
 */
#include "Community/Partner/PnlPartnerSkillSelectLayer.h"

#include "Community/MenuTags.h"
#include "Community/PanelOpener.h"
#include "Community/Partner/PnlPartnerInfoLayer.h"
#include "Community/Partner/PnlPartnerSkillCell.h"
#include "Controlls/KvButton.h"
#include "Controlls/KvListView.h"
#include "Controlls/PnlUtils.h"
#include "Engine/Core/Values.h"
#include "GameManager.h"
#include "Global.h"
#include "Network/OnlineManager.h"
#include "Player/PartnerData.h"
#include "Player/PartnersData.h"
#include "Player/UserData.h"

using namespace engine;

namespace {

constexpr int kLayerPriority = -30;
constexpr int kControlPriority = -31;
constexpr int kListPriority = -33;
constexpr uint32_t kEquip = 1;
const Point kCardPlace{55, 100};
constexpr float kButtonY = 35;
constexpr float kCaptionSize = 18;

} // namespace

PnlPartnerSkillSelectLayer::PnlPartnerSkillSelectLayer() {
    observe(note::SKILL_ONPLAY_NOTE, &PnlPartnerSkillSelectLayer::onExchangeComplete);
    observe(note::GET_SKILLLIST_NOTE, &PnlPartnerSkillSelectLayer::getSkillList);
}

TouchLayer* PnlPartnerSkillSelectLayer::loadLayer() {
    m_frame->setPosition(Global::_ui_middle);
    setPrority(kLayerPriority);
    m_close->setTouchPriority(kControlPriority);
    m_tavern->setTouchPriority(kControlPriority);
    Node* shown = m_frame->getChildByTag(kListShown);
    Node* none = m_frame->getChildByTag(kNoneShown);
    // Decides which of the two tagged nodes is visible and whether a list is built at all: with no
    // free skill m_list stays empty, and createPartnerSkill returns at once.
    const bool anyFree = !PartnersData::sharedInstance()->getAUnloadPartnerSkill(-1)->empty();
    if (shown) {
        shown->setVisible(anyFree);
    }
    if (none) {
        none->setVisible(!anyFree);
    }
    if (anyFree) {
        m_list = PnlUtils::createListView(kListPriority, m_frame->getChildByTag(kListArea));
        createPartnerSkill();
    }
    return this;
}

void PnlPartnerSkillSelectLayer::onEnter() {
    Panel::onEnter();
    // Converts the middle point into the parent's own space, so that the frame stands there even
    // when the parent is shifted. Without a parent the position from loadLayer stays.
    if (Node* parent = m_frame->getParent()) {
        m_frame->setPosition(parent->convertToNodeSpace(Global::_ui_middle));
    }
}

// Also runs on GET_SKILLLIST_NOTE, so it builds the whole row afresh from the current free skills
// and hands it to the list in one call.
void PnlPartnerSkillSelectLayer::createPartnerSkill() {
    KvListView* list = m_list.get();
    if (!list) {
        return;
    }
    std::vector<Node*> cards;
    Array* free = PartnersData::sharedInstance()->getAUnloadPartnerSkill(-1);
    for (size_t i = 0; i < free->size(); ++i) {
        const PartnerSkill* skill = free->at<PartnerSkill>(i);
        // A null record gets no card, and a card that fails to open is skipped. No gap is left,
        // since the list receives only the cards that were made.
        PnlPartnerSkillCell* card = skill ? PnlPartnerSkillCell::open() : nullptr;
        if (!card) {
            continue;
        }
        card->setPartnerSkill(*skill);
        card->setPosition(kCardPlace);
        KvButton* choose = KvButton::createWithFileAndPriority(
            "public/public_btn_red.png", "public/public_btn_red_light.png", nullptr, kControlPriority);
        choose->setLbl("选择技能", "Arial-BoldMT", kCaptionSize, 0);
        // onExchange knows the skill only by this tag, so it has to be the instance id that
        // getPartnerSkillByID looks up.
        choose->setTag(skill->instanceId);
        choose->setName("BtnChooseSkill");
        choose->setEndCallback({this, &PnlPartnerSkillSelectLayer::onExchange});
        choose->setPosition(card->getContentSize().width / 2, kButtonY);
        card->addChild(choose, 1);
        cards.push_back(card);
    }
    list->resetarr(cards, KvListView::Axis::Horizontal, KvListView::Container::Drop);
}

void PnlPartnerSkillSelectLayer::onExchange(Node* button) {
    // The cast yields null for a missing role as well as for one that is not a partner; the check
    // below stops both.
    auto* partner =
        dynamic_cast<PartnerData*>(UserData::sharedInstance()->getRoleByID(static_cast<unsigned>(m_roleId)));
    PartnerSkill* skill = PartnersData::sharedInstance()->getPartnerSkillByID(button->getTag());
    if (!partner || !skill) {
        return;
    }
    m_chosen = skill;
    // A skill that someone wears cannot be chosen again.
    if (skill->ownerId != 0) {
        return;
    }
    m_sent = true;
    OnlineManager::sharedManager()->userChangePartnerSkill(
        kEquip, partner->getRoleId(), static_cast<uint32_t>(skill->instanceId), static_cast<uint32_t>(skill->skillId));
}

void PnlPartnerSkillSelectLayer::onExchangeComplete() {
    auto* partner =
        dynamic_cast<PartnerData*>(UserData::sharedInstance()->getRoleByID(static_cast<unsigned>(m_roleId)));
    // Acts only after this panel has sent a request, so that a notification raised for another
    // reason equips nothing.
    if (!m_sent || !partner || !m_chosen) {
        return;
    }
    m_sent = false;
    PartnersData* skills = PartnersData::sharedInstance();
    partner_skill_t& worn = partner->equippedSkill;
    // The picker changes the player's skills itself: the reply carries nothing to read.
    if (worn.skill_id != 0 && worn.instance_id != 0) {
        // The old record is removed before a fresh one with the same instance id is added, so the
        // id does not stand twice in the list. An ownerId of 0 marks it free, the value that
        // onExchange tests.
        skills->removeSkill(static_cast<int>(worn.instance_id));
        PartnerSkill* freed = PartnerSkill::create();
        freed->instanceId = static_cast<int32_t>(worn.instance_id);
        freed->skillId = static_cast<int32_t>(worn.skill_id);
        freed->exp = static_cast<int32_t>(worn.exp);
        freed->ownerId = 0;
        skills->skills()->add(freed);
    }
    m_chosen->ownerId = static_cast<int32_t>(partner->getRoleId());
    // Overwrites the old skill, so the block above must have copied it out first. The values are
    // matched to the fields by position, not by name.
    worn = {static_cast<uint32_t>(m_chosen->instanceId), static_cast<uint32_t>(m_chosen->skillId),
            static_cast<uint32_t>(m_chosen->exp), static_cast<uint32_t>(m_chosen->ownerId)};
    // The player's list may hold another object with the same instance id as the retained
    // m_chosen; it gets the same values, so both agree on the owner.
    for (size_t i = 0; i < skills->skills()->size(); ++i) {
        PartnerSkill* record = skills->skills()->at<PartnerSkill>(i);
        if (record && record->instanceId == m_chosen->instanceId && record != m_chosen.get()) {
            record->skillId = m_chosen->skillId;
            record->exp = m_chosen->exp;
            record->ownerId = m_chosen->ownerId;
        }
    }
    // The refresh waits until the data is final, and the panel removes itself last.
    if (m_delegate) {
        m_delegate->refresh();
    }
    removeFromParent();
}

void PnlPartnerSkillSelectLayer::onClose([[maybe_unused]] Node* sender) {
    removeFromParent();
}

void PnlPartnerSkillSelectLayer::onTavern([[maybe_unused]] Node* sender) {
    // Switches only when the opener table has an entry for this menu; otherwise the tap does
    // nothing.
    if (PanelOpener::find(PanelOpener::table(), kMenuSkillMission)) {
        GameManager::sharedInstance()->showLayerWithMenuType(kMenuSkillMission, kSubLayerNewRoot);
    }
}
