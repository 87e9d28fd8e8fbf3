/*
 * Shows the battle seats as a row of buttons and, below the selection, the details of the partner
 * seated there. Pressing a seat goes through the button group to onSelectPartner, which clears the
 * details and then draws either the partner or a large add button. m_shown holds the partner on
 * display, and the skill and inheritance handlers work on it. Changes are made in panels opened
 * from here; the page redraws when a notification arrives or when a skill panel calls refresh.
 * Every redraw must run clearInfo before setRoleData, which adds nodes and does not remove old
 * ones.
 */
#include "Community/Partner/PnlPartnerInfoLayer.h"

#include "Community/MenuTags.h"
#include "Community/PanelOpener.h"
#include "Community/Partner/PnlPartnerInheritLayer.h"
#include "Community/Partner/PnlPartnerSelectLayer.h"
#include "Community/Partner/PnlPartnerSkillSelectLayer.h"
#include "Community/Partner/PnlPartnerSkillUpgradeLayer.h"
#include "Config/GameData.h"
#include "Controlls/KvButton.h"
#include "Controlls/KvSelectButton.h"
#include "Controlls/KvTipsLayer.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/ProfessionText.h"
#include "Controlls/SkillTips.h"
#include "Controlls/TouchPriorities.h"
#include "Engine/Core/Log.h"
#include "GameManager.h"
#include "Network/OnlineManager.h"
#include "Player/Formulas/PartnerSeats.h"
#include "Player/HeroData.h"
#include "Player/PartnerData.h"
#include "Player/UserData.h"
#include "QualityColors.h"
#include "Tutorial/KvTutorialLayer.h"
#include "Tutorial/TutorialManager.h"

using namespace engine;

namespace {

constexpr int kControlPriority = -21;
const Color kLevelColour{150, 255, 0};
const Color kCaptionColour{255, 250, 0};
constexpr float kLevelSize = 16;
constexpr float kLockCaptionSize = 18;
constexpr float kSkillCaptionSize = 18;
const Point kLevelMark{80, 10};
constexpr int kMarkZ = 10;
// The figure stands on its bottom edge, so this sets its feet 100 below the origin of the figure
// area.
constexpr float kFigureDrop = -100;
constexpr int kChangeStep = 18;
constexpr int kChangeSubStep = 4;
/// A partner with these inheritance flags has taken another's power already.
constexpr uint32_t kInheritedOnce = 2;
constexpr uint32_t kInheritedTwice = 3;
constexpr int kSkillPanelZ = 10;

// Null stands for a seat missing from the map as well as for an entry that holds no partner. The
// pointer is borrowed from the player's data; a caller that keeps it must retain it, as m_shown
// does.
PartnerData* seatedIn(int seat) {
    const auto& seats = UserData::sharedInstance()->battlePartners();
    const auto found = seats.find(seat);
    return found != seats.end() ? found->second.get() : nullptr;
}

// Without a hero the level counts as 0, so empty seats with an opening level above 0 are shown
// locked.
int heroLevel() {
    const HeroData* hero = UserData::sharedInstance()->getHero();
    return hero ? hero->getLV() : 0;
}

} // namespace

PnlPartnerInfoLayer::PnlPartnerInfoLayer() : m_seats(KvGroup::create()) {
    m_seats->setCallback({this, &PnlPartnerInfoLayer::onSelectPartner});
    // A change of seats rebuilds the whole row of buttons, while inheritance and equipment only
    // redraw the details of the partner on display.
    observe(note::PARTNER_ONPLAY_NOTE, &PnlPartnerInfoLayer::updatePartner);
    observe(note::PARTNER_INHERIT_NOTE, &PnlPartnerInfoLayer::refreshPartner);
    observe(note::EQUIPCHANGE_NOTE, &PnlPartnerInfoLayer::updateEquip);
}

TouchLayer* PnlPartnerInfoLayer::loadLayer() {
    setPrority(priority::kScreen);
    createBattlePartner();
    // The list stays empty if no seat button could be built, so it is checked before front().
    // Normally this selects seat 1, even when nobody sits there, and the page then offers the add
    // button.
    if (!m_seats->getButtons().empty()) {
        KvSelectButton* first = m_seats->getButtons().front().get();
        first->selet();
        m_seats->btnTouch(first);
    }
    m_detach->setVisible(anySeatTaken());
    return this;
}

bool PnlPartnerInfoLayer::anySeatTaken() const {
    for (uint32_t seat = 1; seat <= kPartnerSeats; ++seat) {
        if (seatedIn(static_cast<int>(seat))) {
            return true;
        }
    }
    return false;
}

void PnlPartnerInfoLayer::createBattlePartner() {
    // The loop runs over a copy of the list, because removeBtn changes the group's own list on the
    // way. The old buttons must leave the group here, or it would go on holding them beside the
    // new ones.
    for (const Retained<KvSelectButton>& button : std::vector(m_seats->getButtons())) {
        m_seats->removeBtn(button.get());
    }
    const int level = heroLevel();
    for (int seat = 1; seat <= static_cast<int>(kPartnerSeats); ++seat) {
        // Seat 2, for instance, is looked up under tag 12. A missing holder is logged and costs
        // only that seat; the others are still built.
        Node* holder = getChildByTag(kSeatHolderBase + seat);
        if (!holder) {
            logBadAsset(kFile, "it lacks the holder of seat " + std::to_string(seat));
            continue;
        }
        // Removes the former button along with any lock or add button, so that repeated rebuilds
        // do not stack controls on one seat.
        holder->removeAllChildren();
        KvSelectButton* button =
            KvSelectButton::create("public/circle_bg.png", "public/btn_circle_sele.png", kControlPriority, false);
        if (!button) {
            continue;
        }
        // The tag is the seat number itself; onSelectPartner, selectedSeat and updatePartner read
        // it back.
        button->setTag(seat);
        button->setName(format("BtnSeat%d", seat));
        holder->addChild(button);
        m_seats->addBtn(button);
        if (PartnerData* partner = seatedIn(seat)) {
            button->setImage(format("headicon/headicon_%d.png", static_cast<int>(partner->getRoleId())).c_str(), 1);
            Sprite* mark = Sprite::create("PnlPartnerResource/partner_small_circle.png");
            mark->setPosition(kLevelMark);
            button->addChild(mark, kMarkZ);
            LabelTTF* lv = LabelTTF::create(std::to_string(partner->getLV()), "Arial-BoldMT", kLevelSize);
            lv->setColor(kLevelColour);
            lv->setPosition(kLevelMark);
            button->addChild(lv, kMarkZ);
            continue;
        }
        // An empty seat has nothing to select, so its button is disabled and a lock or an add
        // button is laid over it.
        button->setEnable(false);
        const auto opening = static_cast<int>(partnerSeatOpeningLevel(static_cast<uint32_t>(seat)));
        // The opening level itself already counts as open: if a seat opened at level 30, a hero of
        // level 29 would see the lock and one of level 30 the add button.
        if (level < opening) {
            KvButton* lock = KvButton::create("PnlPartnerResource/lock.png", kControlPriority);
            lock->setLbl(format("%d级激活", opening).c_str(), "Arial-BoldMT", kLockCaptionSize, 0);
            lock->setLblColor(kCaptionColour);
            // The lock carries one less than its seat, and onLockClick adds the one back: the lock
            // of seat 3 has tag 2. Change both together.
            lock->setTag(seat - 1);
            lock->setName(format("BtnSeatLock%d", seat));
            lock->setEndCallback({this, &PnlPartnerInfoLayer::onLockClick});
            holder->addChild(lock);
        } else {
            KvButton* add = KvButton::create("PnlPartnerResource/btn_smallhead.png", kControlPriority);
            add->setTag(seat);
            add->setName(format("BtnSeatAdd%d", seat));
            add->setEndCallback({this, &PnlPartnerInfoLayer::onHeadAddPartner});
            holder->addChild(add);
        }
    }
}

void PnlPartnerInfoLayer::onSelectPartner(Node* seatButton) {
    // A null button is treated like an empty seat. m_shown is set before anything is drawn, so the
    // skill and inheritance handlers never act on the partner of the seat selected before.
    m_shown = seatButton ? seatedIn(seatButton->getTag()) : nullptr;
    clearInfo();
    if (m_shown) {
        setRoleData(m_shown.get());
        return;
    }
    // This button sits in the figure area, where the partner would stand, so the next clearInfo
    // removes it again.
    if (Node* area = getChildByTag(kFigureArea)) {
        KvButton* add = KvButton::createWithFileAndPriority("PnlPartnerResource/btn_addPartner.png",
                                                            "PnlPartnerResource/btn_addPartner.png",
                                                            "PnlPartnerResource/btn_addPartner.png", kControlPriority);
        add->setAnchorPoint({0.5f, 0});
        add->setName("BtnAddPartner");
        add->setEndCallback({this, &PnlPartnerInfoLayer::onAddPartner});
        area->addChild(add);
    }
}

// Draws one partner into details that must already be clear: the figure and the skill slot are
// added as children, and a second call without clearInfo would pile them up. Null is accepted; it
// empties m_shown and draws nothing.
void PnlPartnerInfoLayer::setRoleData(PartnerData* partner) {
    m_shown = partner;
    if (!partner) {
        return;
    }
    const PartnerConf_t* row = GameData::getPartnerConf(static_cast<int>(partner->getRoleId()));
    if (Node* area = getChildByTag(kFigureArea)) {
        // If the partner has no configuration row, the page still fills: figure 0, an empty name,
        // the colour of quality 0 and the text for profession -1.
        Sprite* figure = Sprite::create(format("standby/sprite_%d.png", row ? row->resourceID : 0));
        figure->setAnchorPoint({0.5f, 0});
        figure->setPositionY(kFigureDrop);
        area->addChild(figure);
    }
    m_level->setString(format("LV.%d", partner->getLV()));
    m_name->setString(row ? row->name : "");
    m_name->setColor(qualityColor(row ? row->quarty : 0));
    m_type->setString(std::string(professionText(row ? row->profession : -1)));
    // clearInfo hides the parent of the profession label, so it has to be shown again here.
    if (m_type->getParent()) {
        m_type->getParent()->setVisible(true);
    }
    // Must precede the six getters below, so that the labels show the values as they stand after
    // the refresh.
    partner->refreshBaseAttr();
    m_life->setString(std::to_string(partner->getMaxHp()));
    m_toughness->setString(std::to_string(partner->getToughness()));
    m_outAttack->setString(std::to_string(partner->getOutAttack()));
    m_outDefence->setString(std::to_string(partner->getOutDefence()));
    m_inAttack->setString(std::to_string(partner->getInAttack()));
    m_inDefence->setString(std::to_string(partner->getInDefence()));

    const partner_skill_t& skill = partner->equippedSkill;
    KvButton* slot = nullptr;
    // Both ids must be set for the slot to count as filled. A filled slot opens the skill's card;
    // an empty one goes straight to the choice of a skill.
    if (skill.instance_id != 0 && skill.skill_id != 0) {
        slot = KvButton::create(format("skillicon/skillicon_%d.png", static_cast<int>(skill.skill_id)).c_str(),
                                kControlPriority);
        slot->setEndCallback({this, &PnlPartnerInfoLayer::onSkillDetail});
        // The partner's skill record is read for its experience, not for a level; the level is
        // worked out from it each time the slot is drawn.
        const unsigned skillLevel = GameData::getPartnerSkillLvByExp(skill.skill_id, skill.exp);
        slot->setLbl(format("技能等级%d", static_cast<int>(skillLevel)).c_str(), "Arial-BoldMT", kSkillCaptionSize, 0);
        slot->setLblPosition(0.5f, -0.2f);
        slot->setLblColor(kCaptionColour);
    } else {
        slot = KvButton::create("PnlPartnerResource/partner_add.png", kControlPriority);
        slot->setEndCallback({this, &PnlPartnerInfoLayer::onExCHangeSkill});
    }
    slot->setName("BtnSkillSlot");
    const Size area = m_skillSlot->getContentSize();
    slot->setPosition(area.width / 2, area.height / 2);
    m_skillSlot->addChild(slot);
    m_change->setVisible(true);
}

// Empties the view but leaves m_shown alone, which is what lets refresh draw the same partner
// again. The profession text is not blanked; it disappears with its hidden parent.
void PnlPartnerInfoLayer::clearInfo() {
    for (LabelTTF* label : {m_level.get(), m_life.get(), m_toughness.get(), m_outAttack.get(), m_outDefence.get(),
                            m_inAttack.get(), m_inDefence.get(), m_name.get()}) {
        label->setString("");
    }
    if (m_type->getParent()) {
        m_type->getParent()->setVisible(false);
    }
    if (Node* area = getChildByTag(kFigureArea)) {
        area->removeAllChildren();
    }
    m_skillSlot->removeAllChildren();
}

void PnlPartnerInfoLayer::refresh() {
    // Holds the partner for the whole redraw, independently of the member that setRoleData assigns
    // again.
    Retained<PartnerData> shown = m_shown;
    clearInfo();
    setRoleData(shown.get());
}

// Seat tags start at 1, which leaves 0 free to mean that no seat is selected.
int PnlPartnerInfoLayer::selectedSeat() const {
    const KvSelectButton* on = m_seats->getSelectBtn();
    return on ? on->getTag() : 0;
}

void PnlPartnerInfoLayer::onLockClick(Node* lock) {
    const auto opening = partnerSeatOpeningLevel(static_cast<uint32_t>(lock->getTag() + 1));
    KvTopLayer::getInstance()->ShowTip(format("%d级激活！", static_cast<int>(opening)).c_str());
}

void PnlPartnerInfoLayer::lockTips(Node* node) {
    const auto opening = partnerSeatOpeningLevel(static_cast<uint32_t>(node->getTag()));
    KvTopLayer::getInstance()->ShowTip(format("%d级激活", static_cast<int>(opening)).c_str());
}

void PnlPartnerInfoLayer::onHeadAddPartner(Node* button) {
    // The small add button carries its seat as its tag, so the picker is told which seat to fill.
    // The large one in the figure area passes 0 instead, naming no seat.
    addPartner(button->getTag());
}

void PnlPartnerInfoLayer::onAddPartner([[maybe_unused]] Node* sender) {
    addPartner(0);
}

void PnlPartnerInfoLayer::addPartner(int seat) {
    if (PnlPartnerSelectLayer* picker = PnlPartnerSelectLayer::open()) {
        picker->setPos(seat);
        addChild(picker);
    }
}

void PnlPartnerInfoLayer::onChange([[maybe_unused]] Node* sender) {
    TutorialManager* tutorial = TutorialManager::getInstance();
    // Only while the tutorial is showing exactly this sub-step does the press count for it: the
    // pointer is removed and the tutorial moves to its confirm state before the picker opens.
    if (tutorial->getTutorialStatus() == kTutorialShow && tutorial->isCurTutorial(kChangeStep, kChangeSubStep)) {
        KvTutorialLayer::getInstance()->removeControlTip();
        tutorial->setNextTutorialStatus(kTutorialConfirm);
    }
    if (PnlPartnerSelectLayer* picker = PnlPartnerSelectLayer::open()) {
        picker->setPos(selectedSeat());
        // This tag lets the picker be found among the page's children; the pickers opened by
        // addPartner do not get it.
        picker->setTag(kPickerTag);
        addChild(picker);
    }
}

void PnlPartnerInfoLayer::onDetach([[maybe_unused]] Node* sender) {
    // Nothing on the page changes at this point. The seats are redrawn by updatePartner once
    // PARTNER_ONPLAY_NOTE arrives.
    OnlineManager::sharedManager()->userDetachPartner();
}

void PnlPartnerInfoLayer::onInherit([[maybe_unused]] Node* sender) {
    // Inheritance needs a partner in the selected seat to pass power on to.
    if (selectedSeat() == 0 || !m_shown) {
        return;
    }
    // Flags 2 and 3 end here with a tip; a partner with 0 or 1 goes on to the inheritance panel.
    if (m_shown->inheritFlags == kInheritedOnce || m_shown->inheritFlags == kInheritedTwice) {
        KvTopLayer::getInstance()->ShowTip("该伙伴已传承过其它伙伴的功力！");
        return;
    }
    PnlPartnerInheritLayer::openFor(this, selectedSeat());
}

void PnlPartnerInfoLayer::onSkill([[maybe_unused]] Node* sender) {
    // The menu entry is looked up first, so a press does nothing when the table has no panel for
    // it.
    if (PanelOpener::find(PanelOpener::table(), kMenuSkillMission)) {
        GameManager::sharedInstance()->showLayerWithMenuType(kMenuSkillMission, kSubLayerNewRoot);
    }
}

// Reached from the empty skill slot and from the exchange choice on the skill card, so the partner
// is checked here and not by the callers.
void PnlPartnerInfoLayer::onExCHangeSkill([[maybe_unused]] Node* sender) {
    if (!m_shown) {
        return;
    }
    if (PnlPartnerSkillSelectLayer* picker = PnlPartnerSkillSelectLayer::open()) {
        picker->setPartner(static_cast<int>(m_shown->getRoleId()));
        // As delegate, this page gets refresh() after a change. The picker is added as its child,
        // so it belongs to the page it reports to.
        picker->setDelegate(this);
        addChild(picker);
    }
}

void PnlPartnerInfoLayer::onSkillDetail([[maybe_unused]] Node* sender) {
    SkillTips* card = SkillTips::create();
    if (!card || !m_shown) {
        return;
    }
    // The card does not change the skill itself: both of its choices come back to this page, which
    // opens the matching panel.
    card->setSkill(m_shown.get(), {this, &PnlPartnerInfoLayer::onUpgradeSkill},
                   {this, &PnlPartnerInfoLayer::onExCHangeSkill});
    KvTipsLayer* holder = KvTipsLayer::create();
    holder->setTips(card, nullptr);
    KvTopLayer::getInstance()->addChild(holder);
}

void PnlPartnerInfoLayer::onUpgradeSkill([[maybe_unused]] Node* sender) {
    if (!m_shown) {
        return;
    }
    if (PnlPartnerSkillUpgradeLayer* panel = PnlPartnerSkillUpgradeLayer::open()) {
        // The panel is given the instance id of the equipped skill, whereas the slot's icon and
        // level go by skill_id.
        panel->setSkill(static_cast<int>(m_shown->equippedSkill.instance_id));
        panel->setDelegate(this);
        addChild(panel, kSkillPanelZ);
    }
}

void PnlPartnerInfoLayer::updatePartner() {
    // The seat has to be read before the rebuild, which throws away the buttons that hold the
    // selection.
    const int seat = selectedSeat();
    createBattlePartner();
    m_detach->setVisible(anySeatTaken());
    if (seat == 0) {
        return;
    }
    // The new buttons are different objects, so the old choice is found again by its tag: if seat
    // 2 was on, the new button tagged 2 is pressed, and the details are redrawn for whoever sits
    // there now.
    for (const Retained<KvSelectButton>& button : m_seats->getButtons()) {
        if (button->getTag() == seat) {
            button->selet();
            m_seats->btnTouch(button.get());
        }
    }
}

void PnlPartnerInfoLayer::updateEquip() {
    // With an empty seat selected, a refresh would clear the figure area and with it the add
    // button, which setRoleData does not put back.
    if (m_shown) {
        refresh();
    }
}
