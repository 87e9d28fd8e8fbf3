/*
 * Feeds the player details window encoded server replies and checks how it lists the hero and his
 * partners and what it shows for the chosen one. Tests build a reply body from small helpers, open
 * the window in the top layer, deliver the reply and read labels, pictures and slots by node name.
 * Choosing a role button swaps the displayed name, level, skills and equipment. Replies accumulate
 * in an open window, so a test that wants a fresh list has to open a new one.
 */
#include "Community/Friend/FriendInfoLayer.h"
#include "Config/GameData.h"
#include "Controlls/BagItemButton.h"
#include "Controlls/EquipTips.h"
#include "Controlls/KvSelectButton.h"
#include "Controlls/KvTopLayer.h"
#include "Engine/Scene/LabelTTF.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/ByteArray.h"
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/Messages/PlayerMessages.h"
#include "Network/Protocol/ProtoHead.h"
#include "tests/road/RoadFixture.h"
#include "tests/support/Screen.h"

#include <string>
#include <vector>

namespace {

constexpr uint32_t kSaber = 40002;
constexpr uint32_t kCloth = 40101;
constexpr uint32_t kTangWan = 1001;
constexpr uint32_t kXiaoFeng = 1002;

package_equipment_t worn(uint32_t uniqueId, uint32_t itemId) {
    package_equipment_t piece;
    piece.unique_id = uniqueId;
    piece.item_id = itemId;
    piece.level = 1;
    return piece;
}

partner_info_t partner(uint32_t id, uint32_t position, uint32_t level) {
    partner_info_t info;
    info.partner_id = id;
    // The experience is looked up from the level so that the two agree, whichever of them the
    // window reads.
    info.exp = GameData::getLVExp(static_cast<int>(level));
    info.level = level;
    info.position = position;
    return info;
}

/// A level-35 fighter of the second profession with a saber, an unknown item and two skills.
cli_user_get_other_user_out fighter() {
    cli_user_get_other_user_out reply;
    reply.name = "燕南天";
    reply.role_kind = 2;
    reply.level = 35;
    // The number packs skill and level: 200103 / 100 = 2001 picks the icon and 200103 % 100 = 3
    // gives "Lv.3". Just this one skill is set, and the test expects the second skill node to hold
    // no button.
    reply.skill1 = 200103;
    // Item 49999 must stay unknown to the item table; the hero test counts on that piece being
    // left out.
    reply.equipment = {worn(7, kSaber), worn(8, 49999)};
    return reply;
}

class PlayerDetails : public RoadTest {
protected:
    FriendInfoLayer* open() {
        // The result is checked twice because EXPECT_NE reports a null but carries on, and adding
        // null to the top layer must be avoided.
        FriendInfoLayer* details = FriendInfoLayer::open();
        EXPECT_NE(details, nullptr);
        if (details) {
            KvTopLayer::getInstance()->addChild(details);
        }
        Stage::frames(1);
        return details;
    }

    static void reply(const cli_user_get_other_user_out& body) {
        byte_array_t writer;
        body.write_to_buf(writer);
        cli_proto_head_t head;
        head.len = static_cast<uint32_t>(kProtoHeadLength + writer.get_pos());
        head.cmd = cmd::GET_OTHER_USER;
        std::vector<uint8_t> frame(kProtoHeadLength);
        head.encode(frame.data());
        frame.insert(frame.end(), writer.get_data(), writer.get_data() + writer.get_pos());
        OnlineManager::sharedManager()->process_Online_CMD(frame.data(), static_cast<int>(writer.get_pos()));
        Stage::frames(1);
    }

    static std::string text(const char* member) {
        auto* label = screen::named<engine::LabelTTF>(member);
        return label ? std::string(label->getString()) : "<none>";
    }
    static std::vector<KvSelectButton*> roleButtons(engine::Node* details) {
        // Collects the buttons in the order the walk meets them, which the tests index: the hero
        // at 0, then his listed partners. Hidden buttons are not visited. The callback returns
        // true so that the walk goes on after a match.
        std::vector<KvSelectButton*> buttons;
        engine::search::walkVisible(details, [&buttons](engine::Node* node, int) {
            if (auto* button = dynamic_cast<KvSelectButton*>(node)) {
                buttons.push_back(button);
            }
            return true;
        });
        return buttons;
    }
    /// The item shown in a slot holder, 0 for an empty one.
    static bool holds(const char* slot) { return screen::first<BagItemButton>(screen::named(slot)) != nullptr; }
};

TEST_F(PlayerDetails, TheHeroShowsHisLevelProfessionSkillAndKnownPiecesOnly) {
    FriendInfoLayer* details = open();
    ASSERT_NE(details, nullptr);
    reply(fighter());
    EXPECT_EQ(text("lblName"), "燕南天");
    EXPECT_EQ(text("lbllevel"), "LV.35");
    EXPECT_EQ(text("lblRoleType"), "武道");
    EXPECT_NE(text("lblFightPoint"), "");
    EXPECT_NE(text("lblLife"), "");
    EXPECT_NE(screen::picturing("standby/sprite_2.png", details), nullptr);
    EXPECT_NE(screen::picturing("headicon/headicon_2.png", screen::named("headIcon")), nullptr);

    engine::Node* skill = screen::named("nodeskill1");
    EXPECT_NE(screen::picturing("skillicon/skillicon_2001.png", skill), nullptr);
    EXPECT_TRUE(screen::shows("Lv.3", skill));
    EXPECT_EQ(screen::first<KvButton>(screen::named("nodeskill2")), nullptr);
    // The lookup returns null for a hidden node, so this checks visibility, not whether the node
    // exists.
    EXPECT_EQ(screen::named("nodeIsSkill"), nullptr) << "hidden while a skill is shown";

    EXPECT_TRUE(holds("Weapon"));
    // Counting over all eight holders catches the unknown piece wherever it might land. Two pieces
    // were sent and one may appear, so together with the Weapon check the total must be 1.
    int pieces = 0;
    for (const char* slot : {"Weapon", "Hat", "Clothes", "Shoe", "Wrist", "Ring", "Amulet", "Reserve"}) {
        pieces += holds(slot) ? 1 : 0;
    }
    EXPECT_EQ(pieces, 1) << "the piece of an unknown item is left out";

    // The tip belongs to another player's equipment, so none of the buttons for wearing, selling,
    // strengthening, changing or removing may be on it.
    screen::tap(screen::first<BagItemButton>(screen::named("Weapon")));
    auto* tip = screen::first<EquipTips>(KvTopLayer::getInstance());
    ASSERT_NE(tip, nullptr);
    for (const char* action : {"装备", "出售", "强化", "更换", "卸下"}) {
        EXPECT_FALSE(screen::shows(action, tip)) << "a tip without actions: " << action;
    }
}

TEST_F(PlayerDetails, SeatedPartnersBecomeRolesWithTheirPlacesAndShowTheirOwnPieces) {
    FriendInfoLayer* details = open();
    ASSERT_NE(details, nullptr);
    cli_user_get_other_user_out body = fighter();
    // With the skill cleared the hero has none, which brings up the note that no skill is
    // equipped.
    body.skill1 = 0;
    partner_info_t first = partner(kTangWan, 3, 20);
    // Entry 2 of the partner's equipment is expected in the Clothes holder once he is chosen.
    first.equipment[2] = worn(21, kCloth);
    // Position 0 means reserve and gets no button. The seated partners come with positions 3 and
    // 1, in that order, and are labelled by arrival: the one at position 3 becomes "一号位" and the
    // one at position 1 "二号位". The labels do not repeat the position numbers.
    body.partners = {partner(kXiaoFeng, 0, 20), first, partner(kXiaoFeng, 1, 22)};
    reply(body);
    EXPECT_TRUE(screen::shows("此侠客尚未装备技能", details));

    const std::vector<KvSelectButton*> buttons = roleButtons(details);
    ASSERT_EQ(buttons.size(), 3u) << "the partner in reserve is not listed";
    EXPECT_TRUE(buttons[0]->getTurnOn());
    EXPECT_NE(screen::picturing("headicon/headicon_1001.png", buttons[1]), nullptr);
    EXPECT_TRUE(screen::shows("一号位", buttons[1]));
    EXPECT_TRUE(screen::shows("二号位", buttons[2]));

    screen::tap(buttons[1]);
    EXPECT_EQ(text("lblName"), "唐婉");
    EXPECT_EQ(text("lbllevel"), "LV.20");
    // A partner shows neither the skill nodes nor the note about a missing skill; both belong to
    // the hero's view.
    EXPECT_EQ(screen::named("nodeskill1"), nullptr);
    EXPECT_EQ(screen::named("nodeIsSkill"), nullptr);
    EXPECT_TRUE(holds("Clothes"));
    EXPECT_FALSE(holds("Weapon"));
    EXPECT_NE(screen::picturing("standby/sprite_201.png", details), nullptr);

    // Going back to the hero must restore his own name and saber, not leave the partner's pieces
    // in place.
    screen::tap(buttons[0]);
    EXPECT_EQ(text("lblName"), "燕南天");
    EXPECT_TRUE(holds("Weapon"));

    // This reply has no partners, so it adds one hero button to the three already there, making 4.
    reply(fighter());
    EXPECT_EQ(roleButtons(details).size(), 4u) << "a second reply adds its roles";
}

} // namespace
