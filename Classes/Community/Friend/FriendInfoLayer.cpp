/*
 * Shows another player's hero and the partners in battle, with attributes, worn equipment and the
 * hero's skills. A request goes to the server, and its reply arrives as a notification in
 * onGetOtherComplete, which turns it into role objects, builds one button per role and fills in
 * the skills. From then on everything is local: a button's tag is an index into m_roles, and
 * setHeroData makes that role m_shown and redraws the panel from it. Equipment taps read m_shown
 * as well.
 */
#include "Community/Friend/FriendInfoLayer.h"

#include "Config/GameData.h"
#include "Controlls/BagItemButton.h"
#include "Controlls/DxUtils.h"
#include "Controlls/EquipTips.h"
#include "Controlls/KvBaseButton.h"
#include "Controlls/KvButton.h"
#include "Controlls/KvSelectButton.h"
#include "Controlls/KvTipsLayer.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/Pictures.h"
#include "Controlls/ProfessionText.h"
#include "Engine/Core/Log.h"
#include "Global.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Messages/PlayerMessages.h"
#include "Notifications.h"
#include "Player/HeroData.h"
#include "Player/PartnerData.h"
#include "ResourcesManager/UnitResource.h"

using namespace engine;

namespace {

constexpr const char* kFont = "Arial-BoldMT";
constexpr const char* kRoundButton = "public/circle_bg.png";
constexpr const char* kRoundButtonChosen = "public/btn_circle_sele.png";
constexpr const char* kCaptionPlate = "public/hero_font_bg.png";
// Role ids up to this one are heroes, whose id is also their profession; higher ids are treated as
// partners.
constexpr int kLastProfession = 3;
// A skill code packs id and level: 1205 is skill 12 at level 5.
constexpr uint32_t kSkillCodeFactor = 100;
constexpr float kRoleButtonScale = 0.9f;
constexpr float kRoleButtonPitch = 120;
constexpr int32_t kCaptionPlateZ = 10;
const Color kSkillLevelColour{255, 250, 0};

/// The caption of a seated partner's button: its place in the list.
const char* placeCaption(size_t index) {
    return index == 1 ? "一号位" : index == 2 ? "二号位" : "三号位";
}

// The fraction is cut off, not rounded: 12.9 is shown as 12.
void show(LabelTTF* label, float value) {
    label->setString(engine::format("%d", static_cast<int>(value)));
}

} // namespace

FriendInfoLayer::FriendInfoLayer() : m_group(KvGroup::create()) {
    m_group->setCallback({this, &FriendInfoLayer::onSelectRole});
    observe(note::GET_OTHER_USER_NOTE, &FriendInfoLayer::onGetOtherComplete);
}

TouchLayer* FriendInfoLayer::loadLayer() {
    setPrority(kPanelPriority);
    m_frame->setPosition(Global::_ui_middle);
    m_noSkill->setVisible(false);
    return this;
}

// The panel is opened before the request is sent, so its observer, registered in the constructor,
// is in place when the reply comes.
void FriendInfoLayer::showPlayer(int playerId) {
    if (FriendInfoLayer* details = open()) {
        KvTopLayer::getInstance()->addChild(details);
    }
    OnlineManager::sharedManager()->userGetOtherUser(static_cast<uint32_t>(playerId));
}

// Asks for a player on a panel that already exists; what it shows changes only when the reply
// arrives.
void FriendInfoLayer::setUserID(int playerId) {
    OnlineManager::sharedManager()->userGetOtherUser(static_cast<uint32_t>(playerId));
}

void FriendInfoLayer::onGetOtherComplete(Object* note) {
    const auto* payload = dynamic_cast<NotificeObject*>(note);
    const auto* reply = payload ? payload->message<cli_user_get_other_user_out>() : nullptr;
    if (!reply) {
        return;
    }
    // The skills are stored before the role list is built, because createRoleList selects the
    // first role and setHeroData reads them to decide on the "no skill" mark.
    m_skill1 = reply->skill1;
    m_skill2 = reply->skill2;
    addRoles(*reply);
    createRoleList();
    showSkills();
}

// Puts the hero first and then the partners in the reply's order. createRoleList relies on this:
// index 0 is shown at the start and has no caption.
void FriendInfoLayer::addRoles(const cli_user_get_other_user_out& reply) {
    HeroData* hero = HeroData::create();
    hero->setRoleId(reply.role_kind);
    hero->resourceId = reply.role_kind;
    // The reply carries a level, while the role takes experience, so the level is converted
    // through the table; the panel later reads it back with getLV.
    hero->setExp(GameData::getLVExp(static_cast<int>(reply.level)));
    hero->base.name = std::string(reply.name.view());
    hero->setInForceExp(reply.inner_force_exp);
    hero->setNerveLevel(reply.nerve_level);
    hero->trained = {reply.max_hp,       reply.outer_attack,  reply.outer_defence,
                     reply.inner_attack, reply.inner_defence, reply.toughness};
    // Emptied so that only pieces from the reply are worn. They are keyed by item type, from 1 to
    // kSlots, and of two pieces of one type the later one stays.
    hero->equipment().clear();
    for (const package_equipment_t& piece : reply.equipment) {
        // A piece of an unknown item or of no worn slot cannot be placed.
        const item* known = GameData::getItem(piece.item_id);
        if (known && known->item_type >= 1 && known->item_type <= kSlots) {
            hero->equipment()[known->item_type] = piece;
        }
    }
    m_roles.emplace_back(hero);
    for (const partner_info_t& info : reply.partners) {
        // Partners who are not in battle, and those for whom no object can be made, are left out
        // and take up no index, so the captions stay consecutive.
        if (!info.inBattle()) {
            continue;
        }
        PartnerData* partner = PartnerData::create(static_cast<int>(info.partner_id));
        if (!partner) {
            continue;
        }
        partner->setInfo(info);
        m_roles.emplace_back(partner);
    }
}

void FriendInfoLayer::createRoleList() {
    // Old buttons must leave the group as well as the scene; otherwise index 0 of the group would
    // still mean a button of the previous list.
    for (const Retained<KvSelectButton>& button : m_roleButtons) {
        m_group->removeBtn(button.get());
        button->removeFromParentAndCleanup(true);
    }
    m_roleButtons.clear();
    Node* column = m_frame->getChildByTag(kRoleColumnTag);
    for (size_t i = 0; i < m_roles.size(); ++i) {
        KvSelectButton* button = KvSelectButton::create(kRoundButton, kRoundButtonChosen, kRoleButtonPriority, false);
        if (!button) {
            continue;
        }
        button->setScale(kRoleButtonScale);
        button->setImage(engine::format("headicon/headicon_%u.png", m_roles[i]->getRoleId()).c_str(), 0);
        // The tag is the index in m_roles, not a count of buttons made, so it still names the
        // right role if an earlier button could not be created.
        button->setTag(static_cast<int32_t>(i));
        if (i > 0) {
            const Size size = button->getContentSize();
            KvBaseButton* plate = KvBaseButton::create(kCaptionPlate, kRoleButtonPriority);
            plate->setLbl(placeCaption(i), kFont, 20, 0);
            plate->setPosition(size.width / 2, size.height);
            // The plate lies over its button's rim, so a touch on it chooses the role too.
            plate->setEndCallback({this, &FriendInfoLayer::onRolePlate});
            button->addChild(plate, kCaptionPlateZ);
        }
        m_group->addBtn(button);
        m_roleButtons.emplace_back(button);
        if (column) {
            // The column grows downwards from its holder: the third button, with i at 2, stands at
            // y -240.
            button->setPosition(0, -static_cast<float>(i) * kRoleButtonPitch);
            column->addChild(button);
        }
    }
    if (!m_roles.empty()) {
        setHeroData(m_roles.front().get());
        m_group->setSelectButtonByIndex(0);
    }
}

// A null sender becomes -1 and is dropped by the range check, as is a tag beyond the list.
void FriendInfoLayer::onSelectRole(Node* button) {
    const int index = button ? button->getTag() : -1;
    if (index >= 0 && static_cast<size_t>(index) < m_roles.size()) {
        setHeroData(m_roles[static_cast<size_t>(index)].get());
    }
}

// The plate is a child of its role button, so the parent is the button to choose. The group is
// told first, then the role is shown through the same path as a direct tap.
void FriendInfoLayer::onRolePlate(Node* plate) {
    if (auto* button = dynamic_cast<KvSelectButton*>(plate ? plate->getParent() : nullptr)) {
        m_group->setSelectButton(button);
        onSelectRole(button);
    }
}

// Switches the whole panel to one role. m_shown has to be set first, since both redraw methods
// below read it. The skills belong to the hero, so their holders are hidden for a partner.
void FriendInfoLayer::setHeroData(RoleData* role) {
    m_shown = role;
    const bool hero = role->getRoleId() <= kLastProfession;
    for (const Retained<Node>& holder : m_skillHolders) {
        holder->setVisible(hero);
    }
    // The mark appears only for a hero with both codes 0; showSkills applies the same condition
    // once a reply has been taken in.
    m_noSkill->setVisible(hero && m_skill1 == 0 && m_skill2 == 0);
    showAttrbuite();
    createUserItem();
}

void FriendInfoLayer::showAttrbuite() {
    RoleData* role = m_shown.get();
    // Recalculates the attributes first; the name and the numbers below are read from the block it
    // works on.
    role->refreshBaseAttr();
    m_name->setString(role->base.name);
    int profession = static_cast<int>(role->getRoleId());
    // A partner's id is no profession, so it is looked up in the partner table. An unknown partner
    // gives 0, which fails the range check and leaves the label untouched.
    if (profession > kLastProfession) {
        const PartnerConf_t* row = GameData::getPartnerConf(profession);
        profession = row ? row->profession : 0;
    }
    if (profession >= 1 && profession <= kLastProfession) {
        m_profession->setString(professionText(profession));
    }

    // The holder is emptied on every switch, or the figures would pile up. The figure is chosen by
    // resourceId, the head icon further down by role id.
    m_hero->removeAllChildrenWithCleanup(true);
    Sprite* standing = Sprite::createWithSpriteFrame(
        DxUtils::initSpriteFrameWithName(engine::format("standby/sprite_%u.png", role->resourceId).c_str()));
    const float h = standing->getContentSize().height;
    const UnitResource_t* unit = UnitResource::sharedInstance()->getUnitResConf(role->resourceId);
    // The soles stand on the holder: the frame's middle, moved by the unit's offset, less half its body.
    const float anchorY = unit && h > 0 ? (h / 2 + unit->offPos.y - unit->contentSize.height / 2) / h : kAnchorCenter.y;
    standing->setAnchorPoint({0.5f, anchorY});
    m_hero->addChild(standing);

    m_level->setString(engine::format("LV.%d", role->getLV()));
    m_fightPoint->setString(engine::format("%d", role->getFightPoint()));
    m_head->removeAllChildrenWithCleanup(true);
    Sprite* head = centredSprite(
        DxUtils::initSpriteFrameWithName(engine::format("headicon/headicon_%u.png", role->getRoleId()).c_str()));
    head->setPosition(m_head->getContentSize().width / 2, m_head->getContentSize().height / 2);
    m_head->addChild(head);

    const UnitBaseConf& block = role->base;
    show(m_life, static_cast<float>(block.maxHp));
    show(m_outDefence, block.outDefence);
    show(m_inDefence, block.inDefence);
    show(m_outAttack, block.outAttack);
    show(m_inAttack, block.inAttack);
    show(m_toughness, block.toughness);
    show(m_crit, block.crit);
    show(m_recover, block.recoverHp);
    show(m_reduceHurt, block.reduceHurt);
    show(m_addHurt, block.addHurt);
    show(m_suck, block.suckHp);
}

void FriendInfoLayer::createUserItem() {
    // All holders are cleared first, because the next role may leave a slot empty that the last
    // one filled.
    for (const Retained<Node>& holder : m_slots) {
        holder->removeAllChildrenWithCleanup(true);
    }
    for (const auto& [slot, piece] : m_shown->equipment()) {
        const item* known = GameData::getItem(piece.item_id);
        // Slots count from 1 and holders from 0, so slot 1 uses m_slots[0]. A slot out of range
        // gets no holder and is skipped.
        Node* holder = slot >= 1 && slot <= kSlots ? m_slots[static_cast<size_t>(slot - 1)] : nullptr;
        if (!known || !holder) {
            continue;
        }
        BagItemButton* button = BagItemButton::create(
            engine::format("public/public_frame_%d.png", known->quarty).c_str(), kEquipmentPriority);
        if (!button) {
            continue;
        }
        button->setImage(engine::format("item_%u.png", piece.item_id).c_str(), 1);
        // The slot travels in the tag; onEquipInfo uses it to find the piece again.
        button->setTag(slot);
        button->setEndCallback({this, &FriendInfoLayer::onEquipInfo});
        button->setPosition(holder->getContentSize().width / 2, holder->getContentSize().height / 2);
        holder->addChild(button);
    }
}

// Runs after createRoleList, because the "no skill" mark depends on the role in m_shown. The
// holders are refilled even while hidden, so switching back to the hero needs no new reply.
void FriendInfoLayer::showSkills() {
    m_noSkill->setVisible(m_skill1 == 0 && m_skill2 == 0 && m_shown && m_shown->getRoleId() <= kLastProfession);
    const std::array<uint32_t, 2> skills = {m_skill1, m_skill2};
    for (size_t i = 0; i < skills.size(); ++i) {
        Node* holder = m_skillHolders[i];
        holder->removeAllChildrenWithCleanup(true);
        const uint32_t skill = skills[i];
        // An empty skill place leaves its holder bare, and the other skill keeps its own position.
        if (skill == 0) {
            continue;
        }
        // Division gives the id for icon, tag and table lookup; the remainder below gives the
        // level. Code 1205 becomes skillicon_12.png with "Lv.5".
        const unsigned skillId = skill / kSkillCodeFactor;
        KvButton* button = KvButton::create(kRoundButton, kSkillPriority);
        if (!button) {
            continue;
        }
        button->setImage(engine::format("skillicon/skillicon_%u.png", skillId).c_str(), 1);
        button->setTag(static_cast<int32_t>(skillId));
        LabelTTF* level = button->setLbl(engine::format("Lv.%u", skill % kSkillCodeFactor).c_str(), kFont, 18, 0);
        button->setLblPosition(0.5f, 0.2f);
        if (level) {
            level->setColor(kSkillLevelColour);
        }
        // A skill the table lacks keeps its icon and level without a name.
        if (const SkillConf_t* row = GameData::getSkillConf(skillId)) {
            LabelTTF* name = LabelTTF::create(row->name, kFont, 20);
            name->setPosition(button->getContentSize().width / 2, -20);
            button->addChild(name);
        }
        holder->addChild(button);
    }
}

// Looks the piece up in the role on show by the button's slot. With no role, no button or nothing
// in that slot, no tip is opened.
void FriendInfoLayer::onEquipInfo(Node* button) {
    RoleData* role = m_shown.get();
    const package_equipment_t* piece = role && button ? role->equipmentAt(button->getTag()) : nullptr;
    if (!piece) {
        return;
    }
    EquipTips* tip = EquipTips::create();
    tip->setEquipInfo(role, *piece, EquipTips::kNoButtons, button, true);
    KvTipsLayer* holder = KvTipsLayer::create();
    holder->setTips(tip, nullptr);
    // The tip's holder goes on the top layer, not into this panel, so it is not one of the panel's
    // children.
    KvTopLayer::getInstance()->addChild(holder);
}

void FriendInfoLayer::onClose([[maybe_unused]] Node* sender) {
    removeFromParent();
}
