#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/Retained.h"
#include "Network/Protocol/Records.h"

#include <array>
#include <cstdint>
#include <map>
#include <vector>

class TaskState;

/// The second half of the player's state: main and bounty ("wanted") tasks, the task the town shows, the last
/// battle, and the bonus and event words that the server sends at login and the bonus screens read.
///
/// The words are the server's, kept as sent; the screens read and write them by name.
class UserDataEx : public engine::Object {
public:
    static constexpr int kNone = -1;
    static constexpr size_t kBonusWords = 8;
    static constexpr size_t kDailyWords = 11;
    static constexpr size_t kEventWords = 8;
    static constexpr size_t kWantedCards = 4;

    /// Made on first use, also before the rest of the player's state, and never freed.
    static UserDataEx* shareInstance();

    virtual int getWantedTask() const { return m_wantedTask; }
    virtual void setWantedTask(int taskId) { m_wantedTask = taskId; }
    /// Whether the town's walk is for the current bounty task rather than the main task.
    virtual bool getIsWantedTask() const { return m_isWantedTask; }
    virtual void setIsWantedTask(bool wanted) { m_isWantedTask = wanted; }

    int getCurTask() const { return m_curTask; }
    /// Posts "CURRENT_TASK_NOTE".
    void setCurTask(int taskId);
    /// The task the town should show: a reached goal first, then the furthest state, then main tasks before branch
    /// tasks; the lowest id among equals. -1 without tasks.
    int getOptimalTask() const;
    /// The markers of one NPC, the most pressing first.
    std::vector<engine::Retained<TaskState>> getNpcTasks(int npcId) const;
    /// The task whose story plays at the start (`atStart`) or at the end of a battle of the mission, or -1.
    int getTaskClipByMissionID(int missionId, bool atStart) const;

    /// Advances the accepted bounty tasks of one kind by `amount` and announces each that reaches its goal.
    void execWantedTask(int kind, int amount);
    /// Some accepted bounty task has reached its goal.
    bool hasFinishWantedTask() const;
    /// Replaces the bounty tasks on offer by the server's list.
    void setWantedTasks(const std::vector<award_task_info_t>& offered);

    // The word blocks of the login extension, copied word for word.
    void setBonusWords(const std::array<uint32_t, kBonusWords>& words);
    void setDailyWords(const std::array<uint32_t, kDailyWords>& words);
    void setEventWords(const std::array<uint32_t, kEventWords>& words);

    // Whether a reward of the bonus and event screens is waiting; the town shows glows and badges by them.
    bool hasOpenTargetBonus() const;
    bool hasOpenVip6Bonus() const;
    bool hasOpenCountryBonus() const;
    bool hasOpenDoubleBonus() const;
    bool hasSealedLogInBonus() const;
    bool hasSealedLvBonus() const;
    bool hasSealedBattleValueBonus() const;
    bool hasSealedTopLevelBonus() const;
    bool hasSealedTopBattleBonus() const;
    bool hasLoginBonus() const;
    bool hasLvBonus() const;
    bool hasPlatformBonus() const;
    bool hasWelfareBonus() const;
    bool hasBookedBonus() const;

    /// What the last battle-start reply set for the stage battle: its two numbers and its drop lists.
    struct BattleTerms {
        uint32_t valueA = 0;
        uint32_t valueB = 0;
        std::vector<item_unit_t> dropQuotas;
        std::vector<item_unit_t> secondDrops;
    };
    /// Where the sweep stands after the server's last word on it, and the rounds that word finished.
    struct Sweep {
        uint32_t stageId = 0;
        int roundSecondsLeft = 0;
        int roundsLeft = 0;
        int roundsFinished = 0;
        /// The gold that a speed-up took.
        uint32_t goldSpent = 0;
        std::vector<one_round_battle_prize_t> newRounds;
    };

    /// The stages of the current town that the player has won, with their stars, as last asked for.
    std::vector<user_mission_t> wonStages;
    BattleTerms battleTerms;
    Sweep sweep;
    /// The stage of the last battle whose result was sent.
    uint32_t lastBattleMission = 0;
    /// Monster id to kills, of that battle.
    std::map<int, int> lastBattleKills;
    /// The main and branch tasks by id; ids below 700 are main tasks.
    std::map<int, task_info_t> tasks;

    uint32_t wantedClaimsLeft = 0;
    uint32_t wantedRefreshSeconds = 0;
    /// The counts of the bounty cards, items 10055 to 10058.
    std::array<uint32_t, kWantedCards> wantedCardCounts{};
    /// The four bounty tasks on offer, by id.
    std::map<int, award_task_info_t> wantedTasks;

    /// The device's clock, Unix seconds, when the login reply arrived.
    uint32_t loginClock = 0;
    /// Seconds after the login at which the current online-bonus stage started to count.
    uint32_t onlineBonusOffset = 0;
    /// The server's clock, Unix seconds, from the last heartbeat.
    uint32_t serverTime = 0;
    /// The jar lottery's hammers.
    uint32_t hammerCount = 0;

    /// Seconds the current online-bonus stage needs.
    uint32_t onlineBonusWait = 0;
    /// 0 once no stage remains.
    uint32_t onlineBonusStage = 0;
    /// The lucky dial's refill of the day, 1 to 4; 0 without a dial event.
    uint32_t dialKind = 0;
    /// Seconds from the login to the dial's next refill.
    uint32_t dialSecondsAtLogin = 0;
    /// Logins this week x 10000 + the taken rows, bit i for row i + 1.
    uint32_t weekLoginWord = 0;
    /// Bits 16 and up: today's day 1 to 7 of the sign-in cycle; bit d - 1: day d signed.
    uint32_t signInWord = 0;
    /// Bits 16 and up: the cycle's signed days; bits 0 to 2: the 3-, 5- and 7-day rewards taken.
    uint32_t signInTotalWord = 0;
    /// Bit i: the reward of level 10 x (i + 1) taken.
    uint32_t levelBonusMask = 0;

    std::vector<uint32_t> loginWords;
    std::vector<item_unit_t> loginRewards;

    uint32_t dailyWord = 0;
    /// One bit per day signed this month.
    uint32_t bookedDaysMask = 0;
    /// How many of the monthly sign-in rewards are taken.
    uint32_t bookedTakenStage = 0;
    /// 0 while today's welfare is still to take.
    uint32_t welfareTaken = 0;
    /// The VIP screen's word: bit L - 1 is set once the growth gift of VIP level L is taken.
    uint32_t vipGiftTaken = 0;
    uint32_t offlineHoursNow = 0;
    /// Offline experience waiting to be taken.
    uint32_t offlineExp = 0;
    /// The offline total that earns a compensation.
    uint32_t offlineTotal = 0;
    uint32_t compensateExp = 0;
    uint32_t compensateSilver = 0;
    uint32_t dailyWindowWord = 0;

    /// When it holds two values they are also the claims left and the hammer count.
    std::vector<uint32_t> bonusValues;

    /// Money-tree shakes used today.
    uint32_t moneyTreeShakes = 0;
    /// The day, 1 to 7, of the server-opening event.
    int32_t serverStartDay = 0;
    /// Bits 0 to 6: the rewards of days 1 to 7 taken; bits 16 to 18: today's three targets reached.
    uint32_t serverStartTargets = 0;
    /// Bits 0 to 4: five partners recruited; bit 7: their reward taken; bits 8 to 10: the aptitude gifts taken;
    /// byte 2: the highest partner aptitude; byte 3: not 0 once the VIP-6 gift is taken.
    uint32_t serverStartFlags = 0;
    /// Bit d - 1: the reward of login day d taken.
    uint16_t sealedLoginMask = 0;
    uint16_t sealedLoginDays = 0;
    /// The ranking rewards: 1 due, 2 taken.
    uint8_t powerRankState = 0;
    uint8_t levelRankState = 0;
    /// Bit i: the reward of fight-point target i + 1 taken.
    uint8_t powerTargetMask = 0;
    /// Bit i: the reward of level target i + 1 taken.
    uint8_t sealedLevelMask = 0;

    uint32_t unreadFriendMessages = 0;
    uint32_t friendNotices = 0;
    uint32_t unreadTalks = 0;
    /// The hero's levels gained in the last battle.
    uint32_t levelsGained = 0;
    /// The mission of the last battle won.
    uint32_t lastWonMission = 0;

private:
    int m_wantedTask = kNone;
    bool m_isWantedTask = false;
    int m_curTask = kNone;
};
