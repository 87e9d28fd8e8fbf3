/*
 * Shows the floors of the pavilion as a list of select buttons and starts the battle of the chosen
 * one. loadLayer sends the request for the key counts and builds the list without waiting for the
 * answer; getItem writes the counts into the key labels when the reply is announced. onFight reads
 * the chosen floor's label and only asks for the battle, while onBeginFight enters the battle
 * layer once its start is announced. Both take the floor from m_selected, which list building and
 * taps set.
 */
#include "Community/SkillMission/PnlSkillMissionLayer.h"

#include "BattleScene/BattleLayer.h"
#include "Community/CmtHero.h"
#include "Community/CmtMap.h"
#include "Community/CommunityLayer.h"
#include "Community/MenuTags.h"
#include "Community/PanelOpener.h"
#include "Community/SkillMission/PnlExchangeSkillLayer.h"
#include "Config/GameData.h"
#include "Controlls/KvListView.h"
#include "Controlls/KvSelectButton.h"
#include "Controlls/PnlGetGuideLayer.h"
#include "Controlls/PnlUtils.h"
#include "Controlls/TouchPriorities.h"
#include "Engine/Scene/Sprite.h"
#include "GameManager.h"
#include "Global.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Messages/BagMessages.h"
#include "Notifications.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"

#include <cstdlib>

using namespace engine;

namespace {

constexpr int kKeyCountKind = 0;
// These offsets are subtracted from the panel's own touch priority: the floor buttons stand 1
// below it, the list 3, the three action buttons 4 and the close button 10. Keep their order when
// one changes, as it ranks the controls against each other.
constexpr int kButtonsBelow = 4;
constexpr int kCloseBelow = 10;
constexpr int kListBelow = 3;
constexpr int kFloorBelow = 1;
constexpr float kListTop = 10;
constexpr float kListLeft = 28;
constexpr float kListGap = 30;
constexpr float kNameSize = 20;
constexpr float kTextSize = 18;
constexpr float kIconStep = 65;
constexpr float kIconScale = 0.75f;
const Point kNameAt{10, 93};
const Point kLevelAt{245, 93};
const Point kDropsAt{10, 40};
const Point kFirstIconAt{115, 10};
const Color kFloorName{255, 250, 0};
const Color kLevelReached{150, 255, 0};
constexpr std::array<const char*, PnlSkillMissionLayer::kFloors> kNumerals = {"一", "二", "三", "四", "五", "六", "七"};

} // namespace

// The group is made in the initializer list because the body hands it a callback at once. The
// observers are registered here, before loadLayer sends the request whose reply getItem waits for.
PnlSkillMissionLayer::PnlSkillMissionLayer() : m_floors(KvGroup::create()) {
    m_floors->setCallback({this, &PnlSkillMissionLayer::onSelectMission});
    observe(note::GET_HAMMER_COUNT_NOTE, &PnlSkillMissionLayer::getItem);
    observe(note::BATTLESTART_NOTE, &PnlSkillMissionLayer::onBeginFight);
}

TouchLayer* PnlSkillMissionLayer::loadLayer() {
    setPrority(priority::kScreen);
    for (Button* button : {m_getKey.get(), m_swap.get(), m_fight.get()}) {
        button->setTouchPriority(getPrority() - kButtonsBelow);
    }
    m_close->setTouchPriority(getPrority() - kCloseBelow);
    // With its anchor in its top right corner, the button sits flush in that corner of the screen
    // whatever its own size.
    m_close->setAnchorPoint({1, 1});
    m_close->setPosition(Global::_ui_width, Global::_ui_heigth);
    m_floorPage->setPosition(Global::_ui_middle);
    m_floorPage->setTag(1);
    if (Node* decoration = m_floorPage->getChildByTag(kDecorationTag)) {
        decoration->setZOrder(1);
    }
    // The list has to exist before createMissionListView runs, since that method hands its cells
    // to m_list and skips this step when there is none.
    m_list = PnlUtils::createListView(getPrority() - kListBelow, m_floorPage->getChildByTag(kListTag));
    std::vector<uint32_t> keys;
    for (int i = 0; i < kFloors; ++i) {
        keys.push_back(kFirstKey + static_cast<uint32_t>(i));
    }
    OnlineManager::sharedManager()->userGetItemListCountToOnline(keys, kKeyCountKind);
    createMissionListView();
    return this;
}

void PnlSkillMissionLayer::createMissionListView() {
    // The loop walks a copy because removeBtn changes the group's own collection; the retained
    // entries of the copy also keep each button alive until it has been removed.
    for (const Retained<KvSelectButton>& old : std::vector(m_floors->getButtons())) {
        m_floors->removeBtn(old.get());
    }
    const int level = UserData::sharedInstance()->getLV();
    std::vector<Node*> cells;
    KvSelectButton* first = nullptr;
    for (int i = 0; i < kFloors; ++i) {
        KvSelectButton* button =
            KvSelectButton::create("PnlSkillMissionResource/attic_info_frame.png",
                                   "PnlSkillMissionResource/attic_sel_light.png", getPrority() - kFloorBelow, false);
        // A button that can't be made is left out, but the others keep the right floor, as their
        // tags come from i and not from their place in the list.
        if (!button) {
            continue;
        }
        button->setTag(kFirstFloorTag + i);
        button->setPosition(button->getContentSize().center());
        const MissionConf_t* stage = GameData::getBattleMission(kStages[static_cast<size_t>(i)]);
        // A stage missing from the configuration counts as level 0, so its floor is drawn as
        // reached and without drop icons.
        const int enterLevel = stage ? stage->enterLevel : 0;
        LabelTTF* name =
            LabelTTF::create(format("藏经阁%s层", kNumerals[static_cast<size_t>(i)]), "Arial-BoldMT", kNameSize);
        name->setColor(kFloorName);
        name->setAnchorPoint({0, 0});
        name->setPosition(kNameAt);
        button->addChild(name, 2, 1);
        LabelTTF* need = LabelTTF::create(format("需要等级：%d", enterLevel), "Arial-BoldMT", kTextSize);
        need->setAnchorPoint({0, 0});
        need->setPosition(kLevelAt);
        button->addChild(need, 2, 2);
        LabelTTF* drops = LabelTTF::create("可获得：", "Arial-BoldMT", kTextSize);
        drops->setAnchorPoint({0, 0});
        drops->setPosition(kDropsAt);
        button->addChild(drops, 2, 3);
        if (stage) {
            for (size_t j = 0; j < stage->dropLimit.size(); ++j) {
                Sprite* icon = Sprite::createWithSpriteFrameName(format("item_%d.png", stage->dropLimit[j].itemId));
                icon->setAnchorPoint({0, 0});
                icon->setScale(kIconScale);
                // The icons are children of the drops label, whose origin lies at kDropsAt, so the
                // button's coordinates are turned into the label's. Icon 0 goes to (115 - 10, 10 -
                // 40) = (105, -30), and icon 1 to (170, -30).
                icon->setPosition(kFirstIconAt + Point(kIconStep * static_cast<float>(j), 0) - kDropsAt);
                drops->addChild(icon);
            }
        } else {
            log("skill mission floor %d has no stage %u", i + 1, kStages[static_cast<size_t>(i)]);
        }
        // The level only chooses the colours here; a floor above the player's level can still be
        // selected.
        const bool reached = level >= enterLevel;
        need->setColor(reached ? kLevelReached : kRed);
        drops->setColor(reached ? kWhite : kRed);
        m_floors->addBtn(button);
        cells.push_back(button);
        first = first ? first : button;
    }
    if (KvListView* list = m_list.get()) {
        list->settopDistence(kListTop);
        list->setleftDistence(kListLeft);
        list->setDistence(kListGap);
        list->resetarr(cells, KvListView::Axis::Vertical, KvListView::Container::Drop);
    }
    m_selected = 0;
    // The first button that was made is chosen, which need not be floor 0 if that one failed.
    // onSelectMission is called directly so that m_selected surely agrees with the lit button.
    // With no button at all m_selected stays 0.
    if (first) {
        m_floors->setSelectButton(first);
        onSelectMission(first);
    }
}

void PnlSkillMissionLayer::onSelectMission(Node* button) {
    if (button) {
        // The tag gives the floor's index back: tag 1002 is index 2, the third floor.
        m_selected = button->getTag() - kFirstFloorTag;
    }
}

// Reads the key counts out of the notification; an object of another type or with another message
// leaves counts and labels as they are.
void PnlSkillMissionLayer::getItem(Object* reply) {
    const auto* note = dynamic_cast<NotificeObject*>(reply);
    const auto* counts = note ? note->message<cli_user_get_item_list_count_out>() : nullptr;
    if (!counts) {
        return;
    }
    for (const item_unit_t& pair : counts->items) {
        // Counts are merged by item id: a new count replaces the old one, and an id that the reply
        // leaves out keeps what was known.
        m_keyCounts[pair.item_id] = pair.count;
    }
    for (int i = 0; i < kFloors; ++i) {
        // All seven labels are rewritten, and a key without a known count shows as X0.
        const auto found = m_keyCounts.find(kFirstKey + static_cast<uint32_t>(i));
        m_keys[static_cast<size_t>(i)]->setString(format("X%u", found == m_keyCounts.end() ? 0u : found->second));
    }
}

void PnlSkillMissionLayer::onFight([[maybe_unused]] Node* sender) {
    // m_selected indexes both the key labels and kStages below, so a value outside 0 to 6 has to
    // stop here.
    if (m_selected < 0 || m_selected >= kFloors) {
        return;
    }
    // The label is what the player sees of the keys; before the reply it holds the file's "X0".
    const std::string& shown = m_keys[static_cast<size_t>(m_selected)]->getString();
    // The leading X is skipped, so "X12" gives 12. An empty text, a lone X or one without digits
    // after it gives 0 and leads to the guide.
    const long keys = shown.size() > 1 ? std::strtol(shown.c_str() + 1, nullptr, 10) : 0;
    if (keys == 0) {
        PnlGetGuideLayer::showGetGuideLayer(kGuideLibraryKeys, "藏经阁钥匙不足，无法进入当前藏经阁");
        return;
    }
    // The server refuses a floor above the hero's level; the client asks whatever the level.
    OnlineManager::sharedManager()->userBattleStart(kStages[static_cast<size_t>(m_selected)]);
}

// The hero's place on the town map is stored before the battle layer is entered. Without a town
// hub, a map or a hero the stored position stays untouched and the battle still opens.
void PnlSkillMissionLayer::onBeginFight() {
    GameManager* flow = GameManager::sharedInstance();
    if (auto* town = dynamic_cast<CommunityLayer*>(flow->townHub())) {
        if (CmtMap* map = town->getMap(); map && map->getHero()) {
            flow->setCommunityPos(map->getHero()->getPosition());
        }
    }
    flow->enterBattleLayer(static_cast<unsigned short>(kStages[static_cast<size_t>(m_selected)]));
    if (auto* battle = dynamic_cast<BattleLayer*>(flow->getBattleLayer())) {
        const UserDataEx::BattleTerms& terms = UserDataEx::shareInstance()->battleTerms;
        // The two drop lists are passed by address and live in the shared UserDataEx, which
        // therefore owns them, not this panel.
        battle->setConfig(terms.valueA, terms.valueB, &terms.dropQuotas, &terms.secondDrops);
        battle->setBattleType(kBattleSkillMission);
    }
}

void PnlSkillMissionLayer::onGetKey([[maybe_unused]] Node* sender) {
    // The keys come from the jar lottery, opened over this panel when the town has it.
    if (PanelOpener::find(PanelOpener::table(), kMenuPot)) {
        GameManager::sharedInstance()->showLayerWithMenuType(kMenuPot, kSubLayerOnTop);
    }
}

void PnlSkillMissionLayer::onSwap([[maybe_unused]] Node* sender) {
    m_floorPage->setVisible(false);
    // An exchange that is still attached is shown again, so a second tap doesn't stack another one
    // on top.
    if (m_exchange) {
        m_exchange->setVisible(true);
        return;
    }
    PnlExchangeSkillLayer* exchange = PnlExchangeSkillLayer::open(this);
    if (!exchange) {
        // The floor page was hidden before the attempt, so a failed opening has to bring it back
        // or the panel would look empty.
        m_floorPage->setVisible(true);
        return;
    }
    exchange->setTag(kExchangeTag);
    // m_exchange doesn't own the layer; being a child of this panel is what keeps it alive.
    addChild(exchange);
    m_exchange = exchange;
}

// Closing works in two steps: with the exchange in view the first tap drops it and returns to the
// floors, and the next one removes the whole panel. That removal comes last because it may destroy
// this object.
void PnlSkillMissionLayer::onClose([[maybe_unused]] Node* sender) {
    if (PnlExchangeSkillLayer* exchange = m_exchange.get(); exchange && exchange->isVisible()) {
        exchange->removeFromParentAndCleanup(true);
        m_exchange = nullptr;
        m_floorPage->setVisible(true);
        return;
    }
    removeFromParent();
}
