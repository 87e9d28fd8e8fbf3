#include "Engine/Core/FileUtils.h"
#include "Engine/Services/UserDefault.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/Folders.h"

#include <gmock/gmock.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

using namespace engine;
using namespace std::string_literals;

namespace {

struct UserDefaultTest : testing::Test {
    TempFolder folder;

    void SetUp() override { ASSERT_TRUE(FileUtils::sharedInstance()->setWritableRoot(folder.path())); }

    std::string storePath() const { return folder.path() + "/UserDefault.sqlite"; }
};

} // namespace

TEST_F(UserDefaultTest, GivesTheDefaultForAMissingKeyAndTheStoredValueAfterASet) {
    UserDefault& store = *UserDefault::sharedInstance();
    EXPECT_TRUE(store.getBoolForKey("1_bg_music", true));
    EXPECT_EQ(store.getIntegerForKey("role_index", 7), 7);
    EXPECT_EQ(store.getStringForKey("UserName", "none"), "none");
    EXPECT_DOUBLE_EQ(store.getDoubleForKey("volume", 0.5), 0.5);

    store.setBoolForKey("1_bg_music", false);
    store.setIntegerForKey("role_index", -2147483647 - 1);
    store.setStringForKey("UserName", "侠客\0名"s);
    store.setStringForKey("empty", "");
    store.setDoubleForKey("volume", 0.125);

    EXPECT_FALSE(store.getBoolForKey("1_bg_music", true));
    EXPECT_EQ(store.getIntegerForKey("role_index", 7), -2147483647 - 1);
    EXPECT_EQ(store.getStringForKey("UserName", "none"), "侠客\0名"s);
    EXPECT_EQ(store.getStringForKey("empty", "none"), "");
    EXPECT_DOUBLE_EQ(store.getDoubleForKey("volume", 0.5), 0.125);

    store.setIntegerForKey("role_index", 2);
    EXPECT_EQ(store.getIntegerForKey("role_index", 7), 2);
    store.removeKey("role_index");
    EXPECT_FALSE(store.hasKey("role_index"));
    EXPECT_EQ(store.getIntegerForKey("role_index", 7), 7);
}

TEST_F(UserDefaultTest, KeysAndValuesNeverChangeTheStatement) {
    UserDefault& store = *UserDefault::sharedInstance();
    store.setStringForKey("kept", "yes");
    const std::string hostile = "x'); DROP TABLE defaults; --";

    store.setStringForKey(hostile, hostile);
    store.setStringForKey("quote", "it's \"quoted\"");

    EXPECT_EQ(store.getStringForKey(hostile), hostile);
    EXPECT_EQ(store.getStringForKey("quote"), "it's \"quoted\"");
    EXPECT_EQ(store.getStringForKey("kept"), "yes");
}

TEST_F(UserDefaultTest, ValuesSurviveAProcessKilledRightAfterSettingThem) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        UserDefault& store = *UserDefault::sharedInstance();
        for (int slot = 0; slot < 50; ++slot) {
            store.setStringForKey("Global1MessageMsg" + std::to_string(slot), "消息" + std::to_string(slot));
        }
        store.setIntegerForKey("LastLogin", 12);
        store.setBoolForKey("IsPasswordSave", true);
        kill(getpid(), SIGKILL);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    UserDefault& store = *UserDefault::sharedInstance();
    EXPECT_EQ(store.getIntegerForKey("LastLogin", 0), 12);
    EXPECT_TRUE(store.getBoolForKey("IsPasswordSave", false));
    EXPECT_EQ(store.getStringForKey("Global1MessageMsg49"), "消息49");
}

TEST_F(UserDefaultTest, AFileThatIsNoStoreIsMovedAsideAndTheNewStoreKeepsValues) {
    folder.write("UserDefault.sqlite", std::string(4096, 'x'));
    const CapturedLog log;
    {
        UserDefault first;
        EXPECT_TRUE(first.open(storePath()));
        first.setIntegerForKey("step", 3);
    }
    UserDefault second;
    ASSERT_TRUE(second.open(storePath()));

    EXPECT_EQ(second.getIntegerForKey("step", 0), 3);
    EXPECT_TRUE(std::filesystem::exists(storePath() + ".broken"));
    EXPECT_TRUE(log.contains(storePath()));
}

TEST_F(UserDefaultTest, WithoutAUsableFolderValuesStillWorkForTheRun) {
    const CapturedLog log;
    UserDefault store;

    EXPECT_FALSE(store.open(folder.path() + "/missing/folder/UserDefault.sqlite"));
    store.setStringForKey("UserName", "侠客");

    EXPECT_EQ(store.getStringForKey("UserName"), "侠客");
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(UserDefaultTest, AStoreLockedByAnotherCopyOfTheGameIsNotMovedAside) {
    {
        UserDefault first;
        ASSERT_TRUE(first.open(storePath()));
        first.setStringForKey("UserName", "侠客");
    }
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(storePath().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr),
              SQLITE_OK);

    UserDefault blocked;
    EXPECT_FALSE(blocked.open(storePath()));
    sqlite3_exec(other, "COMMIT;", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_FALSE(std::filesystem::exists(storePath() + ".broken"));
    UserDefault later;
    ASSERT_TRUE(later.open(storePath()));
    EXPECT_EQ(later.getStringForKey("UserName"), "侠客");
}
