// The client and the stand-in are killed at seeded random moments while a player plays; each time both start again
// on the same saves, and whatever the game had shown the player as done must still be there.

#include "Engine/Core/FileUtils.h"
#include "tests/support/Folders.h"
#include "tools/driver/ChildProgram.h"
#include "tools/driver/PrivateServer.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <ctime>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kKills = 100;
// Every this many kills, a round plays its journey through, to see the player find what was saved.
constexpr int kCheckEvery = 10;
// A killed round lives up to this long; a client killed alone comes back to a server that lived on.
constexpr int kLongestLifeMs = 3000;
constexpr int kLongestLagMs = 500;
constexpr int kFirstTask = 1;
constexpr int kTaskOffered = 2;
// The daily counter that keeps the sign-in calendar's days, the first day in bit 0.
constexpr int kSignInEvent = 1118;
// A killed client's game has ended within this, and a playing one has shown the start screen.
constexpr std::chrono::milliseconds kLongestEnd{30000};
// Where the opening story's start button stands, in design points.
constexpr const char* kStoryStart = "480 238";

/// What the player has seen done, and so what must never be lost.
struct Acknowledged {
    bool role = false;
    std::string nick;
    bool task = false;
    bool signedIn = false;
};

/// One client playing a journey in a process of its own; the lines it marks are read from its output.
class Client {
public:
    Client(const std::string& journey, const std::string& settings, const std::string& dataDir, int seed) {
        std::vector<std::string> words{folders::build() + "/bin/corvane-drive",
                                       "--settings",
                                       settings,
                                       "--data-dir",
                                       dataDir,
                                       "--size",
                                       "480x320",
                                       "--seed",
                                       std::to_string(seed),
                                       journey};
        drive::ChildProgram child(std::move(words), {.pipeOutput = true, .quietErrors = true});
        m_pid = child.pid();
        m_output = child.takeOutput();
    }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;
    ~Client() {
        kill();
        if (m_output >= 0) {
            close(m_output);
        }
    }

    /// Switches the phone off at once.
    void kill() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            wait();
        }
    }
    /// Waits for the journey's end; whether it played through.
    bool wait() {
        int status = 0;
        if (m_pid > 0 && waitpid(m_pid, &status, 0) == m_pid) {
            m_pid = -1;
            m_played = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
        return m_played;
    }
    /// Reads what it printed until its output ends, or until `mark` has been printed, for up to `bound`; whether
    /// that came.
    bool readUntil(std::chrono::milliseconds bound, const std::string& mark = {}) {
        const auto giveUp = std::chrono::steady_clock::now() + bound;
        char buffer[4096];
        while (m_output >= 0 && (mark.empty() || !marks().contains(mark))) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(giveUp - std::chrono::steady_clock::now());
            pollfd ready{.fd = m_output, .events = POLLIN, .revents = 0};
            if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
                return false;
            }
            const ssize_t count = read(m_output, buffer, sizeof buffer);
            if (count <= 0) {
                close(m_output);
                m_output = -1;
            } else {
                m_text.append(buffer, static_cast<size_t>(count));
            }
        }
        return mark.empty() || marks().contains(mark);
    }
    /// The marks it has printed so far.
    std::set<std::string> marks() const {
        std::set<std::string> found;
        size_t start = 0;
        while (start < m_text.size()) {
            const size_t end = std::min(m_text.find('\n', start), m_text.size());
            if (const std::string line = m_text.substr(start, end - start); line.starts_with("mark ")) {
                found.insert(line.substr(5));
            }
            start = end + 1;
        }
        return found;
    }

private:
    pid_t m_pid = -1;
    int m_output = -1;
    std::string m_text;
    bool m_played = false;
};

/// The stand-in's saves as they are on disk.
class SavedGame {
public:
    /// Opened for writing, as the server opens it: a transaction that a kill cut short is rolled back first, where a
    /// reader alone could not read past it.
    explicit SavedGame(const std::string& path) {
        if (sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            sqlite3_close(m_db);
            m_db = nullptr;
        }
        if (m_db) {
            sqlite3_busy_timeout(m_db, 5000);
        }
    }
    SavedGame(const SavedGame&) = delete;
    SavedGame& operator=(const SavedGame&) = delete;
    ~SavedGame() { sqlite3_close(m_db); }

    std::vector<std::string> nicks() const {
        std::vector<std::string> found;
        each("SELECT nick FROM roles ORDER BY id", [&](sqlite3_stmt* row) {
            found.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(row, 0)));
        });
        return found;
    }
    /// Whether the task is taken: a new role's first task is there from the start, only offered.
    bool hasTask(int task) const {
        bool found = false;
        each(("SELECT accept_state FROM tasks WHERE accept_state <> " + std::to_string(kTaskOffered) +
              " AND task_id = " + std::to_string(task))
                 .c_str(),
             [&](sqlite3_stmt*) { found = true; });
        return found;
    }
    /// Whether the sign-in calendar's first day is signed.
    bool signedIn() const {
        bool found = false;
        each(("SELECT count FROM daily WHERE event = " + std::to_string(kSignInEvent) + " AND count % 2 = 1").c_str(),
             [&](sqlite3_stmt*) { found = true; });
        return found;
    }

private:
    template <class Visit>
    void each(const char* sql, Visit visit) const {
        sqlite3_stmt* statement = nullptr;
        if (!m_db) {
            return;
        }
        // A read that fails would look like a loss.
        int step = sqlite3_prepare_v2(m_db, sql, -1, &statement, nullptr);
        if (step == SQLITE_OK) {
            while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
                visit(statement);
            }
        }
        if (step != SQLITE_DONE) {
            ADD_FAILURE() << sql << ": " << sqlite3_errmsg(m_db);
        }
        sqlite3_finalize(statement);
    }

    sqlite3* m_db = nullptr;
};

/// What the server has saved before a round.
struct Saved {
    bool role = false;
    bool task = false;
    bool signedIn = false;
};

/// The journey for what is saved: a new player makes the role, a returning one must find it by its name; the day's
/// sign-in is signed and the first task taken until each is saved.
std::string journeyFor(const Acknowledged& known, const Saved& saved) {
    std::string text = "wait \"开始游戏\"\ntap \"开始游戏\"\nwait \"进入游戏\"\ntap \"进入游戏\"\n";
    if (!saved.role) {
        text += "wait \"角色名\"\ntap @BtnCreate\n";
    }
    text += "wait \"LV.1\"\n";
    if (known.role) {
        text += "wait \"" + known.nick + "\"\n";
    }
    text += "mark \"role\"\ntap @BtnBegin\nwait CommunityLayer\nmark \"town\"\n";
    if (!saved.task) {
        // A role that has not seen the opening story sees it first; the start button's place is harmless otherwise.
        text += std::string("seconds 13\ntap ") + kStoryStart + "\n";
    }
    if (!saved.signedIn) {
        // The town offers the day's sign-in until it is signed.
        text +=
            "wait \"每日签到\"\ntap @BookedDay1\ngone @BookedToday\nmark \"signed\"\ntap @BtnClose\n"
            "gone \"每日签到\"\n";
    }
    if (!saved.task) {
        text +=
            "wait \"捕头王五\"\ntap \"捕头王五\"\nwait \"初入江湖\"\nseconds 1\ntap \"初入江湖\"\n"
            "wait \"接受任务\"\ntap \"接受任务\"\ngone \"接受任务\"\nmark \"task\"\n";
    }
    return text + "seconds 2\n";
}

/// A stand-in server on a fresh folder, and the settings that point a client at it.
class Restarts : public ::testing::Test {
protected:
    void SetUp() override {
        std::string problem;
        ASSERT_TRUE(server.start(folders::build() + "/bin/corvane-server", serverDir, folders::assets(),
                                 static_cast<int64_t>(std::time(nullptr)), problem))
            << problem;
        const auto sample = engine::readFile(folders::source() + "/StandIn/settings.json");
        ASSERT_TRUE(sample);
        settings = root.write("settings.json", drive::PrivateServer::settingsFor(*sample, server.loginPort()));
    }

    TempFolder root;
    const std::string serverDir = root.path() + "/server";
    const std::string clientDir = root.path() + "/client";
    drive::PrivateServer server;
    std::string settings;
};

TEST_F(Restarts, TheGameEndsWithItsDriver) {
    Client client(root.write("long.drive", "wait \"开始游戏\"\nmark \"up\"\nseconds 600\n"), settings, clientDir, 1);
    ASSERT_TRUE(client.readUntil(kLongestEnd, "up"));
    client.kill();
    EXPECT_TRUE(client.readUntil(std::chrono::milliseconds(10000))) << "the game played on after its driver was killed";
}

TEST_F(Restarts, NothingAcknowledgedIsLostWhenClientAndServerAreKilledAtRandomMoments) {
    std::string problem;
    std::mt19937 random(kKills);
    Acknowledged known;
    int kills = 0;
    int played = 0;
    for (int round = 0; kills < kKills; ++round) {
        SavedGame before(serverDir + "/standin.db");
        const Saved onDisk{!before.nicks().empty(), before.hasTask(kFirstTask), before.signedIn()};
        const std::string journey = root.write("round-" + std::to_string(round) + ".drive", journeyFor(known, onDisk));
        const bool check = round % (kCheckEvery + 1) == kCheckEvery;
        Client client(journey, settings, clientDir, round);
        if (check) {
            // Nothing is killed: the returning player plays through and finds the role by its name.
            EXPECT_TRUE(client.wait()) << "round " << round << ": the player could not play on after the restarts";
            ++played;
        } else {
            std::this_thread::sleep_for(
                std::chrono::milliseconds(std::uniform_int_distribution(0, kLongestLifeMs)(random)));
            const int whom = std::uniform_int_distribution(0, 2)(random);
            if (whom != 1) {
                client.kill();
            }
            if (whom != 0) {
                server.crash();
                // The phone may notice the lost link before it is switched off as well.
                std::this_thread::sleep_for(
                    std::chrono::milliseconds(std::uniform_int_distribution(0, kLongestLagMs)(random)));
                client.kill();
            }
            ++kills;
        }
        ASSERT_TRUE(client.readUntil(kLongestEnd)) << "round " << round << ": the game played on after it was killed";
        const std::set<std::string> marks = client.marks();
        SavedGame after(serverDir + "/standin.db");
        if (marks.contains("role") && !known.role) {
            const std::vector<std::string> saved = after.nicks();
            ASSERT_EQ(saved.size(), 1u) << "round " << round << ": the role shown is not saved once";
            known.role = true;
            known.nick = saved.front();
        }
        known.task = known.task || marks.contains("task");
        known.signedIn = known.signedIn || marks.contains("signed");
        if (known.role) {
            const std::vector<std::string> saved = after.nicks();
            ASSERT_TRUE(std::find(saved.begin(), saved.end(), known.nick) != saved.end())
                << "round " << round << ": the role " << known.nick << " is lost";
        }
        if (known.task) {
            ASSERT_TRUE(after.hasTask(kFirstTask)) << "round " << round << ": the accepted task is lost";
        }
        if (known.signedIn) {
            ASSERT_TRUE(after.signedIn()) << "round " << round << ": the signed day is lost";
        }
        if (!server.running()) {
            ASSERT_TRUE(server.restart(problem)) << problem;
        }
    }
    EXPECT_TRUE(known.role) << "no round got as far as the role";
    // A task taken just before a kill may be saved without the player having seen it taken; it counts as got to.
    EXPECT_TRUE(known.task || SavedGame(serverDir + "/standin.db").hasTask(kFirstTask))
        << "no round got as far as the task";
    EXPECT_TRUE(known.signedIn || SavedGame(serverDir + "/standin.db").signedIn())
        << "no round got as far as the sign-in";
    EXPECT_GT(played, 0);
}

} // namespace
