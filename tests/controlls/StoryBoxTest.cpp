/*
 * Drives the dialogue box with touches and checks the lines shown, the calls to its listener and
 * the request sent when talking finishes a task. The fixture loads a small task table from a
 * temporary file and swaps it into the global game data, while a command log stands in for the
 * network. Tests hold the box by a weak reference, because it goes away on its last touch.
 * Tear-down takes the log and the table out of the globals again before the fixture's members are
 * destroyed.
 */
#include "Config/GameData.h"
#include "Config/TaskConfig.h"
#include "Controlls/MovieClip.h"
#include "Controlls/MovieOver.h"
#include "Engine/Scene/LabelTTF.h"
#include "Network/OnlineManager.h"
#include "Network/OnlineTransport.h"
#include "Network/Protocol/Commands.h"
#include "Player/UserData.h"
#include "tests/controlls/Touches.h"
#include "tests/support/CommandLine.h"
#include "tests/support/Folders.h"

#include <memory>

using namespace engine;

namespace {

// Keeps the flags in call order. A full run gives false when the box opens and true when it
// closes.
class Listener : public MovieOver {
public:
    void onMovieOver(bool finished) override { calls.push_back(finished); }
    std::vector<bool> calls;
};

// These four numbers are the task IDs in the table that the fixture writes; change them together.
constexpr int kTwoSplitAtZero = 10;
constexpr int kFinishedByTalk = 11;
constexpr int kSilent = 12;
constexpr int kNameMarkerInName = 13;

class StoryBox : public OnStage {
protected:
    void SetUp() override {
        OnStage::SetUp();
        // Task 10 splits after its first line, as overIndex is 0. Task 11 has the finishType that
        // reports the dialogue, 12 has no stage at all, and 13 holds the name marker twice in one
        // line.
        m_folder.write("config/tasks.xml", R"(<TASK_CONFIG>
  <Task ID="10" name="a" tips="t" desc="d" finishType="1" needID="101"><Stage npcID="101" overIndex="0">
    <Talk talkRoleID="101" msg="第一句"/><Talk talkRoleID="0" msg="第二句"/></Stage></Task>
  <Task ID="11" name="b" tips="t" desc="d" finishType="4" needID="101"><Stage npcID="101" overIndex="1">
    <Talk talkRoleID="0" msg="好的【】"/></Stage></Task>
  <Task ID="12" name="c" tips="t" desc="d" finishType="1" needID="101"/>
  <Task ID="13" name="d" tips="t" desc="d" finishType="1" needID="101"><Stage npcID="101" overIndex="1">
    <Talk talkRoleID="0" msg="【】与【】"/></Stage></Task>
</TASK_CONFIG>)");
        FileUtils::sharedInstance()->setAssetRoot(m_folder.path());
        m_tasks = std::make_unique<TaskConfig>();
        ASSERT_TRUE(m_tasks->loadFromFile("config/tasks.xml"));
        // The root pointed at the temporary folder just for the load; from here on the box finds
        // its files in the real assets.
        FileUtils::sharedInstance()->setAssetRoot(folders::assets());
        // The global is a plain pointer and m_tasks frees its table with the fixture, so the
        // former pointer is kept here and put back in tear-down.
        m_shipped = GameData::pTaskConfig;
        GameData::pTaskConfig = m_tasks.get();
        OnlineManager::sharedManager()->setTransport(&m_log);
        UserData::sharedInstance()->setRoleName("风清扬子");
    }
    void TearDown() override {
        // The manager outlives the fixture and would otherwise keep a pointer to the destroyed
        // log.
        OnlineManager::sharedManager()->setTransport(nullptr);
        GameData::pTaskConfig = m_shipped;
        OnStage::TearDown();
    }

    MovieClip* open(int task, kClipState state) {
        MovieClip* clip = MovieClip::create(task, state, &listener);
        scene->addChild(clip);
        // One frame on stage lets the box open, so the listener's first call has arrived when this
        // returns.
        frames(1);
        return clip;
    }
    /// Touches the box and says whether it is still open.
    bool touch(const Weak<MovieClip>& clip) {
        finger.tap({480, 320});
        // A closed box may still exist for a moment without a parent, so both are looked at.
        return clip.get() != nullptr && clip->getParent() != nullptr;
    }
    size_t setTaskRequests() const { return static_cast<size_t>(std::ranges::count(m_log.commands, cmd::SET_TASK)); }

    Listener listener;

private:
    TempFolder m_folder;
    std::unique_ptr<TaskConfig> m_tasks;
    TaskConfig* m_shipped = nullptr;
    CommandLine m_log;
};

} // namespace

TEST_F(StoryBox, EachLineTakesOneTouchToCompleteAndOneToGoOn) {
    Weak<MovieClip> clip = open(kTwoSplitAtZero, kClipAll);
    EXPECT_EQ(listener.calls, std::vector<bool>{false});
    EXPECT_EQ(clip->getTextLabel()->getString(), "第一句");
    EXPECT_TRUE(touch(clip)) << "completes the first line";
    EXPECT_NE(clip->getChildByTag(MovieClip::kMarkTag), nullptr) << "a line remains";
    EXPECT_TRUE(touch(clip));
    EXPECT_EQ(clip->getTextLabel()->getString(), "第二句");
    EXPECT_TRUE(touch(clip)) << "completes the last line";
    EXPECT_FALSE(touch(clip)) << "the fourth touch closes the box";
    EXPECT_EQ(listener.calls, (std::vector<bool>{false, true}));
    EXPECT_EQ(setTaskRequests(), 0u) << "only tasks finished by talking report the dialogue";
}

TEST_F(StoryBox, TheLinesBeforeASplitAtZeroCloseOnTheSecondTouch) {
    Weak<MovieClip> clip = open(kTwoSplitAtZero, kClipBeforeSplit);
    EXPECT_EQ(clip->getLastIndex(), -1);
    EXPECT_EQ(clip->getTextLabel()->getString(), "第一句");
    EXPECT_TRUE(touch(clip));
    // The table has a second line for this task, but it lies behind the split, so two touches are
    // enough.
    EXPECT_FALSE(touch(clip));
}

TEST_F(StoryBox, ATaskWithoutLinesClosesOnTheFirstTouch) {
    Weak<MovieClip> clip = open(kSilent, kClipAll);
    // With no line to complete, the first touch already closes the box, and the listener still
    // gets both calls.
    EXPECT_FALSE(touch(clip));
    EXPECT_EQ(listener.calls, (std::vector<bool>{false, true}));
}

TEST_F(StoryBox, TheRoleNameTakesTheMarkersPlaceButNotItsCount) {
    Weak<MovieClip> clip = open(kFinishedByTalk, kClipAll);
    EXPECT_EQ(clip->getTextLabel()->getString(), "好的风清扬子");
    // Counting the inserted name instead of the brackets would give 2 + 4 = 6.
    EXPECT_EQ(clip->getContentLength(), 4) << "two characters and the two brackets";
    // Lengths count characters and not bytes: this one character takes three bytes in UTF-8.
    EXPECT_EQ(clip->getContentByLength(1), "好");
    EXPECT_TRUE(touch(clip));
    EXPECT_FALSE(touch(clip));
    EXPECT_EQ(setTaskRequests(), 1u) << "the dialogue finishes the task";
}

TEST_F(StoryBox, ANameHoldingTheMarkerIsPutInOnceForEachMarker) {
    UserData::sharedInstance()->setRoleName("【】");
    Weak<MovieClip> clip = open(kNameMarkerInName, kClipAll);
    EXPECT_EQ(clip->getTextLabel()->getString(), "【】与【】");
    // The search goes on behind the inserted text. Starting again inside it would find the marker
    // for ever when the name itself contains one. An empty pattern leaves the text as it is.
    EXPECT_EQ(MovieClip::replace_all("a-b-", "-", "--"), "a--b--");
    EXPECT_EQ(MovieClip::replace_all("abc", "", "x"), "abc");
}

TEST_F(StoryBox, AnUnknownTaskOpensAndClosesWithoutHarm) {
    // No task in the table has this ID, so the box has nothing to show but still reports its
    // opening and its end.
    Weak<MovieClip> clip = open(999, kClipAfterSplit);
    EXPECT_FALSE(touch(clip));
    EXPECT_EQ(listener.calls, (std::vector<bool>{false, true}));
}
