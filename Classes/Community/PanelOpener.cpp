/*
 * Opens a town screen for a menu tag and keeps at most one tag current in the hub's menu node. A
 * static table maps each tag to a build function, a placement and tutorial steps.
 * PanelOpener::open clears the menu node, confirms the tutorial, builds the row's screen, sets its
 * touch priority, attaches and places it, then records the tag with SubLayerManager. The hub's
 * m_curMenuTag and the tag set on the screen must agree, because a repeated request finds the open
 * screen through them.
 */
#include "Community/PanelOpener.h"

#include "Community/Activity/LuckyDialLayer.h"
#include "Community/Activity/PnlActiveLayer.h"
#include "Community/Activity/PnlDiceLayer.h"
#include "Community/Arena/PnlSportsLayer.h"
#include "Community/Bonus/PnlBonusFrame.h"
#include "Community/Bonus/PnlBookedWindow.h"
#include "Community/Bonus/PnlDailyWindow.h"
#include "Community/Bonus/PnlSealedWindow.h"
#include "Community/Chat/PnlChatLayer.h"
#include "Community/CheatLayer.h"
#include "Community/CommonPanel.h"
#include "Community/CommonPanelLayer.h"
#include "Community/CommunityLayer.h"
#include "Community/Elite/EliteBossLayer.h"
#include "Community/Equipment/PnlEquipmentTitleLayer.h"
#include "Community/Friend/FriendBase.h"
#include "Community/Hero/PnlInForceLayer.h"
#include "Community/Hero/PnlRoleLayer.h"
#include "Community/Mall/MallLayer.h"
#include "Community/Map/PnlMap.h"
#include "Community/MoneyTree/MoneyTreeLayer.h"
#include "Community/Nerve/NerveLevels.h"
#include "Community/Nerve/PnlNerveDetailNew.h"
#include "Community/Partner/PnlEnlistFrame.h"
#include "Community/Partner/PnlMainPartnerLayer.h"
#include "Community/Pot/PnlPotMain.h"
#include "Community/Prestige/PnlMainPrestigeLayer.h"
#include "Community/Rank/HeroRankLayer.h"
#include "Community/SettingsLayer.h"
#include "Community/Shop/PnlNpcShop.h"
#include "Community/Shop/PnlSecretShop.h"
#include "Community/Skill/PnlSkillLayer.h"
#include "Community/SkillMission/PnlSkillMissionLayer.h"
#include "Community/Stage/PnlSelectMissionLayer.h"
#include "Community/StartServer/PnlStartFrame.h"
#include "Community/SubLayerManager.h"
#include "Community/Task/PnlMainTaskLayer.h"
#include "Community/Task/PnlWantedTaskLayer.h"
#include "Community/Tower/TowerActivityLayer.h"
#include "Community/Village/FarmlandLayer.h"
#include "Community/Vip/PnlFirstRechargeLayer.h"
#include "Community/Vip/PnlRechargeLayer.h"
#include "Community/Vip/VipLayer.h"
#include "Controlls/KvScaleButton.h"
#include "Controlls/TouchLayer.h"
#include "Controlls/TouchPriorities.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Scene/TextureCache.h"
#include "Global.h"
#include "Mail/PnlMailLayer.h"
#include "Player/HeroData.h"
#include "Player/UserData.h"
#include "Tutorial/KvTutorialLayer.h"
#include "Tutorial/TutorialManager.h"

using namespace engine;

namespace {

// The internal force's second check: while one of these steps is current the meridian screen opens in its place.
const std::vector<std::pair<int, int>> kNerveInsteadOfInForce = {{30, 1}, {39, 1}};
constexpr float kRechargeDesignWidth = 960;

/// The activity chooser under its button, with the tower, the jar lottery and the skill mission.
Node* buildChooser(CommunityLayer& hub) {
    // The chooser offers three icon buttons whose tags are themselves menu tags with rows in the
    // table below.
    CommonPanelLayer* chooser = CommonPanelLayer::create();
    if (!chooser) {
        return nullptr;
    }
    // The panel is shown in the hub's menu node here, and only afterwards moved and filled.
    chooser->showPanel(hub.getMenuNode(), true);
    CommonPanel* panel = chooser->getPanel();
    if (Node* button = hub.getButtonBar() ? hub.getButtonBar()->getChildByTag(kMenuActivity) : nullptr) {
        // This puts the panel half a button height below the button's position: a button at y 600
        // that is 80 high gives y 560. Without a button bar or an activity button the panel stays
        // where showPanel left it.
        panel->setPosition(button->getPositionX(), button->getPositionY() - button->getContentSize().height / 2);
    }
    panel->addIconBtn("PnlCommunityResource/tower.png", kMenuTower);
    panel->addIconBtn("PnlCommunityResource/top_pot_btn.png", kMenuPot);
    panel->addIconBtn("PnlCommunityResource/top_attic_btn.png", kMenuSkillMission);
    return chooser;
}

/// The meridian screen, on the page of the meridian the hero works on.
Node* meridians(CommunityLayer& hub) {
    PnlNerveDetailNew* screen = PnlNerveDetailNew::open(&hub);
    const HeroData* hero = UserData::sharedInstance()->getHero();
    if (screen) {
        // A missing hero counts as meridian level 0, so the screen still gets a page. A null
        // screen is passed on, and open() then treats it as a failed build.
        screen->setIndex(nerve_levels::pageOf(hero ? static_cast<int>(hero->getNerveLevel()) : 0));
    }
    return screen;
}

/// How most rows build their screen: the panel's own scene file, with the hub as its owner.
template <class Screen>
Node* fromFile(CommunityLayer& hub) {
    return Screen::open(&hub);
}

// For screens with a plain create(). The hub parameter is unused and stands there only so that the
// function fits MenuScreen::Build, which is a bare function pointer and can hold no captures.
template <class Screen>
Node* created(CommunityLayer&) {
    return Screen::create();
}

/// The town's rows, as the menu-tag table lists them. A tag whose screen the game does not have yet has no row and
/// opens nothing.
const std::vector<MenuScreen>& rows() {
    // Built on the first call and kept for the life of the program, so pointers to its rows stay
    // valid. The tutorial pairs work across rows: opening the activity chooser confirms {32, 1},
    // {43, 1} or {36, 1}, and the tower, skill mission or jar screen chosen from it then confirms
    // sub-step 2 of the same step. The chooser's placement must stay kOwn, or place() would move
    // it away from its button.
    static const std::vector<MenuScreen> table = {
        {kMenuSettings, created<SettingsLayer>},
        {kMenuActivity, buildChooser, MenuPlacement::kOwn, {{32, 1}, {43, 1}, {36, 1}}},
        {kMenuCheat, created<CheatLayer>},
        {kMenuWorldMap, fromFile<PnlMap>},
        {kMenuTask, fromFile<PnlMainTaskLayer>},
        {kMenuSelectMission, fromFile<PnlSelectMissionLayer>},
        {kMenuNpcShop, PnlNpcShop::openInTown, MenuPlacement::kMiddleAnchored},
        {kMenuSecretShop, fromFile<PnlSecretShop>, MenuPlacement::kCentred},
        {kMenuRecharge, fromFile<PnlRechargeLayer>, MenuPlacement::kRecharge},
        {kMenuVip, created<VipLayer>},
        {kMenuMall, created<MallLayer>, MenuPlacement::kOwn, {{38, 1}}},
        {kMenuFirstRecharge, fromFile<PnlFirstRechargeLayer>, MenuPlacement::kMiddleAnchored},
        {kMenuChat, fromFile<PnlChatLayer>},
        {kMenuFriend, fromFile<FriendBase>},
        {kMenuMail, fromFile<PnlMailLayer>},
        {kMenuRank, created<HeroRankLayer>, MenuPlacement::kOwn, {{35, 1}}},
        {kMenuRole, fromFile<PnlRoleLayer>, MenuPlacement::kOwn, {{19, 1}, {11, 1}}},
        {kMenuInForce, fromFile<PnlInForceLayer>, MenuPlacement::kOwn, {{28, 1}, {41, 1}}},
        {kMenuEliteBoss, created<EliteBossLayer>, MenuPlacement::kOwn, {{33, 1}}},
        {kMenuTower, created<TowerActivityLayer>, MenuPlacement::kOwn, {{32, 2}}},
        {kMenuActiveCalendar, fromFile<PnlActiveLayer>, MenuPlacement::kCentred},
        {kMenuDice, fromFile<PnlDiceLayer>, MenuPlacement::kCentred},
        {kMenuLuckyDial, created<LuckyDialLayer>},
        {kMenuSkill, fromFile<PnlSkillLayer>, MenuPlacement::kOwn, {{3, 1}, {21, 1}}},
        {kMenuNerve, meridians},
        {kMenuSkillMission, fromFile<PnlSkillMissionLayer>, MenuPlacement::kOwn, {{43, 2}}},
        {kMenuArena, fromFile<PnlSportsLayer>, MenuPlacement::kOwn, {{50, 1}}},
        {kMenuWanted, fromFile<PnlWantedTaskLayer>},
        {kMenuPrestige, fromFile<PnlMainPrestigeLayer>},
        {kMenuPartner, fromFile<PnlMainPartnerLayer>, MenuPlacement::kOwn, {{17, 1}, {24, 1}, {45, 1}}},
        {kMenuEnlist, fromFile<PnlEnlistFrame>},
        {kMenuEquipment,
         fromFile<PnlEquipmentTitleLayer>,
         MenuPlacement::kOwn,
         {{6, 1}, {10, 1}, {15, 1}, {49, 1}, {26, 1}}},
        {kMenuSealedBonus, fromFile<PnlSealedWindow>},
        {kMenuBonus, fromFile<PnlBonusFrame>, MenuPlacement::kOwn, {{23, 1}}},
        {kMenuSignIn, fromFile<PnlBookedWindow>},
        {kMenuDailyGift, fromFile<PnlDailyWindow>},
        {kMenuMoneyTree, created<MoneyTreeLayer>, MenuPlacement::kOwn, {{47, 1}, {51, 1}}},
        {kMenuStartServer, fromFile<PnlStartFrame>},
        {kMenuPot, fromFile<PnlPotMain>, MenuPlacement::kOwn, {{36, 2}}},
        {kMenuFarm, created<FarmlandLayer>},
    };
    return table;
}

/// Tags that open nothing and are never recorded.
bool opensNothingAtOnce(int tag) {
    // The village tag still closes the open screens, since open() asks this only after it has
    // emptied the menu node.
    return tag == kMenuVillage;
}

} // namespace

// The span views the static table, so it may be kept without copying.
std::span<const MenuScreen> PanelOpener::table() {
    return rows();
}

// Scans in order, so the first row wins if a tag stands twice. Null means that the tag has no row.
// The rows come from the caller, so another table can be searched the same way.
const MenuScreen* PanelOpener::find(std::span<const MenuScreen> rows, int tag) {
    for (const MenuScreen& row : rows) {
        if (row.tag == tag) {
            return &row;
        }
    }
    return nullptr;
}

// Stops at the first pair that is current, so one call confirms at most one step. An empty list or
// a missing tutorial manager gives false and changes nothing.
bool PanelOpener::confirmTutorial(const std::vector<std::pair<int, int>>& pairs) {
    TutorialManager* driver = TutorialManager::existingInstance();
    if (!driver) {
        return false;
    }
    for (const auto& [step, subStep] : pairs) {
        if (driver->isCurTutorial(step, subStep)) {
            KvTutorialLayer::getInstance()->removeControlTip();
            driver->setNextTutorialStatus(kTutorialConfirm);
            return true;
        }
    }
    return false;
}

void PanelOpener::place(Node& screen, MenuPlacement placement) {
    const Size size = screen.getContentSize();
    const Point middle = Global::_ui_middle;
    switch (placement) {
    case MenuPlacement::kOwn:
        break;
    case MenuPlacement::kCentred:
        // The position is taken as the lower left corner here: with the middle at (480, 320), a
        // 600 by 400 screen goes to (180, 120).
        screen.setPosition(middle.x - size.width / 2, middle.y - size.height / 2);
        break;
    case MenuPlacement::kCentredOnScreenHeight:
        screen.setPosition(middle.x - size.width / 2, middle.y - Global::_screen_heigth / 2);
        break;
    case MenuPlacement::kMiddleAnchored:
        // While a node ignores its anchor, its position means its corner, so this must be switched
        // off for the middle anchor to count.
        screen.ignoreAnchorPointForPosition(false);
        screen.setAnchorPoint({0.5f, 0.5f});
        screen.setPosition(middle);
        break;
    case MenuPlacement::kRecharge:
        screen.setAnchorPoint({0, 0});
        // Half of the spare width goes to the left: a design space 1136 wide gives x 88. One
        // narrower than 960 gives a negative x, so the overhang is the same on both sides.
        screen.setPosition((Global::_ui_width - kRechargeDesignWidth) / 2, 0);
        break;
    }
}

Node* PanelOpener::open(CommunityLayer& hub, int tag, ShowSubLayerType how, std::span<const MenuScreen> rows) {
    // This runs before the old screens leave, so textures they still use are not dropped by this
    // call.
    TextureCache::sharedTextureCache()->removeUnusedTextures();
    Node* menu = hub.getMenuNode();
    if (!menu) {
        return nullptr;
    }
    // Asking for the current tag again returns the open screen untouched. The child has to be
    // there as well: after a build that failed, the tag is current but has no node, and the same
    // request tries again.
    if (Node* shown = menu->getChildByTag(hub.m_curMenuTag); shown && tag == hub.m_curMenuTag) {
        return shown;
    }
    // A screen held by the stack leaves without clean-up, so that it comes back as it was.
    while (!menu->getChildren().empty()) {
        Node* child = menu->getChildren().back().get();
        menu->removeChild(child, !SubLayerManager::isRetainLayer(child->getTag()));
    }
    hub.m_curMenuTag = tag;
    // The cheat and online bonus tags leave the tutorial arrow as it is; any other tag hides it,
    // even when nothing is built afterwards.
    if (tag != kMenuCheat && tag != kMenuOnlineBonus) {
        KvTutorialLayer::getInstance()->setControlTipVisible(false);
    }
    hub.stopMapEffect();

    const MenuScreen* row = find(rows, tag);
    if (row) {
        confirmTutorial(row->tutorial);
    }
    // The tag is tested first because confirmTutorial changes the tutorial when it matches. Only
    // the row is swapped: the meridian screen is still tagged, recorded and looked up as
    // kMenuInForce.
    if (tag == kMenuInForce && confirmTutorial(kNerveInsteadOfInForce)) {
        row = find(rows, kMenuNerve);
    }
    // The online bonus is handled by the hub itself. It has no screen and never reaches the
    // navigation stack.
    if (tag == kMenuOnlineBonus) {
        hub.onOnlineBonusTap();
        return nullptr;
    }
    if (opensNothingAtOnce(tag)) {
        return nullptr;
    }

    Node* screen = nullptr;
    if (row && row->build) {
        screen = row->build(hub);
        if (!screen) {
            // A screen whose file or set-up failed is not recorded: closing it could not bring anything back.
            return nullptr;
        }
        // The tag is set here and not only through addChild, because a screen that already has a
        // parent skips that call and must still be found by its tag.
        screen->setTag(tag);
        if (auto* layer = dynamic_cast<TouchLayer*>(screen)) {
            // TouchLayer is tried first, as it takes its priority through a different call than a
            // plain Layer. A node that is neither gets none.
            layer->setPrority(priority::kScreen);
        } else if (auto* plain = dynamic_cast<Layer*>(screen)) {
            plain->setTouchPriority(priority::kScreen);
        }
        // A build function may have attached its screen already; such a screen keeps the parent
        // and z order it has.
        if (!screen->getParent()) {
            menu->addChild(screen, kScreenZOrder, tag);
        }
        // Placing comes after the build, so it overrides a position that the screen gave itself,
        // except for kOwn.
        place(*screen, row->placement);
    }
    // The button is looked up by the requested tag, not by the row's, so with the meridian screen
    // in place of the internal force it is still the internal force button that loses its glow.
    if (KvScaleButton* button = hub.menuButton(tag)) {
        button->setProirity(CommunityLayer::kButtonPriority);
        button->removeChildByTag(CommunityLayer::kTutorialGlowTag);
    }
    if (tag == kMenuFriend) {
        hub.clearFriendBadge();
    }
    // A tag without a row also comes this far and is recorded, although null is returned. The
    // online bonus, the village and a failed build have returned before.
    SubLayerManager::getInstance()->addCurSubTag(tag, how);
    return screen;
}
