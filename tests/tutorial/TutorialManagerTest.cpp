#include "Controlls/TouchLayer.h"
#include "Engine/Controls/Button.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Core/Values.h"
#include "Engine/Scene/Scale9Sprite.h"
#include "Notifications.h"
#include "Tutorial/KvTutorialLayer.h"
#include "tests/engine/Stage.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/Screen.h"
#include "tests/tutorial/TutorialFixtures.h"

#include <gmock/gmock.h>

#include <set>
#include <span>

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

/// Enough frames at 60 a second for two ticks of the driver at 30 a second.
constexpr int kTwoTicks = 4;

/// The town's map beneath everything: it counts the touches that reach it.
struct TownMap : TouchLayer {
    int touches = 0;
    bool init() {
        TouchLayer::init();
        setPrority(0);
        return true;
    }
    bool ccTouchBegan(Touch* touch) override {
        ++touches;
        return TouchLayer::ccTouchBegan(touch);
    }
};

class Tutorial : public testing::Test {
protected:
    Tutorial() {
        m_stage.scene->addChild(m_town);
        GameManager::sharedInstance()->setCommunityLayer(m_town.get());
    }
    ~Tutorial() override { KvTutorialLayer::getInstance()->removeFromParentAndCleanup(false); }

    static TutorialManager* driver() { return TutorialManager::getInstance(); }
    static std::pair<int, int> position() { return {driver()->getCurStep(), driver()->getCurSubStep()}; }

    Stage m_stage;
    TutorialWorld m_world;
    TutorialJournal m_journal;
    Retained<TutorialTownStandIn> m_town = make<TutorialTownStandIn>(&m_journal);
};

// The town's step lifts its button above the mask; the touch on it confirms the step. The hero panel then takes
// part, confirms one operation and is closed, which skips the rest of its step. A restart resumes where the role
// stood when the step was last saved.
TEST_F(Tutorial, LeadsThroughLiftConfirmSkipAndARestartThatResumesAtTheSavedStep) {
    m_world.useSteps(stepRow(1, 1, 1, 1, 1010, 0, 1) + stepRow(2, 2, 0, 0, 1004, 0, 2) +
                     stepRow(3, 2, 5, 0, 1008, 0, 1));
    TutorialWorld::setLevel(1);
    TutorialWorld::setTask(1);
    ASSERT_EQ(UserData::sharedInstance()->getLV(), 1);

    KvTutorialLayer* overlay = KvTutorialLayer::getInstance();
    m_stage.scene->addChild(overlay, GameManager::kTutorialOverlayZOrder);
    TownMap* map = engine::create<TownMap>();
    m_town->addChild(map);
    Button* button = Button::create("任务", "Arial", 20);
    button->setPreferredSize({100, 50});
    button->setPosition(300, 200);
    m_town->addChild(button);
    struct Confirm : Object {
        void tapped() {
            KvTutorialLayer::getInstance()->removeControlTip();
            TutorialManager::getInstance()->setNextTutorialStatus(kTutorialConfirm);
        }
    };
    const Retained<Confirm> confirm = make<Confirm>();
    button->addTargetWithActionForControlEvents({confirm.get(), &Confirm::tapped}, Button::TouchUpInside);
    m_town->onShow = [overlay, button](int, int) { overlay->addControlTip(button, "点击任务", true, 0, 0, false); };

    driver()->start();
    driver()->setDelegate(m_town.get());
    EXPECT_EQ(position(), std::make_pair(1, 1));
    Stage::frames(kTwoTicks);
    // Step 1 waits for its task to be finished.
    EXPECT_THAT(m_journal, Contains("check 1 1"));
    EXPECT_THAT(m_journal, Not(Contains("show 1 1")));

    postNotification(note::POST_TASK_DATA_TUTORIAL, String::create("1"));
    Stage::frames(kTwoTicks);
    ASSERT_THAT(m_journal, Contains("show 1 1"));
    EXPECT_TRUE(overlay->isLifted());
    EXPECT_EQ(button->getParent(), overlay);

    screen::tap({700, 500});
    EXPECT_EQ(map->touches, 0);
    EXPECT_EQ(position(), std::make_pair(1, 1));
    screen::tap({300, 200});
    Stage::frames(kTwoTicks);
    EXPECT_THAT(m_journal, Contains("confirm 1 1"));
    EXPECT_EQ(button->getParent(), m_town.get());
    EXPECT_EQ(position(), std::make_pair(2, 0));
    EXPECT_EQ(TutorialWorld::saved(), std::make_pair(2, 0));
    screen::tap({700, 500});
    EXPECT_EQ(map->touches, 1);

    m_journal.clear();
    {
        JournalScreen panel(TutorialUIDelegate::kUiRole, &m_journal);
        driver()->setDelegate(&panel);
        Stage::frames(kTwoTicks);
        driver()->setNextTutorialStatus(kTutorialConfirm);
        Stage::frames(2 * kTwoTicks);
        EXPECT_THAT(m_journal, testing::IsSupersetOf({"check 2 0", "show 2 0", "confirm 2 0", "show 2 1"}));
        EXPECT_TRUE(driver()->isCurTutorial(2, 1));

        EXPECT_TRUE(driver()->trySkipStep(2));
        EXPECT_EQ(position(), std::make_pair(2, 2));
        EXPECT_EQ(driver()->getDelegate(), m_town.get());
    }
    // Sub-steps inside a step are never saved.
    EXPECT_EQ(TutorialWorld::saved(), std::make_pair(2, 0));

    TutorialManager::purgeInstance();
    driver()->start();
    EXPECT_FALSE(driver()->isStopped());
    EXPECT_EQ(position(), std::make_pair(2, 0));
}

struct Resume {
    const char* what;
    std::pair<int, int> saved;
    int level;
    int task;
    int step;
    bool stopped;
};

// Steps: 1 from level 1 and task 1; 2 from level 5 and task 3 with two operations; 3 from level 10 and task 6,
// depending on 2; 4 from level 15 and task 9 with one operation.
TEST_F(Tutorial, ResumesWhereTheSavedStepTheLevelAndTheTasksSay) {
    const std::string steps = stepRow(1, 2, 1, 1, 1010, 0, 1) + stepRow(2, 2, 5, 3, 1004, 0, 2) +
                              stepRow(3, 2, 10, 6, 1008, 2, 1) + stepRow(4, 2, 15, 9, 1002, 0, 1);
    const Resume cases[] = {
        {"a new role", {0, 0}, 1, 1, 1, false},
        {"a level between two steps", {0, 0}, 3, -1, 2, false},
        {"a task between two steps", {0, 0}, 20, 8, 4, false},
        {"a step found that depends on another", {0, 0}, 7, -1, 2, false},
        {"a level on a step's own", {0, 0}, 5, -1, 0, true},
        {"a saved step that depends on another", {3, 0}, 20, 9, 4, false},
        {"a saved step part done", {2, 1}, 20, 9, 2, false},
        {"a saved step done", {2, 2}, 20, 9, 3, false},
        {"a saved step past the table", {5, 0}, 20, 9, 5, true},
        {"a broken saved step", {-1, 0}, 20, 9, -1, true},
    };
    for (const Resume& resume : cases) {
        SCOPED_TRACE(resume.what);
        m_world.useSteps(steps);
        TutorialWorld::save(resume.saved.first, resume.saved.second);
        TutorialWorld::setLevel(resume.level);
        TutorialWorld::setTask(resume.task);
        TutorialManager::purgeInstance();
        driver()->start();
        Stage::frames(kTwoTicks);
        EXPECT_EQ(driver()->isStopped(), resume.stopped);
        if (!resume.stopped || resume.step > 0) {
            EXPECT_EQ(driver()->getCurStep(), resume.step);
        }
    }
}

// A step of one pointer, saved as it began and not yet done, is shown again when the town is built anew (after a
// battle, say), not passed by.
TEST_F(Tutorial, AOnePointerStepSavedAsItBeganResumesThere) {
    m_world.useSteps(stepRow(1, 1, 0, 0, 1010, 0, 1) + stepRow(2, 1, 0, 0, 1004, 1, 2));
    TutorialWorld::save(1, 1);
    TutorialWorld::setLevel(7);
    driver()->start();
    EXPECT_EQ(position(), std::make_pair(1, 1));
    driver()->setDelegate(m_town.get());
    Stage::frames(kTwoTicks);
    EXPECT_THAT(m_journal, Contains("show 1 1"));
}

TEST_F(Tutorial, TheLastStepDoneEndsTheTutorialForGood) {
    m_world.useSteps(stepRow(1, 2, 1, 1, 1010, 0, 1) + stepRow(2, 2, 5, 3, 1004, 0, 1));
    TutorialWorld::save(2, 1);
    driver()->start();
    EXPECT_TRUE(driver()->isStopped());
    EXPECT_EQ(TutorialWorld::saved(), std::make_pair(3, 0));

    TutorialManager::purgeInstance();
    TutorialWorld::setLevel(1);
    TutorialWorld::setTask(1);
    driver()->start();
    EXPECT_TRUE(driver()->isStopped());
}

TEST_F(Tutorial, APanelThatRegistersWhileAShowWaitsGetsItAndGivesTheTownItsStatusesBack) {
    m_world.useSteps(stepRow(1, 2, 0, 0, 1004, 0, 1) + stepRow(2, 2, 0, 0, 1008, 0, 1));
    TutorialWorld::save(1, 0);
    driver()->start();
    driver()->setDelegate(m_town.get());
    Stage::frames(kTwoTicks);
    driver()->setNextTutorialStatus(kTutorialShow);
    const Tutorial_status before = driver()->getTutorialStatus();
    {
        JournalScreen panel(TutorialUIDelegate::kUiRole, &m_journal);
        driver()->setDelegate(&panel);
        m_journal.clear();
        Stage::frames(2);
        EXPECT_THAT(m_journal, ElementsAre("show 1 0"));

        m_town->uiId = 0;
        driver()->setDelegate(nullptr);
        EXPECT_EQ(driver()->getDelegate(), m_town.get());
        EXPECT_EQ(driver()->getTutorialStatus(), before);
        EXPECT_EQ(driver()->getNextTutorialStatus(), kTutorialShow);
        EXPECT_EQ(m_town->uiId, TutorialUIDelegate::kUiTown);

        driver()->setDelegate(&panel);
        EXPECT_FALSE(driver()->trySkipStep(2));
        EXPECT_EQ(driver()->getCurSubStep(), 0);
        EXPECT_EQ(driver()->getDelegate(), m_town.get());
    }
}

// The town shows its step and a panel comes over it, where the step is done: the town must check the next step
// when the panel goes, not wait on the statuses of the step that is gone.
TEST_F(Tutorial, APanelThatLetsGoAfterTheStepMovedOnLeavesTheTownCheckingTheNextStep) {
    m_world.useSteps(stepRow(1, 3, 0, 0, 1010, 0, 0) + stepRow(2, 2, 0, 0, 1010, 0, 1));
    TutorialWorld::save(1, 0);
    driver()->start();
    driver()->setDelegate(m_town.get());
    Stage::frames(kTwoTicks);
    ASSERT_THAT(m_journal, Contains("show 1 0"));
    {
        JournalScreen panel(TutorialUIDelegate::kUiRole, &m_journal);
        driver()->setDelegate(&panel);
        driver()->setNextTutorialStatus(kTutorialConfirm);
        Stage::frames(kTwoTicks);
        EXPECT_EQ(position(), std::make_pair(2, 0));
        m_journal.clear();
        driver()->setDelegate(nullptr);
    }
    Stage::frames(kTwoTicks);
    EXPECT_THAT(m_journal, Contains("show 2 0"));
}

// The activity chooser never takes the tutorial; a touch on it confirms the town's step while the town is in front.
TEST_F(Tutorial, AStepConfirmedFromALayerThatNeverTookTheTutorialLeavesTheTownCheckingTheNextSteps) {
    m_world.useSteps(stepRow(1, 2, 0, 0, 1010, 0, 1) + stepRow(2, 2, 0, 0, 1010, 0, 1));
    TutorialWorld::save(1, 0);
    driver()->start();
    driver()->setDelegate(m_town.get());
    Stage::frames(kTwoTicks);
    ASSERT_THAT(m_journal, Contains("show 1 0"));

    EXPECT_FALSE(driver()->trySkipStep(7));
    EXPECT_EQ(driver()->getDelegate(), m_town.get());
    EXPECT_TRUE(driver()->trySkipStep(1));
    EXPECT_EQ(driver()->getDelegate(), m_town.get());
    m_journal.clear();
    driver()->setNextTutorialStatus(kTutorialConfirm);
    Stage::frames(2 * kTwoTicks);
    EXPECT_EQ(position().first, 2);
    EXPECT_THAT(m_journal, Contains("show 2 0"));
}

TEST_F(Tutorial, AScreenOfALaterStepSkipsDependentStepsAndOutgrownOnes) {
    // Step 1 belongs to another screen but depends on nothing, so it waits; step 2 depends on 1 and is skipped by
    // a screen that is not its own; step 3 is the panel's own but for a lower level.
    m_world.useSteps(stepRow(1, 2, 0, 0, 1008, 0, 1) + stepRow(2, 2, 0, 0, 1002, 1, 1) +
                     stepRow(3, 2, 2, 0, 1004, 0, 1) + stepRow(4, 2, 0, 0, 1004, 0, 1));
    TutorialWorld::setLevel(9);
    TutorialWorld::save(1, 0);
    driver()->start();
    JournalScreen panel(TutorialUIDelegate::kUiRole, &m_journal);
    driver()->setDelegate(&panel);
    Stage::frames(kTwoTicks);
    EXPECT_EQ(driver()->getCurStep(), 1);

    driver()->setCurStep(2);
    Stage::frames(3 * kTwoTicks);
    EXPECT_EQ(driver()->getCurStep(), 4);
    EXPECT_THAT(m_journal, Contains("show 4 0"));
}

TEST_F(Tutorial, MissingRowsTablesAndTownsEndOrWaitWithoutHarm) {
    GameManager::sharedInstance()->setCommunityLayer(nullptr);
    m_world.useSteps(stepRow(1, 2, 0, 0, 1004, 0, 1) + stepRow(3, 2, 0, 0, 1004, 0, 1));
    TutorialWorld::save(1, 0);
    driver()->start();
    JournalScreen panel(TutorialUIDelegate::kUiRole, &m_journal);
    driver()->setDelegate(&panel);
    Stage::frames(kTwoTicks);
    // Without a town nothing is checked.
    EXPECT_TRUE(m_journal.empty());
    // A step without a row is confirmed past.
    driver()->setCurStep(2);
    driver()->setNextTutorialStatus(kTutorialConfirm);
    Stage::frames(kTwoTicks);
    EXPECT_EQ(driver()->getCurStep(), 3);
    driver()->setDelegate(nullptr);
    EXPECT_EQ(driver()->getDelegate(), nullptr);

    TutorialManager::purgeInstance();
    GameData::pTutorialConfig = nullptr;
    TutorialWorld::save(0, 0);
    TutorialWorld::setLevel(4);
    driver()->start();
    Stage::frames(kTwoTicks);
    EXPECT_TRUE(driver()->isStopped());
}

TEST_F(Tutorial, AScreenDestroyedWhileInFrontIsNeverCalledAgain) {
    m_world.useSteps(stepRow(1, 2, 0, 0, 1004, 0, 1));
    TutorialWorld::save(1, 0);
    driver()->start();
    {
        JournalScreen panel(TutorialUIDelegate::kUiRole, &m_journal);
        driver()->setDelegate(&panel);
    }
    EXPECT_EQ(driver()->getDelegate(), nullptr);
    Stage::frames(kTwoTicks);
}

} // namespace

namespace {

// A step whose screen id no screen carries would wait for ever.
TEST(ShippedTutorial, EveryStepBelongsToAScreenThatTakesPart) {
    engine::FileUtils::sharedInstance()->setAssetRoot(folders::assets());
    GameData::loadAllConf();
    const std::set<int> screens = {
        TutorialUIDelegate::kUiEquipmentForge, TutorialUIDelegate::kUiNerve,      TutorialUIDelegate::kUiInForce,
        TutorialUIDelegate::kUiRole,           TutorialUIDelegate::kUiPotLottery, TutorialUIDelegate::kUiSkill,
        TutorialUIDelegate::kUiTown,           TutorialUIDelegate::kUiMoneyTree,  TutorialUIDelegate::kUiVillage,
        TutorialUIDelegate::kUiFarm,           TutorialUIDelegate::kUiBonus,      TutorialUIDelegate::kUiPartners,
        TutorialUIDelegate::kUiEliteBoss};
    ASSERT_NE(GameData::pTutorialConfig, nullptr);
    ASSERT_FALSE(GameData::pTutorialConfig->steps().empty());
    for (const auto& [step, row] : GameData::pTutorialConfig->steps()) {
        EXPECT_TRUE(screens.contains(row.ui_id)) << "step " << step << " ui " << row.ui_id;
    }
}

// The driver counts the rows and walks steps 1 to that count, so a gap would end the tutorial early.
TEST(ShippedTutorial, NumbersItsStepsFromOneWithoutAGap) {
    engine::FileUtils::sharedInstance()->setAssetRoot(folders::assets());
    GameData::loadAllConf();
    ASSERT_NE(GameData::pTutorialConfig, nullptr);
    int expected = 1;
    for (const auto& [step, row] : GameData::pTutorialConfig->steps()) {
        EXPECT_EQ(step, expected);
        expected = step + 1;
    }
    EXPECT_EQ(expected - 1, 52) << "the last step that a screen confirms is 52";
}

// What the screens ask of the steps they show: a step done on a panel is of type 1 on the panel's id, with one
// pointer text for each sub-step the panel points at, and depends on the town step that opens the panel; a town
// step confirmed by opening a screen is a feature guide with the pointer at the button (two for the activity
// chooser, whose icon comes second).
TEST(ShippedTutorial, GivesEachScreenTheStepsItShows) {
    engine::FileUtils::sharedInstance()->setAssetRoot(folders::assets());
    GameData::loadAllConf();
    struct Shown {
        int step;
        int type;
        int ui;
        size_t pointers;
    };
    constexpr int kTown = TutorialUIDelegate::kUiTown;
    const Shown panels[] = {
        {4, 1, TutorialUIDelegate::kUiSkill, 3},           {7, 1, TutorialUIDelegate::kUiEquipmentForge, 2},
        {11, 1, TutorialUIDelegate::kUiEquipmentForge, 2}, {16, 1, TutorialUIDelegate::kUiEquipmentForge, 2},
        {18, 1, TutorialUIDelegate::kUiPartners, 6},       {20, 1, TutorialUIDelegate::kUiRole, 4},
        {22, 1, TutorialUIDelegate::kUiSkill, 2},          {25, 1, TutorialUIDelegate::kUiPartners, 4},
        {27, 1, TutorialUIDelegate::kUiEquipmentForge, 4}, {29, 1, TutorialUIDelegate::kUiInForce, 2},
        {31, 1, TutorialUIDelegate::kUiNerve, 2},          {34, 1, TutorialUIDelegate::kUiEliteBoss, 1},
        {37, 1, TutorialUIDelegate::kUiPotLottery, 3},     {40, 1, TutorialUIDelegate::kUiNerve, 2},
        {42, 1, TutorialUIDelegate::kUiInForce, 2},        {46, 1, TutorialUIDelegate::kUiPartners, 4},
        {48, 1, TutorialUIDelegate::kUiMoneyTree, 2},      {50, 1, TutorialUIDelegate::kUiEquipmentForge, 2},
        {52, 1, TutorialUIDelegate::kUiMoneyTree, 2},
    };
    const Shown town[] = {
        {1, 1, kTown, 0},  {2, 3, kTown, 0},  {3, 2, kTown, 1},  {6, 2, kTown, 1},  {9, 3, kTown, 0},
        {10, 2, kTown, 1}, {12, 3, kTown, 0}, {15, 2, kTown, 1}, {17, 2, kTown, 1}, {19, 1, kTown, 1},
        {21, 2, kTown, 1}, {23, 2, kTown, 1}, {24, 2, kTown, 1}, {26, 2, kTown, 1}, {28, 2, kTown, 1},
        {30, 2, kTown, 1}, {32, 2, kTown, 2}, {33, 2, kTown, 1}, {35, 2, kTown, 1}, {36, 2, kTown, 2},
        {38, 2, kTown, 1}, {39, 2, kTown, 1}, {41, 2, kTown, 1}, {43, 2, kTown, 2}, {45, 2, kTown, 1},
        {47, 2, kTown, 1}, {49, 2, kTown, 1}, {51, 2, kTown, 1},
    };
    for (const bool onPanel : {true, false}) {
        for (const Shown& shown : onPanel ? std::span<const Shown>(panels) : std::span<const Shown>(town)) {
            SCOPED_TRACE(shown.step);
            const TutorialConfig_t* row = GameData::getTutorialConfByStep(shown.step);
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->type, shown.type);
            EXPECT_EQ(row->ui_id, shown.ui);
            ASSERT_EQ(row->operations.size(), shown.pointers);
            for (const OperateConfig_t& pointer : row->operations) {
                EXPECT_FALSE(pointer.describe.empty());
            }
            if (onPanel) {
                EXPECT_EQ(row->depend, shown.step - 1);
            } else {
                EXPECT_FALSE(row->play_describe.empty());
            }
        }
    }
}

// A town step is held back until the hero reaches its level and passed by once he is beyond it, so a later step
// that asked for a lower level than an earlier one could never be shown.
TEST(ShippedTutorial, AsksNoLowerLevelOfALaterTownStep) {
    engine::FileUtils::sharedInstance()->setAssetRoot(folders::assets());
    GameData::loadAllConf();
    int level = 0;
    for (const auto& [step, row] : GameData::pTutorialConfig->steps()) {
        if (row.ui_id == TutorialUIDelegate::kUiTown && row.need_level != 0) {
            EXPECT_GE(row.need_level, level) << "step " << step;
            level = row.need_level;
        }
    }
}

} // namespace
