/*
 * Runs the forging screen: three tabs that strengthen, upgrade or wash one worn piece of the hero,
 * beside a layer that shows the worn pieces and holds the selection. A tab reports a press to this
 * frame, which looks up the selected piece, checks the player's means, remembers the piece and
 * sends the request. The reply comes later as a notification, is matched with the remembered piece
 * and changes the local player data. When a tab's animation is over, it calls back and the tab is
 * filled again from that data. A wash result stays a proposal until it is saved for the same
 * piece.
 */
#include "Community/Equipment/PnlEquipmentTitleLayer.h"

#include "Community/CommunityLayer.h"
#include "Community/Equipment/EquipmentLayer.h"
#include "Community/Equipment/ForgeRules.h"
#include "Community/Equipment/PnlStrengthenPartLayer.h"
#include "Community/Equipment/PnlUpgradePartLayer.h"
#include "Community/Equipment/PnlWashPartLayer.h"
#include "Community/MenuTags.h"
#include "Community/Vip/PnlRechargeLayer.h"
#include "Config/EquipUpgradeConfig.h"
#include "Config/GameData.h"
#include "Controlls/GoldGuideMessageBox.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/PnlGetGuideLayer.h"
#include "Controlls/PressedButton.h"
#include "Controlls/RemindMessageBox.h"
#include "Controlls/SpendCheck.h"
#include "Controlls/TouchPriorities.h"
#include "Engine/Actions/Composite.h"
#include "Engine/Actions/Instant.h"
#include "Engine/Actions/Interval.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/NodeSearch.h"
#include "Engine/Scene/SpriteFrameCache.h"
#include "Engine/Services/SystemMessageBox.h"
#include "GameManager.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Commands.h"
#include "Player/FindTarget.h"
#include "Player/HeroData.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"
#include "ResourcesManager/EffectResource.h"
#include "Tutorial/KvTutorialLayer.h"
#include "Tutorial/TutorialManager.h"

#include <algorithm>

using namespace engine;

namespace {

// This list, the names below and the holders in loadLayer share one order: the position becomes
// the tab button's tag, the tag becomes m_tab, and m_tab indexes this list. Reordering one means
// reordering all of them.
constexpr const char* kTabFiles[] = {PnlStrengthenPartLayer::kFile, PnlUpgradePartLayer::kFile,
                                     PnlWashPartLayer::kFile};
constexpr const char* kTabNames[] = {"TabStrengthen", "TabUpgrade", "TabWash"};
// Place of a tab's content within the 960 x 640 design, counted from the design's lower left
// corner and not from the window's.
const Point kPartPlace{477, 63.5f};
const Size kDesign{960, 640};
constexpr Color kPlain{255, 255, 255};
constexpr Color kChanged{255, 0, 0};
constexpr float kBlinkSeconds = 1;
constexpr int kBlinks = 3;
constexpr int kFloatZ = 99;
constexpr int kTabPriority = -89;
constexpr int kFrameButtonPriority = -89;
/// The frame's own; its worn-pieces layer, which covers the screen, takes the touches that miss every control.
constexpr int kFramePriority = -5;
// Materials with ids in this range, both ends included, lead to the elite boss screen instead of a
// stage on the map.
constexpr int kFirstEliteMaterial = 30000;
constexpr int kLastEliteMaterial = 39999;
constexpr int kNpcPerTown = 100;
constexpr const char* kSheet = "effect/effect_12.plist";

// The tutorial steps of the strengthen pointer, and that of the upgrade.
constexpr int kStrengthenSteps[] = {7, 11, 16, 50};
constexpr int kUpgradeStep = 27;
constexpr int kForgeSteps[] = {7, 11, 16, 50, 27};
constexpr float kArrowGap = 10;

// Reads one number of a server reply. A null list, or no string at the index, reads as 0, so the
// handlers can pass on a payload that was no array.
int numberAt(const Array* list, size_t index) {
    const auto* text = list ? list->at<engine::String>(index) : nullptr;
    return text ? text->intValue() : 0;
}

// Searches visible controls, so a hidden one comes back as null, just as a null root does; the
// tutorial then puts up no arrow.
Node* memberOf(Node* root, std::string_view name) {
    return root ? search::findVisible(root, search::By::Member, name) : nullptr;
}

// Confirms the tutorial when exactly this sub-step is current, taking the arrow down first. In
// every other case it changes nothing and returns false, so it can be called on ordinary presses
// too.
bool confirmIfCurrent(int step, int subStep) {
    TutorialManager* driver = TutorialManager::existingInstance();
    if (!driver || !driver->isCurTutorial(step, subStep)) {
        return false;
    }
    KvTutorialLayer::getInstance()->removeControlTip();
    driver->setNextTutorialStatus(kTutorialConfirm);
    return true;
}

} // namespace

PnlEquipmentTitleLayer::PnlEquipmentTitleLayer() {
    // The replies reach this object whichever tab is open by then. The handlers therefore test the
    // type of m_partLayer before they touch a tab.
    uiId = kUiEquipmentForge;
    observe(note::EQUIPMENT_CHANGE_NOTE, &PnlEquipmentTitleLayer::playChangeAction);
    observe(note::EQUIPMENT_STRENGTHEN_SUCC_NOTE, &PnlEquipmentTitleLayer::onStrengthenSucc);
    observe(note::GET_EQUIPMENT_STRENGTHEN_CD_SUCC_NOTE, &PnlEquipmentTitleLayer::onGetStrengthenCDSucc);
    observe(note::EQUIPMENT_STRENGTHEN_COOL_DOWN_SUCC_NOTE, &PnlEquipmentTitleLayer::onCancelStrengthenCoolDownSucc);
    observe(note::EQUIPMENT_UPGRADE_SUCC_NOTE, &PnlEquipmentTitleLayer::onUpgradeSucc);
    observe(note::GETMISSIONCOMPLETE_NOTE, &PnlEquipmentTitleLayer::getMissionComplete);
    observe(note::EQUIPMENT_WASH_SUCC_NOTE, &PnlEquipmentTitleLayer::onWashSucc);
    observe(note::SETUSERATTR_NOTE, &PnlEquipmentTitleLayer::showDeposit);
    observe(note::BAGCHANGE_NOTE, &PnlEquipmentTitleLayer::updateBag);
    // A wash that did not go leaves nothing to decide on.
    onRequestFailed(cmd::EQUIPMENT_WASH, &PnlEquipmentTitleLayer::washFailed);
    // The effect's frames stay in the shared cache as long as this object lives; the destructor
    // takes them out again.
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(kSheet);
    TutorialManager::getInstance()->setDelegate(this);
}

PnlEquipmentTitleLayer::~PnlEquipmentTitleLayer() {
    // The tutorial is handed back to the town only if this frame still holds it, so a screen that
    // took over since keeps it. Without a town the cast gives null, and the tutorial is left with
    // no delegate instead of a pointer to a destroyed object.
    if (TutorialManager* driver = TutorialManager::existingInstance(); driver && driver->getDelegate() == this) {
        auto* town = dynamic_cast<TutorialUIDelegate*>(GameManager::sharedInstance()->getCommunityLayer());
        driver->setDelegate(town);
    }
    SpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFramesFromFile(kSheet);
}

// The order matters: the tabs need their tags before one is chosen, and the worn pieces must be
// there before the first tab is filled, since refreshPart asks them for the selection.
TouchLayer* PnlEquipmentTitleLayer::loadLayer() {
    const std::array<Sprite*, kTabs> holders = {m_strengthenHolder, m_upgradeHolder, m_washHolder};
    for (size_t i = 0; i < holders.size(); ++i) {
        PressedButton* tab =
            PressedButton::create("public/public_btn_menu.png", "public/public_btn_menu_sele.png", kTabPriority, true);
        tab->setName(kTabNames[i]);
        tab->setTag(static_cast<int>(i));
        tab->setPosition(holders[i]->getContentSize().width / 2, holders[i]->getContentSize().height / 2);
        tab->setEndCallback({this, &PnlEquipmentTitleLayer::onOptionSelect});
        holders[i]->addChild(tab, -1);
        m_tabs[i] = tab;
    }
    updateDeposit();

    const Size window = Director::sharedDirector()->getWinSize();
    const Point origin((window.width - kDesign.width) / 2, (window.height - kDesign.height) / 2);
    EquipmentLayer* equipment = EquipmentLayer::open(this);
    // Without this layer the frame still opens, but there is no selection, so the tabs show no
    // piece and send nothing.
    if (equipment) {
        equipment->setPosition(origin);
        addChild(equipment);
        equipment->setDelegate(this);
        m_equipmentLayer = equipment;
    }
    // The first tab is chosen through the same handler as a press, so it is loaded, filled and
    // marked in the same way.
    onOptionSelect(m_tabs[kStrengthenTab].get());

    setPrority(kFramePriority);
    for (Button* button : {m_close.get(), m_goldButton.get(), m_moneyButton.get()}) {
        button->setTouchPriority(kFrameButtonPriority);
    }
    return this;
}

void PnlEquipmentTitleLayer::onEnter() {
    GrayLayer::onEnter();
    // Back from a screen above: the cool-down ran on the server meanwhile.
    if (m_entered && m_tab == kStrengthenTab && m_partLayer) {
        OnlineManager::sharedManager()->getCDTimeToOnline(kStrengthenCoolDown);
    }
    m_entered = true;
}

// Swaps the tab's content. The old part goes first and m_partLayer is cleared, so that if the new
// one cannot be opened, later replies find no tab rather than a removed one.
void PnlEquipmentTitleLayer::onOptionSelect(Node* button) {
    auto* chosen = dynamic_cast<PressedButton*>(button);
    if (!chosen) {
        return;
    }
    // Set here because loadLayer calls this handler without any press on the button.
    chosen->setSelected(true);
    if (IEquipmentLayer* old = m_partLayer.get()) {
        old->removeFromParentAndCleanup(true);
    }
    m_partLayer = nullptr;
    // A proposal belongs to the wash tab that showed it.
    m_proposalFor = 0;
    m_tab = chosen->getTag();
    IEquipmentLayer* part = nullptr;
    if (m_tab == kStrengthenTab) {
        if (PnlStrengthenPartLayer* strengthen = PnlStrengthenPartLayer::open(this)) {
            strengthen->setDelegate(this);
            part = strengthen;
        }
        // The answer comes to onGetStrengthenCDSucc, which sets the countdown on the tab if it is
        // still open.
        OnlineManager::sharedManager()->getCDTimeToOnline(kStrengthenCoolDown);
        KvTutorialLayer::getInstance()->setControlTipVisible(true);
    } else if (m_tab == kUpgradeTab) {
        // Opening the upgrade tab is what the first sub-step of the upgrade tutorial asks for.
        confirmIfCurrent(kUpgradeStep, 1);
        if (PnlUpgradePartLayer* upgrade = PnlUpgradePartLayer::open(this)) {
            upgrade->setDelegate(this);
            part = upgrade;
        }
    } else {
        if (PnlWashPartLayer* wash = PnlWashPartLayer::open(this)) {
            wash->setDelegate(this);
            part = wash;
        }
        // No tutorial step points into the wash tab, so the arrow is hidden here and shown again
        // when the strengthen tab is chosen.
        KvTutorialLayer::getInstance()->setControlTipVisible(false);
    }
    for (const Weak<PressedButton>& tab : m_tabs) {
        if (PressedButton* other = tab.get(); other && other != chosen) {
            other->setSelected(false);
        }
    }
    if (!part) {
        engine::log("%s: the tab cannot be shown", kTabFiles[m_tab]);
        return;
    }
    const Size window = Director::sharedDirector()->getWinSize();
    // Centres the design in the window and adds the tab's place within it. In a window of 1136 x
    // 640 the margin is (1136 - 960) / 2 = 88, so the part stands at x = 88 + 477 = 565 and y =
    // 63.5.
    part->setPosition((window.width - kDesign.width) / 2 + kPartPlace.x,
                      (window.height - kDesign.height) / 2 + kPartPlace.y);
    addChild(part);
    // Has to be set before refreshPart, which fills the tab through this pointer.
    m_partLayer = part;
    refreshPart();
}

void PnlEquipmentTitleLayer::setSelect(int roleId, int slot) {
    // The frame always shows the hero, so only his pieces can be chosen from a tip.
    const HeroData* hero = UserData::sharedInstance()->getHero();
    EquipmentLayer* equipment = m_equipmentLayer.get();
    if (!hero || !equipment || static_cast<uint32_t>(roleId) != hero->getRoleId()) {
        return;
    }
    equipment->setSelect(slot);
}

// Brings the worn-pieces layer, the fight point and the open tab up to date with the hero's data.
// It runs after a tab change, a new selection and the end of a forging animation.
void PnlEquipmentTitleLayer::refreshPart() {
    EquipmentLayer* equipment = m_equipmentLayer.get();
    const int index = equipment ? equipment->getSelectedEquipmentIndex() : -1;
    // The layer counts its slots from 0 and the hero's equipment from 1, so index 2 is slot 3. An
    // index of -1 means nothing is selected.
    package_equipment_t* piece = index >= 0 ? UserData::sharedInstance()->getHero()->equipmentAt(index + 1) : nullptr;
    if (!piece) {
        // A hero who wears nothing sees the tab without a piece.
        onEquipmentPanelEquipmentUnselect();
        return;
    }
    equipment->refreshSelectedEquipment(piece->item_id, piece->level);
    // What forging changed counts in the fight point at once.
    equipment->refreshFightPoint();
    // A new look of the wash tab drops the proposal it showed.
    m_proposalFor = 0;
    if (IEquipmentLayer* part = m_partLayer.get()) {
        part->setItem(piece);
    }
}

// Serves both as the layer's callback and as the empty case of refreshPart. Null makes the tab
// show itself without a piece.
void PnlEquipmentTitleLayer::onEquipmentPanelEquipmentUnselect() {
    if (IEquipmentLayer* part = m_partLayer.get()) {
        part->setItem(nullptr);
    }
}

void PnlEquipmentTitleLayer::onEquipmentLayerEquipmentSelect([[maybe_unused]] int index) {
    confirmIfCurrent(kUpgradeStep, 2);
    // The index is not passed on, as refreshPart reads the selection from the layer itself.
    refreshPart();
}

// Gives the record to forge and its slot, counted from 1. On null the slot is left as it was, so
// callers must test the piece before they use it.
package_equipment_t* PnlEquipmentTitleLayer::selectedPiece(int& slot) {
    const EquipmentLayer* equipment = m_equipmentLayer.get();
    const int index = equipment ? equipment->getSelectedEquipmentIndex() : -1;
    package_equipment_t* piece = index >= 0 ? UserData::sharedInstance()->getHero()->equipmentAt(index + 1) : nullptr;
    if (!piece) {
        engine::log("Selected Item is error.");
        return nullptr;
    }
    slot = index + 1;
    return piece;
}

// Runs on the equipment change notification and also directly after a saved wash. The new values
// appear when the tab reports the end of the animation, not here.
void PnlEquipmentTitleLayer::playChangeAction() {
    IEquipmentLayer* part = m_partLayer.get();
    if (!part) {
        return;
    }
    part->playAction(kChangeFrame, EffectResource::sharedInstance()->createEffectAnimate(kChangeEffect));
}

// The picture is centred in the window above the tabs; if it cannot be made, the message is just
// left out.
void PnlEquipmentTitleLayer::floatPicture(const char* file) {
    Sprite* picture = EffectResource::sharedInstance()->spriteWithActionFloat(file, true);
    if (!picture) {
        return;
    }
    const Size window = Director::sharedDirector()->getWinSize();
    picture->setPosition(window.width / 2, window.height / 2);
    addChild(picture, kFloatZ);
}

// Strengthening.

void PnlEquipmentTitleLayer::onStrengthenPartLayerStrengthen(Node* sender, [[maybe_unused]] uint32_t event) {
    // The tutorial is confirmed by the press itself, before the checks below, so a refused
    // strengthening does not hold it up.
    for (const int step : kStrengthenSteps) {
        if (TutorialManager* driver = TutorialManager::existingInstance(); driver && driver->isCurTutorial(step, 1)) {
            driver->setNextTutorialStatus(kTutorialConfirm);
        }
    }
    int slot = 0;
    package_equipment_t* piece = selectedPiece(slot);
    if (!piece) {
        return;
    }
    auto* button = dynamic_cast<Button*>(sender);
    UserData* user = UserData::sharedInstance();
    // A piece may not outgrow its wearer: at role level 20 a piece of level 19 is sent and one of
    // level 20 is refused.
    if (static_cast<int>(piece->level) >= user->getLV()) {
        KvTopLayer::getInstance()->ShowTip("强化已达上限，强化失败！");
        if (button) {
            // No request goes out on a refusal and so no reply will follow; the button has to be
            // made usable here. The same holds for the silver check below.
            button->setEnabled(true);
        }
        return;
    }
    const item* row = GameData::getItem(piece->item_id);
    // A piece without an item row is priced as level 0, which is the lowest tier.
    const unsigned cost = forge::strengthenCost(row ? row->level : 0, piece->level);
    if (user->getyxb() < cost) {
        PnlGetGuideLayer::showGetGuideLayer(kGuideSilver, "银两不足，无法进行装备强化!");
        if (button) {
            button->setEnabled(true);
        }
        return;
    }
    // Remembered before sending because the reply does not name its piece: it holds the silver and
    // then the cool-down numbers.
    m_strengthened = {slot, piece->unique_id, piece->item_id};
    OnlineManager::sharedManager()->equipmentStrengthenToOnline(piece->unique_id, piece->item_id, piece->level);
}

void PnlEquipmentTitleLayer::onStrengthenSucc(Object* payload) {
    const auto* list = dynamic_cast<Array*>(payload);
    const int silver = numberAt(list, 0);
    // The reply is for the piece that was sent, wherever the selection has gone since.
    const package_equipment_t* piece = UserData::sharedInstance()->getHero()->equipmentAt(m_strengthened.slot);
    // The unique id is compared first, so a piece that has since been put into the same slot is
    // not strengthened in its place. strengthenEquipment changes the data as part of this
    // condition and is not reached when the ids differ.
    if (!piece || piece->unique_id != m_strengthened.uniqueId ||
        !UserData::sharedInstance()->strengthenEquipment(m_strengthened.slot, static_cast<unsigned>(silver))) {
        SystemMessageBox::show("数据同步失败", "提示");
        return;
    }
    // Drops the silver from the front, so the cool-down handler finds its numbers at 0 and 1 as in
    // its own reply: {300, 60, 1} becomes {60, 1}.
    Array* rest = Array::create();
    for (size_t i = 1; list && i < list->size(); ++i) {
        rest->add(list->at<Object>(i));
    }
    onGetStrengthenCDSucc(rest);
}

void PnlEquipmentTitleLayer::onGetStrengthenCDSucc(Object* payload) {
    const auto* list = dynamic_cast<Array*>(payload);
    // The bag is asked for again even if the strengthen tab has been left meanwhile; just the
    // countdown needs the tab.
    OnlineManager::sharedManager()->userGetPackageToOnline();
    if (auto* strengthen = dynamic_cast<PnlStrengthenPartLayer*>(m_partLayer.get())) {
        strengthen->setCDTime(numberAt(list, 0), numberAt(list, 1));
    }
}

void PnlEquipmentTitleLayer::onStrengthenPartLayerCancelCoolDown(Node* sender, [[maybe_unused]] uint32_t event,
                                                                 int remainingSeconds) {
    // Kept for the confirmation, which may come seconds later: the price sent is the one the
    // player was shown, not one worked out anew.
    m_coolDownPrice = static_cast<int>(SpendCheck::coolDownPrice(remainingSeconds));
    if (UserData::sharedInstance()->getGold() < static_cast<uint32_t>(m_coolDownPrice)) {
        GoldGuideMessageBox::showGetGuideLayer("您的黄金不足，无法进行冷却消除，是否充值？");
        if (auto* button = dynamic_cast<Button*>(sender)) {
            button->setEnabled(true);
        }
        return;
    }
    SpendCheck::confirmGoldSpend(RemindMessageBox::kForgeCoolDown,
                                 engine::format("花费%d黄金取消冷却", m_coolDownPrice),
                                 {this, &PnlEquipmentTitleLayer::onConfirmCancelCoolDown});
}

void PnlEquipmentTitleLayer::onConfirmCancelCoolDown([[maybe_unused]] Node* sender) {
    const auto* strengthen = dynamic_cast<PnlStrengthenPartLayer*>(m_partLayer.get());
    // Tested again because the countdown goes on while the question is open and may have run out,
    // or the tab may have been changed. In both cases no gold is spent.
    if (!strengthen || strengthen->remainingSeconds() == 0) {
        KvTopLayer::getInstance()->ShowTip("您的冷却时间已结束，无需花费黄金消除！");
        return;
    }
    OnlineManager::sharedManager()->cancelCoolDownToOnline(kStrengthenCoolDown, static_cast<uint32_t>(m_coolDownPrice));
}

void PnlEquipmentTitleLayer::onCancelStrengthenCoolDownSucc() {
    // Makes this frame's own showDeposit compare the counters with the player's new amounts.
    postNotification(note::SETUSERATTR_NOTE);
    floatPicture("effect/float_pic/clear_cooldown.png");
    if (auto* strengthen = dynamic_cast<PnlStrengthenPartLayer*>(m_partLayer.get())) {
        strengthen->setCDTime(0, 0);
    }
}

void PnlEquipmentTitleLayer::onStrengthenPartLayerActionPlayOver() {
    // The tab keeps its old values during the animation and takes the new ones here, together with
    // the success message.
    refreshPart();
    floatPicture("effect/float_pic/equipment_strengthen_succ.png");
}

// Upgrading.

void PnlEquipmentTitleLayer::onUpgradePartLayerUpgrade([[maybe_unused]] Node* sender, [[maybe_unused]] uint32_t event,
                                                       int goldForMissing) {
    // Like strengthening, the press confirms the tutorial sub-step whether or not the upgrade goes
    // through.
    confirmIfCurrent(kUpgradeStep, 3);
    int slot = 0;
    package_equipment_t* piece = selectedPiece(slot);
    if (!piece) {
        return;
    }
    const EquipUpgradeConf_t* entry = GameData::getEquipmentUpgradeConf(static_cast<int>(piece->item_id));
    const item* next = entry ? GameData::getItem(static_cast<uint32_t>(entry->next_equip)) : nullptr;
    // A piece with no upgrade entry, or whose entry names no known item, has no next stage; the
    // press then does nothing.
    if (!next) {
        return;
    }
    UserData* user = UserData::sharedInstance();
    // Both sides are compared as 64-bit signed numbers, so a large unsigned counter keeps its
    // value beside a signed price.
    if (static_cast<int64_t>(user->getyxb()) < entry->money) {
        PnlGetGuideLayer::showGetGuideLayer(kGuideSilver, "银两不足，无法进行装备进阶!");
        return;
    }
    if (static_cast<int64_t>(user->getGold()) < goldForMissing) {
        GoldGuideMessageBox::showGetGuideLayer(
            engine::format("所缺材料折合的黄金数为%d。您的黄金不足，是否充值？", goldForMissing).c_str());
        return;
    }
    // The role must reach the level of the piece that comes out of the upgrade, not of the one put
    // in.
    if (user->getLV() < next->level) {
        KvTopLayer::getInstance()->ShowTip("您的角色等级不足，进阶失败！");
        return;
    }
    // Pending is kept apart from sent. If the player is asked about the gold and declines, the
    // record of an upgrade already on its way is untouched, and its reply still finds its piece.
    m_upgradePending = {slot, piece->unique_id, piece->item_id};
    m_upgradeGold = std::max(goldForMissing, 0);
    // With nothing missing there is no gold to confirm and the request goes at once; a shortfall
    // of 30 gold asks first and sends 30 later.
    if (m_upgradeGold < 1) {
        sendUpgrade();
        return;
    }
    SpendCheck::confirmGoldSpend(RemindMessageBox::kUpgradeEquipment,
                                 engine::format("所缺材料折合的黄金数为%d，是否花费黄金开始进阶？", m_upgradeGold),
                                 {this, &PnlEquipmentTitleLayer::onGoldUpgradeConfirm});
}

// One reel is enough, whatever the amounts of the other materials; a null argument counts as not
// enough.
bool PnlEquipmentTitleLayer::isUpgradeReelEnough(const UserData* user, const EquipUpgradeConf_t* entry) {
    return user && entry && user->getItemCount(static_cast<unsigned>(entry->book_id)) >= 1;
}

bool PnlEquipmentTitleLayer::isUpgradeMaterialEnough(const UserData* user, const EquipUpgradeConf_t* entry) {
    if (!user || !entry) {
        return false;
    }
    // An item id of 0 marks an unused place in the list and counts as met. If 3 of an item are
    // needed, 3 owned are enough and 2 are not.
    return std::ranges::all_of(entry->need, [user](const ItemUnit_t& need) {
        return need.itemId == 0 ||
               user->getItemCount(static_cast<unsigned>(need.itemId)) >= static_cast<uint32_t>(need.count);
    });
}

void PnlEquipmentTitleLayer::onGoldUpgradeConfirm([[maybe_unused]] Node* sender) {
    sendUpgrade();
}

// Shared by the free path and the confirmed one. From here on the reply is matched against
// m_upgradeSent.
void PnlEquipmentTitleLayer::sendUpgrade() {
    m_upgradeSent = m_upgradePending;
    OnlineManager::sharedManager()->equipmentUpgradeToOnline(m_upgradeSent.uniqueId, m_upgradeSent.itemId,
                                                             static_cast<uint32_t>(m_upgradeGold));
}

void PnlEquipmentTitleLayer::onUpgradeSucc(Object* payload) {
    const auto* list = dynamic_cast<Array*>(payload);
    UserData* user = UserData::sharedInstance();
    const package_equipment_t* piece = user->getHero()->equipmentAt(m_upgradeSent.slot);
    // As with strengthening, the piece must still be the one that was sent before upgradeEquipment
    // may change it. The reply's first three numbers are handed over in the order they came.
    if (!piece || piece->unique_id != m_upgradeSent.uniqueId ||
        !user->upgradeEquipment(m_upgradeSent.slot, static_cast<unsigned>(numberAt(list, 0)),
                                static_cast<unsigned>(numberAt(list, 1)), static_cast<unsigned>(numberAt(list, 2)))) {
        SystemMessageBox::show("数据同步失败", "提示");
        return;
    }
    // The record is emptied once its reply has been applied, and the next request fills it again.
    m_upgradeSent = {};
}

void PnlEquipmentTitleLayer::onUpgradePartLayerActionPlayOver() {
    refreshPart();
    floatPicture("effect/float_pic/equipment_upgrade_succ.png");
}

void PnlEquipmentTitleLayer::onUpgradePartLayerMaterialClick(int itemId) {
    // Remembered for getMissionComplete: the way to the stage can be chosen only after the server
    // has answered with the town's missions.
    m_materialItem = itemId;
    const item* row = GameData::getItem(static_cast<uint32_t>(itemId));
    if (!row) {
        return;
    }
    // Ids 30000 and 39999 both open the elite boss screen; 40000 goes on to the lookup of its
    // stage.
    if (itemId >= kFirstEliteMaterial && itemId <= kLastEliteMaterial) {
        GameManager::sharedInstance()->showLayerWithMenuType(kMenuEliteBoss, kSubLayerOnTop);
        return;
    }
    const MissionConf_t* mission = GameData::getBattleMission(static_cast<unsigned>(row->missionid));
    if (!mission) {
        return;
    }
    OnlineManager::sharedManager()->userGetMissionToOnline(mission->communityID);
}

void PnlEquipmentTitleLayer::getMissionComplete() {
    // Material 0 means that no click is waiting for an answer, so a mission reply that others
    // asked for leads nowhere.
    const item* row = m_materialItem != 0 ? GameData::getItem(static_cast<uint32_t>(m_materialItem)) : nullptr;
    if (!row) {
        return;
    }
    const MissionConf_t* mission = GameData::getBattleMission(static_cast<unsigned>(row->missionid));
    bool open = false;
    for (const user_mission_t& won : UserDataEx::shareInstance()->wonStages) {
        // The material's stage counts as open when it is among the stages already won. Otherwise
        // the player gets a tip and the screen stays.
        open = open || static_cast<int>(won.stage_id) == row->missionid;
    }
    if (!open || !mission) {
        KvTopLayer::getInstance()->ShowTip("此材料关卡未开启！");
        return;
    }
    FindTarget* target = UserData::sharedInstance()->getFindTarget();
    target->community = mission->communityID;
    // The target's npc number is built from the town: community 3 gives 3 x 100 = 300.
    target->npc = mission->communityID * kNpcPerTown;
    target->mission = mission->id;
    // The click is used up before the hero sets off, so another mission reply does not start the
    // walk again.
    m_materialItem = 0;
    if (CommunityLayer* town = GameManager::sharedInstance()->getCommunityLayer()) {
        // Holds this object until the call returns, in case findRoad takes the screen down while
        // one of its methods is still running.
        const Retained<PnlEquipmentTitleLayer> self = this;
        town->findRoad();
    }
}

// Washing.

bool PnlEquipmentTitleLayer::onWashPartLayerWash([[maybe_unused]] Node* sender, [[maybe_unused]] uint32_t event,
                                                 bool silverWash) {
    // Returns true only when a request has gone out at once, which tells the tab that a proposal
    // may follow. The gold wash returns false here, since it still has to be confirmed, and
    // switches the panel itself later.
    int slot = 0;
    package_equipment_t* piece = selectedPiece(slot);
    if (!piece) {
        return false;
    }
    UserData* user = UserData::sharedInstance();
    if (silverWash && user->getyxb() < kSilverWashPrice) {
        PnlGetGuideLayer::showGetGuideLayer(kGuideSilver, "银两不足，无法进行装备洗练!");
        return false;
    }
    if (!silverWash && user->getGold() < kGoldWashPrice) {
        GoldGuideMessageBox::showGetGuideLayer("您的黄金不足，无法进行定向洗练，是否充值？");
        return false;
    }
    m_washed = {slot, piece->unique_id, piece->item_id};
    // Any earlier proposal is dropped with the new press, so it can no longer be saved.
    m_proposalFor = 0;
    if (silverWash) {
        // The kind is set before the send, because the success and the failure handler both go by
        // it.
        m_washKind = kSilverWash;
        // A wash that did not go has no proposal to decide on.
        return OnlineManager::sharedManager()->equipmentWashToOnline(kSilverWash, piece->unique_id, piece->item_id) > 0;
    }
    SpendCheck::confirmGoldSpend(RemindMessageBox::kWashEquipment, "你确认花费2黄金进行洗练么？",
                                 {this, &PnlEquipmentTitleLayer::onConfirmGoldWash});
    return false;
}

void PnlEquipmentTitleLayer::onConfirmGoldWash([[maybe_unused]] Node* sender) {
    m_washKind = kGoldWash;
    // Sends the piece remembered at the press, even if another has been selected while the
    // question was open.
    if (OnlineManager::sharedManager()->equipmentWashToOnline(kGoldWash, m_washed.uniqueId, m_washed.itemId) <= 0) {
        return;
    }
    if (auto* wash = dynamic_cast<PnlWashPartLayer*>(m_partLayer.get())) {
        wash->switchPanel(true);
    }
}

void PnlEquipmentTitleLayer::onWashPartLayerSave([[maybe_unused]] Node* sender, [[maybe_unused]] uint32_t event) {
    int slot = 0;
    package_equipment_t* piece = selectedPiece(slot);
    // Only a proposal that came for this piece is saved; without one nothing goes.
    if (!piece || m_proposalFor == 0 || m_proposalFor != piece->unique_id) {
        return;
    }
    // Cleared before the send, so a second press on save finds no proposal and sends nothing.
    m_proposalFor = 0;
    m_washed = {slot, piece->unique_id, piece->item_id};
    m_washKind = kSaveWash;
    OnlineManager::sharedManager()->equipmentWashToOnline(kSaveWash, piece->unique_id, piece->item_id);
}

void PnlEquipmentTitleLayer::onWashPartLayerCancel([[maybe_unused]] Node* sender, [[maybe_unused]] uint32_t event) {
    // Cancelling is local: no request goes out and the piece keeps its attributes.
    m_proposalFor = 0;
}

void PnlEquipmentTitleLayer::washFailed() {
    // After a failed wash the panel is switched back. A failed save just resets the kind, as its
    // proposal was already given up when it was sent.
    if (m_washKind == kSilverWash || m_washKind == kGoldWash) {
        m_proposalFor = 0;
        if (auto* wash = dynamic_cast<PnlWashPartLayer*>(m_partLayer.get())) {
            wash->switchPanel(false);
        }
    }
    m_washKind = kNoWash;
}

void PnlEquipmentTitleLayer::onWashSucc(Object* payload) {
    const auto* list = dynamic_cast<Array*>(payload);
    UserData* user = UserData::sharedInstance();
    // One notification serves washes and saves alike, and m_washKind tells them apart. With no
    // request waiting, the reply matches neither branch and changes nothing.
    if (m_washKind == kSilverWash || m_washKind == kGoldWash) {
        if (m_washKind == kSilverWash) {
            // The price is taken off the local counters here, using the same constants that the
            // check before sending used.
            user->addYXB(-static_cast<int>(kSilverWashPrice));
        } else {
            user->addGold(-static_cast<int>(kGoldWashPrice));
        }
        postNotification(note::SETUSERATTR_NOTE);
        // The reply lists type and value in turn: entries 0 and 1 fill the first attribute, 2 and
        // 3 the second. Missing entries read as 0.
        for (size_t i = 0; i < m_washResult.size(); ++i) {
            m_washResult[i].type = static_cast<uint32_t>(numberAt(list, i * 2));
            m_washResult[i].value = static_cast<uint32_t>(numberAt(list, i * 2 + 1));
        }
        auto* wash = dynamic_cast<PnlWashPartLayer*>(m_partLayer.get());
        // If the wash tab has been left, the result is not shown and no proposal is recorded, so
        // it cannot be saved unseen.
        if (wash) {
            m_proposalFor = m_washed.uniqueId;
            wash->setResult(m_washResult.data());
        }
        m_washKind = kNoWash;
        return;
    }
    if (m_washKind == kSaveWash) {
        m_washKind = kNoWash;
        package_equipment_t* piece = user->getHero()->equipmentAt(m_washed.slot);
        // A piece that was changed while the save was under way does not get the attributes of the
        // washed one.
        if (!piece || piece->unique_id != m_washed.uniqueId) {
            return;
        }
        // The saved attributes are those the player was shown.
        piece->attached = m_washResult;
        m_washResult = {};
        playChangeAction();
    }
}

void PnlEquipmentTitleLayer::onWashPartLayerActionPlayOver() {
    refreshPart();
}

// The counters, the buttons of the frame and the tutorial.

void PnlEquipmentTitleLayer::updateDeposit() {
    const UserData* user = UserData::sharedInstance();
    for (auto [label, value] : {std::pair{m_gold.get(), user->getGold()}, std::pair{m_money.get(), user->getyxb()}}) {
        label->setString(UserData::getShortNum(value));
        label->setColor(kPlain);
        label->setVisible(true);
        // The label's text is shortened, so the exact amount is kept in its tag; showDeposit
        // compares against that to see a change.
        label->setTag(static_cast<int32_t>(value));
    }
}

void PnlEquipmentTitleLayer::showDeposit() {
    const UserData* user = UserData::sharedInstance();
    for (auto [label, value] : {std::pair{m_gold.get(), user->getGold()}, std::pair{m_money.get(), user->getyxb()}}) {
        // Stopped first, so that an earlier blink does not go on beside the new one.
        label->stopAllActions();
        // Example: the tag holds 500 and the player now has 498. The label turns red and blinks
        // three times in one second, still showing the old amount; then updateDeposit writes the
        // new one and makes it white.
        if (static_cast<uint32_t>(label->getTag()) != value) {
            label->setColor(kChanged);
            label->runAction(
                Sequence::create({Blink::create(kBlinkSeconds, kBlinks),
                                  CallFunc::create({this, &PnlEquipmentTitleLayer::updateDepositAfterBlink})}));
        }
    }
}

void PnlEquipmentTitleLayer::updateDepositAfterBlink([[maybe_unused]] Node* label) {
    updateDeposit();
}

void PnlEquipmentTitleLayer::onGold([[maybe_unused]] Node* sender) {
    if (PnlRechargeLayer* recharge = PnlRechargeLayer::open(this)) {
        recharge->setPosition(0, 0);
        // One above the floating pictures, so that a success message does not cover the recharge
        // screen.
        addChild(recharge, kFloatZ + 1);
    }
}

void PnlEquipmentTitleLayer::onMoney([[maybe_unused]] Node* sender) {
    GameManager::sharedInstance()->showLayerWithMenuType(kMenuMoneyTree, kSubLayerOnTop);
}

void PnlEquipmentTitleLayer::skipForgeSteps() {
    TutorialManager* driver = TutorialManager::existingInstance();
    if (!driver) {
        return;
    }
    for (const int step : kForgeSteps) {
        // At most one step is skipped: the loop ends at the first that the tutorial agrees to
        // skip.
        if (driver->trySkipStep(step)) {
            KvTutorialLayer::getInstance()->removeControlTip();
            driver->setNextTutorialStatus(kTutorialConfirm);
            return;
        }
    }
}

void PnlEquipmentTitleLayer::onClose([[maybe_unused]] Node* sender) {
    // Done while this frame is still in place; removing it may destroy it and hand the tutorial
    // back to the town.
    skipForgeSteps();
    removeFromParent();
}

void PnlEquipmentTitleLayer::onShowTutorial(int step, int subStep) {
    const TutorialConfig_t* row = TutorialManager::row(step);
    // Of the tutorial's rows only those of type 1 are shown by this frame.
    if (!row || row->type != 1) {
        return;
    }
    const auto text = [row](size_t entry) {
        // Sub-steps count from 1 and the texts from 0, so sub-step 3 uses entry 2. A row with too
        // few entries gives an empty text.
        return entry < row->operations.size() ? row->operations[entry].describe : std::string();
    };
    KvTutorialLayer* overlay = KvTutorialLayer::getInstance();
    // Puts an arrow beside a control, 10 to its left or right. With lift, a button also gets the
    // tutorial's touch priority and is remembered in m_liftedButton.
    const auto point = [&](Node* control, size_t entry, bool leftOfIt, bool lift) {
        if (!control) {
            return;
        }
        if (lift) {
            if (auto* button = dynamic_cast<Button*>(control)) {
                button->setTouchPriority(priority::kTutorialLifted);
                m_liftedButton = button;
            }
        }
        overlay->addControlTip(control, text(entry), false, leftOfIt ? -kArrowGap : kArrowGap, 0, leftOfIt);
    };
    const bool strengthenStep =
        std::find(std::begin(kStrengthenSteps), std::end(kStrengthenSteps), step) != std::end(kStrengthenSteps);
    Node* part = m_partLayer.get();
    if (strengthenStep && subStep == 1) {
        point(part ? memberOf(part, "BtnStrengthen") : nullptr, 0, true, true);
    } else if (strengthenStep && subStep == 2) {
        // Once the piece is strengthened, the arrow leads to the close button.
        point(m_close, 1, true, false);
    } else if (step == kUpgradeStep && subStep == 1) {
        point(m_tabs[kUpgradeTab].get(), 0, true, false);
    } else if (step == kUpgradeStep && subStep == 2) {
        const package_equipment_t* weapon = UserData::sharedInstance()->getHero()->equipmentAt(1);
        // Without a weapon in slot 1 there is nothing for the arrow to point at, so the step is
        // skipped instead of leaving the player stuck.
        if (!weapon) {
            skipForgeSteps();
            return;
        }
        Node* slot = memberOf(m_equipmentLayer.get(), "EquipmentSlot1");
        // The weapon is the slot chosen on opening, and a chosen slot ignores touches: it is let go, so that the
        // touch the arrow asks for chooses it again and confirms.
        if (auto* button = dynamic_cast<PressedButton*>(slot)) {
            button->setSelected(false);
        }
        point(slot, 1, false, false);
    } else if (step == kUpgradeStep && subStep == 3) {
        point(part ? memberOf(part, "BtnUpgrade") : nullptr, 2, true, true);
    } else if (step == kUpgradeStep && subStep == 4) {
        point(m_close, 3, true, false);
    }
}

void PnlEquipmentTitleLayer::onConfirmTutorial([[maybe_unused]] int step, [[maybe_unused]] int subStep) {
    KvTutorialLayer::getInstance()->removeControlTip();
}
