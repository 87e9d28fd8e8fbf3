#pragma once

#include "Config/GameData.h"
#include "Config/TutorialConfig.h"
#include "Engine/Core/FileUtils.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Services/UserDefault.h"
#include "GameManager.h"
#include "Player/HeroData.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"
#include "TownHub.h"
#include "Tutorial/TutorialManager.h"
#include "Tutorial/TutorialTown.h"
#include "tests/support/Folders.h"

#include <string>
#include <utility>
#include <vector>

/// What a screen was asked by the tutorial driver, in order: "check 2 0", "show 2 1", "confirm 2 1".
using TutorialJournal = std::vector<std::string>;

/// A screen that takes part in the tutorial and notes what it is asked; it keeps the default check.
class JournalScreen : public engine::Layer, public TutorialUIDelegate {
public:
    // The journal is borrowed, not owned, and must outlive the screen. Several screens may share
    // one, which keeps their calls in a single order.
    JournalScreen(int32_t id, TutorialJournal* journal) : m_journal(journal) { uiId = id; }

    void onCheckTutorial(int step, int subStep) override {
        // Written before the default check runs, so that a show or confirm which that check sets
        // off appears after it in the journal.
        note("check", step, subStep);
        TutorialUIDelegate::onCheckTutorial(step, subStep);
    }
    void onShowTutorial(int step, int subStep) override {
        note("show", step, subStep);
        if (onShow) {
            onShow(step, subStep);
        }
    }
    void onConfirmTutorial(int step, int subStep) override { note("confirm", step, subStep); }

    // Optional reaction of a test to a show, run after the call is noted; left empty, it is
    // skipped.
    std::function<void(int, int)> onShow;

private:
    void note(const char* what, int step, int subStep) {
        m_journal->push_back(std::string(what) + " " + std::to_string(step) + " " + std::to_string(subStep));
    }

    TutorialJournal* m_journal;
};

/// A town hub with what the tutorial needs of it: its own tutorial screen, the parking slots and a hero.
class TutorialTownStandIn : public JournalScreen, public TownHub, public TutorialTown {
public:
    explicit TutorialTownStandIn(TutorialJournal* journal) : JournalScreen(TutorialUIDelegate::kUiTown, journal) {}

    engine::Node* showSubLayerByTag(unsigned, ShowSubLayerType) override { return nullptr; }
    engine::Node* getMenuNode() override { return this; }
    engine::Node* getTaskTips() override { return nullptr; }
    void findRoad() override {}
    void standHero() override {}
    engine::Node* makeMovie(int, int) override { return nullptr; }
    void setPanelAfterBattle(int) override {}

    // The town is its own tutorial screen, so requests to it land in the same journal.
    TutorialUIDelegate* tutorialDelegate() override { return this; }
    int32_t parkedTutorialStatus() const override { return parked.first; }
    void parkTutorialStatus(int32_t status) override { parked.first = status; }
    int32_t parkedNextTutorialStatus() const override { return parked.second; }
    void parkNextTutorialStatus(int32_t status) override { parked.second = status; }
    engine::Node* townHero() override { return hero; }

    // The current status comes first and the next status second, as the four parking methods above
    // read and write them.
    std::pair<int32_t, int32_t> parked{0, 0};
    engine::Node* hero = nullptr;
};

/// The game's tables with a tutorial table of the test's own, a role of its own and a store in a fresh folder.
class TutorialWorld {
public:
    static constexpr uint32_t kRole = 4242;

    TutorialWorld() {
        engine::FileUtils::sharedInstance()->setAssetRoot(folders::assets());
        GameData::loadAllConf();
        // Read only after loadAllConf, so that the pointer kept is the one valid for the test.
        m_shipped = GameData::pTutorialConfig;
        engine::UserDefault::sharedInstance()->open(m_folder.path() + "/defaults.sqlite");
        UserData::sharedInstance()->roleId = kRole;
    }
    ~TutorialWorld() {
        // The manager goes first, while the test's table and store are still in place. The global
        // table pointer is restored here because m_table is freed right after this body.
        TutorialManager::purgeInstance();
        GameManager::sharedInstance()->setCommunityLayer(nullptr);
        GameData::pTutorialConfig = m_shipped;
        engine::UserDefault::sharedInstance()->open("");
    }

    /// Replaces the tutorial table by these rows.
    void useSteps(const std::string& rows) {
        engine::FileUtils* files = engine::FileUtils::sharedInstance();
        m_folder.write("config/tutorial.xml", "<TUTORIAL_CONFIG>" + rows + "</TUTORIAL_CONFIG>");
        files->setAssetRoot(m_folder.path());
        // A second call frees the table of the first, so a test must not keep pointers into it.
        // The asset root is switched only around the load.
        m_table = std::make_unique<TutorialConfig>();
        m_table->loadFromFile("config/tutorial.xml");
        files->setAssetRoot(folders::assets());
        GameData::pTutorialConfig = m_table.get();
    }

    // Finds the level by trial: experience rises by 1 up to 1000 and then by one percent, as from
    // 1000 to 1010 or from 5000 to 5050, until the hero reports the wanted level. If none matches,
    // he keeps the last amount tried.
    static void setLevel(int level) {
        HeroData* hero = UserData::sharedInstance()->getHero();
        for (uint64_t exp = 0; exp < 100000000; exp += exp < 1000 ? 1 : exp / 100) {
            hero->setExp(exp);
            if (hero->getLV() == level) {
                return;
            }
        }
    }
    static void setTask(int task) { UserDataEx::shareInstance()->setCurTask(task); }
    static void save(int step, int subStep) {
        engine::UserDefault::sharedInstance()->setIntegerForKey(TutorialManager::progressKey("step"), step);
        engine::UserDefault::sharedInstance()->setIntegerForKey(TutorialManager::progressKey("sub_step"), subStep);
    }
    // A value of -99 means that the key was never saved, which tells it apart from a stored 0.
    static std::pair<int, int> saved() {
        engine::UserDefault* store = engine::UserDefault::sharedInstance();
        return {store->getIntegerForKey(TutorialManager::progressKey("step"), -99),
                store->getIntegerForKey(TutorialManager::progressKey("sub_step"), -99)};
    }

    const TempFolder& folder() const { return m_folder; }

private:
    TempFolder m_folder;
    std::unique_ptr<TutorialConfig> m_table;
    TutorialConfig* m_shipped = nullptr;
};

/// A tutorial row: step, type, need_level, task_id, ui_id, depend and the number of operations.
inline std::string stepRow(int step, int type, int level, int task, int ui, int depend, int operations) {
    std::string row = "<tutorial step=\"" + std::to_string(step) + "\" type=\"" + std::to_string(type) +
                      "\" need_level=\"" + std::to_string(level) + "\" task_id=\"" + std::to_string(task) +
                      "\" ui_id=\"" + std::to_string(ui) + "\" func_id=\"0\" action=\"0\" next_step=\"0\" depend=\"" +
                      std::to_string(depend) + "\" play_describe=\"\">";
    // Operations are numbered from 1: a count of 2 writes sub steps 1 and 2, and a count of 0
    // leaves the row without any.
    for (int i = 1; i <= operations; ++i) {
        row += "<operate sub_step=\"" + std::to_string(i) + "\" count=\"1\" force=\"1\" func_id=\"0\" describe=\"\"/>";
    }
    return row + "</tutorial>";
}
