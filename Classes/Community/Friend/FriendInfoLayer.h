#pragma once

#include "Controlls/GrayLayer.h"
#include "Controlls/KvGroup.h"
#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"
#include "Player/RoleData.h"

#include <cstdint>
#include <vector>

class KvSelectButton;
struct cli_user_get_other_user_out;

/// Another player's details, read only: the hero's name, level, profession, fight point, attributes, standing
/// picture, head, eight worn pieces (each opens its tip) and two skills, and the seated partners as further roles
/// shown the same way. Whoever opens it sends the request that fills it; it only closes.
class FriendInfoLayer : public Panel<FriendInfoLayer, GrayLayer> {
public:
    static constexpr const char* kFile = "PnlHeroResource/FriendInfoLayer.ccbi";
    static constexpr int kPanelPriority = -100;
    static constexpr int kSkillPriority = kPanelPriority - 1;
    static constexpr int kEquipmentPriority = kPanelPriority - 5;
    static constexpr int kRoleButtonPriority = kPanelPriority - 7;
    /// The frame's child where the column of role buttons starts, at its top.
    static constexpr int32_t kRoleColumnTag = 20;
    static constexpr int kSlots = 8;

    FriendInfoLayer();
    /// Opens the details over every screen and asks for the player's: what the player card, the chat's name card, a
    /// friend row and a ranking row do alike.
    static void showPlayer(int playerId);
    /// Asks for the player's details; the openers send the request themselves.
    void setUserID(int playerId);

    void onClose(engine::Node* sender);
    static constexpr Tap<FriendInfoLayer> kTaps[] = {{"onClose", &FriendInfoLayer::onClose}};

private:
    TouchLayer* loadLayer() override;
    void onGetOtherComplete(engine::Object* note);
    void createRoleList();
    void onSelectRole(engine::Node* button);
    void onRolePlate(engine::Node* plate);
    void setHeroData(RoleData* role);
    void showAttrbuite();
    void createUserItem();
    void showSkills();
    void onEquipInfo(engine::Node* button);
    void addRoles(const cli_user_get_other_user_out& reply);

    Part<engine::Button> m_close{this, "btnClose"};
    Part<engine::Node> m_frame{this, "sprBg"};
    Part<engine::Node> m_hero{this, "spriteHero"};
    PartList<engine::Node, kSlots> m_slots{this,
                                           {"Weapon", "Hat", "Clothes", "Shoe", "Wrist", "Ring", "Amulet", "Reserve"}};
    Part<engine::Node> m_head{this, "headIcon"};
    Part<engine::Node> m_noSkill{this, "nodeIsSkill"};
    PartList<engine::Node, 2> m_skillHolders{this, {"nodeskill1", "nodeskill2"}};
    Part<engine::LabelTTF> m_name{this, "lblName"};
    Part<engine::LabelTTF> m_level{this, "lbllevel"};
    Part<engine::LabelTTF> m_profession{this, "lblRoleType"};
    Part<engine::LabelTTF> m_fightPoint{this, "lblFightPoint"};
    Part<engine::LabelTTF> m_life{this, "lblLife"};
    Part<engine::LabelTTF> m_outAttack{this, "lblOutAttack"};
    Part<engine::LabelTTF> m_outDefence{this, "lblOutDef"};
    Part<engine::LabelTTF> m_inAttack{this, "lblInAttack"};
    Part<engine::LabelTTF> m_inDefence{this, "lblInDef"};
    Part<engine::LabelTTF> m_crit{this, "lblCrit"};
    Part<engine::LabelTTF> m_toughness{this, "lblToughness"};
    Part<engine::LabelTTF> m_recover{this, "lblRecover"};
    Part<engine::LabelTTF> m_reduceHurt{this, "lblReducehurt"};
    Part<engine::LabelTTF> m_addHurt{this, "lblAddhurt"};
    Part<engine::LabelTTF> m_suck{this, "lblSuck"};

    /// The hero first, then the seated partners; a second reply adds its roles after the first's.
    std::vector<engine::Retained<RoleData>> m_roles;
    engine::Retained<KvGroup> m_group;
    std::vector<engine::Retained<KvSelectButton>> m_roleButtons;
    engine::Retained<RoleData> m_shown;
    /// Skill id x 100 + level of the reply's two skills; 0 for none.
    uint32_t m_skill1 = 0;
    uint32_t m_skill2 = 0;
};

using FriendInfoLayerLoader = PanelLoader<FriendInfoLayer>;
