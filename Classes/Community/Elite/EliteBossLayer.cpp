/*
 * Drives the elite boss screen as a chain of requests and notes. `onEnter` asks for the highest
 * stages; `openMap` builds a page per town, picks the one to open and asks for its missions;
 * `refreshCellNode` writes that reply into the cells, the title, the buttons and the sweep list.
 * Turning a page repeats the last request. A reply is written to the page at `m_page`, so `m_page`
 * is set before the request goes out. A battle likewise opens on its note, after the tap has
 * stored the stage.
 */
#include "Community/Elite/EliteBossLayer.h"

#include "BattleScene/BattleLayer.h"
#include "BattleScene/BattleTypes.h"
#include "Community/Elite/BossCell.h"
#include "Community/Elite/PnlBossRaidsLayer.h"
#include "Community/StartServer/ServerStartJudgeNode.h"
#include "Config/BattleMissionConf.h"
#include "Config/CommunitymapConf.h"
#include "Config/GameData.h"
#include "Config/TutorialConfig.h"
#include "Controlls/ButtonLooks.h"
#include "Controlls/GoldGuideMessageBox.h"
#include "Controlls/KvButton.h"
#include "Controlls/KvContainLayer.h"
#include "Controlls/KvListScrollView.h"
#include "Controlls/KvListScrollViewPage.h"
#include "Controlls/KvMessageBox.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/TouchPriorities.h"
#include "Engine/Actions/Composite.h"
#include "Engine/Actions/Interval.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Scale9Sprite.h"
#include "Engine/Scene/Sprite.h"
#include "GameManager.h"
#include "Global.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/Messages/BossMessages.h"
#include "Network/Protocol/Messages/MissionMessages.h"
#include "Notifications.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"
#include "TownHub.h"
#include "Tutorial/KvTutorialLayer.h"
#include "Tutorial/TutorialManager.h"

#include <algorithm>
#include <set>

using namespace engine;

namespace {

constexpr const char* kFont = "Arial-BoldMT";
// The tutorial step that this screen shows, of the type that a screen shows itself.
constexpr int kBossStep = 34;
constexpr int kTutorialOnScreen = 1;
constexpr const char* kRedImage = "public/public_btn_red.png";
constexpr const char* kRedLight = "public/public_btn_red_light.png";
constexpr const char* kGrey = "public/public_btn_gray.png";
constexpr float kPageWidth = 910;
constexpr float kPageHeight = 440;
constexpr float kFrameHeight = 450;
constexpr float kViewHeight = 460;
// Five steps of 182 fill the page width of 910.
constexpr float kCellStep = 182;
constexpr float kRowStep = 220;
constexpr float kFirstRowY = 330;
constexpr float kCellScale = 0.8f;
// Centred on the cell's origin: 75 to either side, 95 up and 95 down.
constexpr Rect kCellTouch{-75, -95, 150, 190};
constexpr float kArrowBob = 5;
constexpr float kArrowBobTime = 0.5f;
constexpr Color kWhiteText{255, 255, 255};
constexpr Color kYellowText{255, 255, 0};

const MissionConf_t* stageRow(int stage) {
    return GameData::getBattleMission(static_cast<unsigned>(stage));
}

// Gives 0 for a stage without a row, which stands for no town.
int townOf(int stage) {
    const MissionConf_t* row = stageRow(stage);
    return row ? row->communityID : 0;
}

KvButton* redButton(const char* caption, int priority) {
    KvButton* button = KvButton::createWithFileAndPriority(kRedImage, kRedLight, kGrey, priority);
    button->setLbl(caption, kFont, 20, 0);
    return button;
}

LabelTTF* makeLabel(const std::string& text, float size, Color colour, Point anchor, Point at) {
    LabelTTF* made = LabelTTF::create(text, kFont, size);
    made->setColor(colour);
    made->setAnchorPoint(anchor);
    made->setPosition(at);
    return made;
}

} // namespace

// Works from its arguments and the config tables, without touching the screen. `highest` holds the
// ordinary stage at 0 and the elite one at 1; `pageTowns` holds the towns in page order. The
// result names the page to show, the town to ask for and the next elite stage to beat.
EliteBossLayer::Opening EliteBossLayer::openingFor(const std::vector<uint32_t>& highest,
                                                   const std::vector<int>& pageTowns, int fromPage) {
    Opening opening;
    // The inner max keeps the upper bound at 0 when there are no pages, since `std::clamp` needs a
    // low bound that is not above the high one. Page 5 of a list of three becomes 2.
    opening.page = std::clamp(fromPage, 0, std::max(0, static_cast<int>(pageTowns.size()) - 1));
    opening.town = townOf(kFirstElite);
    if (highest.size() < 2) {
        engine::log("The highest stages came without the elite one.");
        return opening;
    }
    const int ordinary = static_cast<int>(highest[0]);
    const int elite = std::min(static_cast<int>(highest[1]), kLastPlaced);
    // With no elite stage beaten, the town of `kFirstElite` and the default next stage stand, and
    // the pages are not searched.
    if (elite <= 0) {
        return opening;
    }
    opening.nextStage = elite + 1;
    const int nextTown = townOf(opening.nextStage);
    opening.town = townOf(elite);
    // The next boss may stand in a further town. That town is chosen once the ordinary progress
    // reaches the boss's `unlockMissionId`: with 50 needed, 49 stays in the town of the highest
    // beaten boss and 50 moves on.
    if (const CommunitymapConf_t* town = GameData::getCmdMapConf(static_cast<unsigned>(nextTown))) {
        for (const CmtBossMission& boss : town->bossMissions) {
            if (boss.bossMissionId == opening.nextStage && ordinary >= boss.unlockMissionId) {
                opening.town = nextTown;
            }
        }
    }
    // The pages come in ascending town order: the search stops on the target, or on the last page not beyond it.
    for (int page = opening.page; page < static_cast<int>(pageTowns.size()); ++page) {
        // The search starts at the clamped page and does not turn back. With towns 1, 2 and 4 and
        // a target of 3, pages 0 and 1 are noted in turn and town 4 ends the loop, which leaves
        // page 1.
        const int town = pageTowns[static_cast<size_t>(page)];
        if (town > opening.town) {
            engine::log("Map ID error!");
            break;
        }
        opening.page = page;
        if (town == opening.town) {
            return opening;
        }
    }
    // The pages come from the player's level while the target comes from the server's stages, so
    // the list can end before the target town. The last page then stays chosen.
    if (!pageTowns.empty() && pageTowns.back() < opening.town) {
        engine::log("Server data error! max_boss_mission_id = %d, max_mission_id = %d", elite, ordinary);
    }
    return opening;
}

// Counts different items, not amounts, over the whole sweep. Drops of 1, 20 and 21 from one boss
// and of 20 and 22 from another need 3 slots: id 1 is skipped and 20 is counted once. A boss
// without a row adds nothing.
int EliteBossLayer::bagSlotsFor(const std::vector<int>& bosses) {
    std::set<int> items;
    for (int boss : bosses) {
        if (const MissionConf_t* row = stageRow(boss)) {
            for (const itemDrop_t& drop : row->passChangePrize) {
                if (drop.itemId > 1 && drop.count > 0) {
                    items.insert(drop.itemId);
                }
            }
        }
    }
    return static_cast<int>(items.size());
}

EliteBossLayer::EliteBossLayer() {
    // Observed from construction on, so the notes are already awaited when `onEnter` sends its
    // request.
    observe(note::GET_BOSS_MISSION_NOTE, &EliteBossLayer::refreshCellNode);
    observe(note::BATTLESTART_NOTE, &EliteBossLayer::onBeginFight);
    observe(note::RESET_BOSS_MISSION_NOTE, &EliteBossLayer::resetBossMission);
    observe(note::GET_MAXMISSIONID_NOTE, &EliteBossLayer::openMap);
    uiId = kUiEliteBoss;
    TutorialManager::getInstance()->setDelegate(this);
}

EliteBossLayer::~EliteBossLayer() {
    // The town takes the tutorial back while this screen is still whole.
    if (TutorialManager* driver = TutorialManager::existingInstance(); driver && driver->getDelegate() == this) {
        // Reached while this screen is still the delegate; one that was set later is left in
        // place.
        driver->setDelegate(nullptr);
    }
}

// Without pages there is nothing to point at, so the hint is dropped here and `openMap` calls this
// again once the pages stand.
void EliteBossLayer::onShowTutorial(int step, int subStep) {
    const TutorialConfig_t* row = TutorialManager::row(step);
    if (!row || row->type != kTutorialOnScreen || step != kBossStep || subStep != 1 || m_pages.empty()) {
        return;
    }
    const std::string text = row->operations.empty() ? std::string() : row->operations.front().describe;
    // Not mirrored: the arrow stands right of the page's corner and points left at its first boss; mirrored it would
    // stand left of the page, off the screen.
    KvTutorialLayer::getInstance()->addControlTip(m_pages.begin()->second.get(), text, false, 0, 300, false);
}

bool EliteBossLayer::init() {
    if (!GrayLayer::init()) {
        return false;
    }
    // Must come before `loadView`, which derives the priority of its controls from this value.
    setPrority(priority::kScreen);
    loadView();
    return true;
}

// Builds the fixed part of the window. The title stays empty until `refreshCellNode` knows the
// town, and the frame holds no list until `createBossList` adds one.
void EliteBossLayer::loadView() {
    const int controls = getPrority() - 1;
    Sprite* window = Sprite::create("public/public_window6.png");
    window->setPosition(Global::_ui_middle);
    addChild(window);
    m_window = window;
    const Size size = window->getContentSize();
    Sprite* heading = Sprite::create("public/ui_biaoti_1.png");
    heading->setPosition(size.width / 2, size.height / 2 + 263.4f);
    window->addChild(heading);

    window->addChild(makeLabel("掉落物品:", 22, kYellowText, {0, 0.5f}, {20, 70}));
    window->addChild(makeLabel("武器卷轴、防具卷轴、护符卷轴", 22, kWhiteText, {0, 0.5f}, {60, 40}));

    KvButton* close = KvButton::createWithFileAndPriority("public/public_close.png", "public/public_close_light.png",
                                                          nullptr, controls);
    close->setName("BtnEliteClose");
    close->setAnchorPoint({1, 1});
    close->setPosition(size.width + 10, size.height + 10);
    close->setEndCallback({this, &EliteBossLayer::onClose});
    window->addChild(close, 2);

    LabelTTF* title = makeLabel("", 24, kYellowText, {0.5f, 0.5f}, {size.width / 2, size.height - 30});
    title->setName("LblEliteTitle");
    window->addChild(title, 2);
    m_title = title;

    Node* frame = createPanel();
    frame->setAnchorPoint({1, 1});
    frame->setPosition(size.width - 20, size.height - 65);
    window->addChild(frame);
    m_frame = frame;

    const int vip = UserData::sharedInstance()->getVipLevel();
    KvButton* reset = redButton("重置", controls);
    reset->setName("BtnEliteReset");
    reset->setPosition(size.width - 300, 65);
    reset->setEndCallback({this, &EliteBossLayer::onResetState});
    window->addChild(reset);
    m_reset = reset;
    KvButton* sweep = redButton("扫荡", controls);
    sweep->setName("BtnEliteSweep");
    sweep->setPosition(size.width - 100, 65);
    sweep->setEndCallback({this, &EliteBossLayer::onBattleSweep});
    window->addChild(sweep);
    m_sweep = sweep;
    // The notes spell out the levels while `kResetVip` and `kSweepVip` decide, so a change of
    // level touches both. The tap handlers test the level again and offer the upgrade.
    for (auto [button, needed, text] :
         {std::tuple{reset, kResetVip, "VIP5开启"}, std::tuple{sweep, kSweepVip, "VIP6开启"}}) {
        if (vip < needed) {
            buttonlook::set(*button, false, kRedImage, kGrey);
            window->addChild(makeLabel(text, 18, kYellowText, {0.5f, 0.5f}, button->getPosition() + Point(0, -40)));
        }
    }
}

Node* EliteBossLayer::createPanel() {
    const int controls = getPrority() - 1;
    Scale9Sprite* frame = Scale9Sprite::create("public/public_bottom_frame.png", {30, 30, 40, 40});
    frame->setPreferredSize({kPageWidth, kFrameHeight});
    // The shades darken the foot and the top of the list, over the whole frame.
    for (auto [image, anchor, y] : {std::tuple{"public/fade_down.png", Point(0, 0), 0.f},
                                    std::tuple{"public/fade_up.png", Point(0, 1), kFrameHeight}}) {
        Sprite* shade = Sprite::create(image);
        const Size shadeSize = shade->getContentSize();
        // A picture without size would mean a division by zero; it keeps its own scale.
        if (shadeSize.width > 0 && shadeSize.height > 0) {
            shade->setScaleX(kPageWidth / shadeSize.width);
            shade->setScaleY(kFrameHeight / shadeSize.height);
        }
        shade->setAnchorPoint(anchor);
        shade->setPosition(0, y);
        frame->addChild(shade);
    }
    // Moves 5 left and 5 back within one second, so the arrow does not drift however often it
    // repeats. It is a function so that the two arrows get an action each.
    const auto bob = [] {
        return RepeatForever::create(Sequence::create(
            {MoveBy::create(kArrowBobTime, {-kArrowBob, 0}), MoveBy::create(kArrowBobTime, {kArrowBob, 0})}));
    };
    KvButton* right = KvButton::create("public/public_arrow.png", controls);
    right->setName("BtnEliteRight");
    right->setRotation(180);
    right->setAnchorPoint({1, 0.5f});
    // The half turn goes round the right-hand anchor and swings the picture to the right of it.
    // Standing one picture width inside the edge, the arrow thus ends flush with the frame.
    right->setPosition(kPageWidth - right->getContentSize().width, kFrameHeight / 2);
    right->setEndCallback({this, &EliteBossLayer::onRightArrClick});
    right->runAction(bob());
    frame->addChild(right, 3);
    m_right = right;
    KvButton* left = KvButton::create("public/public_arrow.png", controls);
    left->setName("BtnEliteLeft");
    left->setAnchorPoint({0, 0.5f});
    left->setPosition(0, kFrameHeight / 2);
    left->setEndCallback({this, &EliteBossLayer::onLeftArrClick});
    left->runAction(bob());
    frame->addChild(left, 3);
    m_left = left;
    // Both arrows stay hidden until `updateArrows` knows how many pages there are.
    left->setVisible(false);
    right->setVisible(false);
    return frame;
}

void EliteBossLayer::onEnter() {
    GrayLayer::onEnter();
    // Entering again after the list was opened asks for nothing, so the pages and the chosen page
    // are kept.
    if (m_firstTown == 0 && m_pages.empty()) {
        OnlineManager::sharedManager()->userGetMaxMissionList();
    }
}

// Replaces the list with one page per town that the config gives for the player's level. A page's
// index is its place in that order, its key in `m_pages` and the value that `m_page` takes.
void EliteBossLayer::createBossList() {
    if (Node* old = m_list.get()) {
        old->removeFromParent();
    }
    // The old pages belonged to the removed list, so their entries go with it.
    m_pages.clear();
    const std::vector<const CommunitymapConf_t*> towns =
        GameData::getCmdMapConfByLevel(UserData::sharedInstance()->getLV());
    const int count = static_cast<int>(towns.size());
    const int listPriority = getPrority() - 3;
    KvContainLayer* container = KvContainLayer::create(listPriority);
    // The pages lie side by side: three towns make a container 2730 wide, seen through a view of
    // 910.
    container->setContentSize({kPageWidth * static_cast<float>(count), kPageHeight});
    for (int k = 0; k < count; ++k) {
        Node* page = createScrollCellNode(towns[static_cast<size_t>(k)]->id);
        page->setPosition(static_cast<float>(k) * kPageWidth, 0);
        // The tag carries the town id, which `pageTown`, `openMap` and `refreshCellNode` read
        // back.
        page->setTag(towns[static_cast<size_t>(k)]->id);
        container->addChild(page);
        m_pages[k] = page;
    }
    KvListScrollView* list =
        KvListScrollView::create(m_page, count, kPageWidth, listPriority, {kPageWidth, kViewHeight}, container);
    list->setPosition(0, 5);
    list->setDelegate(this);
    m_frame->addChild(list, 1);
    list->setScrollPage({kPageWidth / 2, kViewHeight - 15}, nullptr);
    m_list = list;
    m_container = container;
}

// A town without a row gives an empty page of full size, so the other pages keep their places.
Node* EliteBossLayer::createScrollCellNode(int town) {
    Node* page = Node::create();
    page->setContentSize({kPageWidth, kPageHeight});
    const CommunitymapConf_t* row = GameData::getCmdMapConf(static_cast<unsigned>(town));
    if (!row) {
        return page;
    }
    for (size_t i = 0; i < row->bossMissions.size(); ++i) {
        const CmtBossMission& boss = row->bossMissions[i];
        BossCell* cell = BossCell::create("public/onePixels.png", getPrority() - 1);
        if (!cell) {
            continue;
        }
        const int column = static_cast<int>(i) % kBossesPerRow;
        const int line = static_cast<int>(i) / kBossesPerRow;
        cell->setPosition(static_cast<float>(column) * kCellStep + kCellStep / 2,
                          kFirstRowY - static_cast<float>(line) * kRowStep);
        cell->loadData(boss);
        // The tag is the stage id: `refreshCellNode` finds the cell by it and `onEnterBattle`
        // sends it to the server.
        cell->setTag(boss.bossMissionId);
        cell->setScale(kCellScale);
        cell->setTouchRect(kCellTouch);
        cell->setEndCallback({this, &EliteBossLayer::onEnterBattle});
        page->addChild(cell);
    }
    return page;
}

// A payload of another kind counts as no reply: the list is built all the same, `highest` stays
// empty and `openingFor` falls back to the town of the first elite stage.
void EliteBossLayer::openMap(Object* payload) {
    const auto* delivered = dynamic_cast<NotificeObject*>(payload);
    const auto* reply = delivered ? delivered->message<cli_user_get_max_mission_out>() : nullptr;
    createBossList();
    // The tutorial may have asked for its hint before the pages were there to point at.
    if (const TutorialManager* driver = TutorialManager::existingInstance();
        driver && driver->getTutorialStatus() == kTutorialShow && driver->isCurTutorial(kBossStep, 1)) {
        onShowTutorial(kBossStep, 1);
    }
    std::vector<uint32_t> highest;
    if (reply) {
        highest.assign(reply->missions.begin(), reply->missions.end());
    }
    // Follows the order of `m_pages`, because `openingFor` answers with an index into this list.
    std::vector<int> towns;
    for (const auto& [index, page] : m_pages) {
        towns.push_back(page->getTag());
    }
    const Opening opening = openingFor(highest, towns, m_page);
    if (!highest.empty()) {
        m_highestStage = static_cast<int>(highest[0]);
    }
    if (opening.page != m_page) {
        m_page = opening.page;
        if (KvListScrollView* list = m_list.get()) {
            list->setListIndex(m_page, false);
        }
    }
    // Both are limits that `refreshCellNode` holds the entries against, so they are stored before
    // the missions are asked for.
    m_firstTown = opening.town;
    m_nextStage = opening.nextStage;
    updateArrows();
    OnlineManager::sharedManager()->userGetBossMissionInfo(opening.town);
}

// A result of 0 means that there is no page at `m_page`; `askPage` then sends nothing.
int EliteBossLayer::pageTown() const {
    const auto found = m_pages.find(m_page);
    return found == m_pages.end() ? 0 : found->second->getTag();
}

void EliteBossLayer::askPage() {
    if (const int town = pageTown(); town > 0) {
        OnlineManager::sharedManager()->userGetBossMissionInfo(town);
    }
}

void EliteBossLayer::refreshCellNode(Object* payload) {
    const auto* delivered = dynamic_cast<NotificeObject*>(payload);
    const auto* reply = delivered ? delivered->message<cli_user_get_mission_out>() : nullptr;
    if (!reply) {
        return;
    }
    // The sweep list covers the showing page alone, so the stages of the page before it must go
    // first.
    m_sweepList.clear();
    m_sweepState = kNothingToSweep;
    bool someFought = false;
    const auto found = m_pages.find(m_page);
    if (found != m_pages.end()) {
        Node* page = found->second.get();
        const int town = page->getTag();
        if (const CommunitymapConf_t* row = GameData::getCmdMapConf(static_cast<unsigned>(town))) {
            m_title->setString(engine::format("%s精英副本", row->name.c_str()));
            m_title->setColor(kWhiteText);
            m_title->setFontSize(30);
        }
        int highestWon = 0;
        // Pages of towns beyond the one opened first keep every cell locked.
        for (const user_mission_t& entry : reply->missions) {
            if (town > m_firstTown) {
                break;
            }
            const int stage = static_cast<int>(entry.stage_id);
            // Ends the loop instead of skipping the entry, which relies on the server listing the
            // stages in ascending order.
            if (stage > m_nextStage) {
                break;
            }
            // Counted before the cell is looked up, so a won stage without a cell on this page
            // still counts.
            if (entry.stars > 0) {
                highestWon = std::max(highestWon, stage);
            }
            auto* cell = dynamic_cast<BossCell*>(page->getChildByTag(stage));
            if (!cell) {
                continue;
            }
            // Cells start locked, and being named in the reply is what opens them. A stage left
            // out of it stays as it was.
            cell->setLock(false);
            const MissionConf_t* stageConf = stageRow(stage);
            cell->setLblBossLevel(stageConf ? stageConf->enterLevel : 0);
            const int fought = static_cast<int>(entry.fought);
            cell->setHasFighted(fought);
            someFought = someFought || fought == BossCell::kFoughtToday;
            // Set on each refresh, so the glow also leaves a boss that is no longer the next one.
            cell->setGlow(stage == m_nextStage);
            cell->createStar(static_cast<int>(entry.stars), fought == BossCell::kFoughtToday);
            // A sweep needs an earlier win and a boss not yet fought today: 3 stars with a fought
            // value of 0 go in, 0 stars stay out.
            if (fought != BossCell::kFoughtToday && entry.stars > 0) {
                m_sweepList.push_back(stage);
                m_sweepState = kSomethingToSweep;
            }
        }
        // The town may be built without its tracker of the server-opening targets.
        if (auto* judge =
                dynamic_cast<ServerStartJudgeNode*>(GameManager::sharedInstance()->getServerStartJudgeNode())) {
            judge->maxEliteMissionChange(highestWon);
        }
    }
    const int vip = UserData::sharedInstance()->getVipLevel();
    // An empty reply settles both buttons whatever the VIP level. Below `kResetVip` a filled reply
    // leaves `m_resetState` alone, since `onResetState` turns such a player away before reading
    // it.
    if (reply->missions.empty()) {
        m_sweepState = kSweepNoBosses;
        m_resetState = kNoBosses;
        buttonlook::set(*m_reset, false, kRedImage, kGrey);
    } else if (vip >= kResetVip) {
        m_resetState = reply->reset_flag == 1 ? kResetToday : kResettable;
        buttonlook::set(*m_reset, m_resetState != kResetToday, kRedImage, kGrey);
        // A reset that is still available is offered when some boss on the page was fought today;
        // otherwise the state is changed so that `onResetState` can give the reason.
        if (m_resetState == kResettable) {
            if (someFought) {
                buttonlook::set(*m_reset, true, kRedImage, kGrey);
            } else {
                m_resetState = kNoneFought;
                buttonlook::set(*m_reset, false, kRedImage, kGrey);
            }
        }
    }
    // Lit when there is something to sweep and the VIP level allows it; `onBattleSweep` tests the
    // two one by one to give the matching answer.
    buttonlook::set(*m_sweep, m_sweepState == kSomethingToSweep && vip >= kSweepVip, kRedImage, kGrey);
    updateArrows();
}

// The size is cast before 1 is taken off. With no pages `last` is -1 and page 0 shows neither
// arrow, where an unsigned size would wrap to a huge number.
void EliteBossLayer::updateArrows() {
    const int last = static_cast<int>(m_pages.size()) - 1;
    m_left->setVisible(m_page > 0);
    m_right->setVisible(m_page < last);
}

void EliteBossLayer::scrollViewIndex(int page) {
    // Stored first, because both calls below read it.
    m_page = page;
    updateArrows();
    askPage();
}

void EliteBossLayer::onLeftArrClick([[maybe_unused]] Node* sender) {
    if (m_page <= 0) {
        return;
    }
    // Changed before `askPage`, which looks up the town at `m_page`.
    --m_page;
    if (KvListScrollView* list = m_list.get()) {
        list->setListIndex(m_page, true);
    }
    updateArrows();
    askPage();
}

void EliteBossLayer::onRightArrClick([[maybe_unused]] Node* sender) {
    // With no pages the right side is -1, so page 0 also returns here.
    if (m_page >= static_cast<int>(m_pages.size()) - 1) {
        return;
    }
    ++m_page;
    if (KvListScrollView* list = m_list.get()) {
        list->setListIndex(m_page, true);
    }
    updateArrows();
    askPage();
}

// Confirming leads to the VIP screen through `onUpgradeVip`; cancelling has an empty callback.
void EliteBossLayer::showVipBox(const char* text) {
    if (KvMessageBox* box =
            KvMessageBox::create(KvMessageBox::kConfirmOrCancel, "", text, {this, &EliteBossLayer::onUpgradeVip}, {})) {
        box->setOKBtnText("升级VIP");
        box->setCancelBtnText("关闭");
        box->setMsgAlignment(TextAlignment::Center);
        KvTopLayer::getInstance()->addChild(box);
    }
}

void EliteBossLayer::onUpgradeVip([[maybe_unused]] Node* sender) {
    GameManager::sharedInstance()->showLayerWithMenuType(kVipScreen, kSubLayerOnTop);
}

void EliteBossLayer::onResetState([[maybe_unused]] Node* sender) {
    if (UserData::sharedInstance()->getVipLevel() < kResetVip) {
        return showVipBox("VIP5开启重置功能！");
    }
    // `kResettable` has no case of its own: it leaves the switch and reaches the question below,
    // while the listed states end in a tip.
    switch (m_resetState) {
    case kResetToday:
        return KvTopLayer::getInstance()->ShowTip("此页精英副本已重置过一次，明天再来吧！");
    case kNoBosses:
        return KvTopLayer::getInstance()->ShowTip("当前副本没有可重置的精英！");
    case kNoneFought:
        return KvTopLayer::getInstance()->ShowTip("此页无需要重置的精英副本！");
    default:
        break;
    }
    // The price is written out in this text while `onConfirmReset` compares with `kResetGold`, so
    // a change of price touches both.
    if (KvMessageBox* box = KvMessageBox::create(KvMessageBox::kConfirmOrCancel, "", "是否消耗50黄金重置副本?",
                                                 {this, &EliteBossLayer::onConfirmReset}, {})) {
        box->setMsgAlignment(TextAlignment::Center);
        KvTopLayer::getInstance()->addChild(box);
    }
}

void EliteBossLayer::onConfirmReset([[maybe_unused]] Node* sender) {
    // Having exactly `kResetGold` is enough. The gold is not deducted here: the request names the
    // town, and the reset note later brings the page up to date.
    if (UserData::sharedInstance()->getGold() >= kResetGold) {
        OnlineManager::sharedManager()->userResetBossMission(pageTown());
    } else if (GoldGuideMessageBox* box = GoldGuideMessageBox::create("您的黄金不足，无法进行重置，是否充值？")) {
        KvTopLayer::getInstance()->addChild(box);
    }
}

void EliteBossLayer::resetBossMission() {
    // The reply to this request recomputes the cells, the buttons and the sweep list, so nothing
    // is changed by hand here.
    askPage();
}

void EliteBossLayer::onBattleSweep([[maybe_unused]] Node* sender) {
    if (UserData::sharedInstance()->getVipLevel() < kSweepVip) {
        return showVipBox("VIP6开启扫荡功能！");
    }
    if (m_sweepState != kSomethingToSweep) {
        return KvTopLayer::getInstance()->ShowTip("当前副本没有可扫荡的boss！");
    }
    // A second tap while the panel is open does nothing.
    if (dynamic_cast<PnlBossRaidsLayer*>(getChildByTag(kSweepPanelTag))) {
        return;
    }
    auto* town = dynamic_cast<Object*>(GameManager::sharedInstance()->townHub());
    PnlBossRaidsLayer* sweep = PnlBossRaidsLayer::open(town);
    if (!sweep) {
        return;
    }
    // The panel is filled before `addChild`, so it has its data when it joins the scene.
    sweep->setMapID(pageTown());
    sweep->setBagSlotsNeeded(bagSlotsFor(m_sweepList));
    // Passes the address of the member, the same vector that `refreshCellNode` clears and refills.
    sweep->setBossMission(&m_sweepList);
    addChild(sweep, 10, kSweepPanelTag);
}

void EliteBossLayer::onEnterBattle(Node* cell) {
    // The tap completes the tutorial step whatever the state of the cell, since the checks on the
    // cell come later.
    if (const TutorialManager* driver = TutorialManager::existingInstance();
        driver && driver->getTutorialStatus() == kTutorialShow && driver->isCurTutorial(kBossStep, 1)) {
        KvTutorialLayer::getInstance()->removeControlTip();
        TutorialManager::getInstance()->setNextTutorialStatus(kTutorialConfirm);
    }
    auto* boss = dynamic_cast<BossCell*>(cell);
    if (!boss) {
        return;
    }
    // Tested on its own because a cell that was not opened yet still has the fought value 0, which
    // would pass the two checks below.
    if (boss->isLocked()) {
        return KvTopLayer::getInstance()->ShowTip("该精英副本未开启！");
    }
    if (boss->getHasFighted() == BossCell::kFoughtToday) {
        return KvTopLayer::getInstance()->ShowTip("该精英副本已挑战完成，重置后可以进入！");
    }
    if (boss->getHasFighted() == BossCell::kEarlierFirst) {
        return KvTopLayer::getInstance()->ShowTip("请完成前面的精英副本！");
    }
    // Kept for `onBeginFight`, which runs on the battle note and gets no stage with it.
    m_tappedStage = boss->getTag();
    OnlineManager::sharedManager()->userBattleStart(static_cast<uint32_t>(m_tappedStage));
}

void EliteBossLayer::onBeginFight() {
    // The note can arrive without a tap on this screen; 0 means that no cell has been tapped, and
    // the note is then ignored.
    if (m_tappedStage == 0) {
        return;
    }
    GameManager* flow = GameManager::sharedInstance();
    // Comes before `getBattleLayer`, since the terms and the battle type must go to the layer that
    // is entered here.
    flow->enterBattleLayer(static_cast<unsigned short>(m_tappedStage));
    if (auto* battle = dynamic_cast<BattleLayer*>(flow->getBattleLayer())) {
        const UserDataEx::BattleTerms& terms = UserDataEx::shareInstance()->battleTerms;
        battle->setConfig(terms.valueA, terms.valueB, &terms.dropQuotas, &terms.secondDrops);
        battle->setBattleType(kBattleEliteBoss);
    }
}

void EliteBossLayer::onClose([[maybe_unused]] Node* sender) {
    // When this drops the last owner, the destructor runs and gives the tutorial delegate back.
    removeFromParent();
}
