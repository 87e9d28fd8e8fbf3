/*
 * Plays the arena's ranking panel, its top list and its worship dialog as a player would, with the
 * server's replies written by hand. A test opens a layer on the town, feeds it a reply struct
 * through `replied`, runs a frame, and then reads labels and buttons by name or text and the
 * requests from `m_line`. The order matters: a reply needs its layer open, and the helpers that
 * open the panel and the worship dialog empty the record of requests, so that the checks see only
 * what the test itself caused. Battles are recorded instead of fought, through a starter that the
 * base fixture installs. The wording of battle reports is checked directly, with no screen.
 */
#include "Community/Arena/ArenaLaunch.h"
#include "Community/Arena/PnlArenaRankLayer.h"
#include "Community/Arena/PnlArenaReportLayer.h"
#include "Community/Arena/PnlSportsLayer.h"
#include "Community/Arena/PnlWorShipLayer.h"
#include "Controlls/KvListView.h"
#include "Controlls/KvTopLayer.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Scene/LabelTTF.h"
#include "GameSession.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/Messages/ArenaMessages.h"
#include "Network/Protocol/Messages/GrowthMessages.h"
#include "Player/ArenaOpponent.h"
#include "Player/HeroData.h"
#include "Player/UserData.h"
#include "tests/road/RoadFixture.h"
#include "tests/support/Screen.h"

#include <string>
#include <vector>

namespace {

// The player's id, given to `UserData` by the fixture and to one row of the info reply. That match
// is what makes the row the player's own.
constexpr uint32_t kOwnId = 100007;
constexpr uint32_t kRivalId = 90002;
// At VIP 0 the table gives 5 paid challenges (function 8) on top of the 10 free ones.
constexpr int kPaidAtVip0 = 5;

// A ranking row with a fixed role type and level; callers vary only what their checks look at.
user_arena_rank_info_t rankRow(uint32_t rank, uint32_t id, const char* nick, uint32_t power = 1000) {
    user_arena_rank_info_t row;
    row.rank = rank;
    row.user_id = id;
    row.role_type = 1;
    row.nick = nick;
    row.level = 20;
    row.fight_power = power;
    return row;
}

// Base fixture for the arena's screens: it sets up a known player at VIP 0 and catches the battles
// that challenges start.
class Arena : public RoadTest {
protected:
    // `UserData` is a singleton that outlives a test, so the values these tests depend on are set
    // again for each one.
    Arena() {
        UserData* user = UserData::sharedInstance();
        user->roleId = kOwnId;
        user->getHero()->setRoleId(1);
        user->setVipLevel(0);
        // The cool-down's reply reaches the screens through the session, as in play.
        OnlineManager::sharedManager()->setSessionEvents(GameSession::sharedSession());
        // Takes the place of the real battle start and notes whom the player would fight. The
        // lambda holds `this`, so it must not outlive the fixture.
        ArenaLaunch::setStarter([this](const UnitBaseConf& opponent, int, int, int opponentId) {
            battles.push_back(opponentId);
            EXPECT_EQ(opponent.kind, 8);
        });
    }
    ~Arena() override {
        // Drops the starter before the fixture it points to is gone.
        ArenaLaunch::setStarter(nullptr);
        UserData::sharedInstance()->roleId = 0;
    }

    // Opens the panel on the town and returns it ready for an info reply. An ASSERT can't be used
    // in a function that returns a value, so a null panel is reported by EXPECT and then stepped
    // around.
    PnlSportsLayer* open() {
        PnlSportsLayer* arena = PnlSportsLayer::open(m_town);
        EXPECT_NE(arena, nullptr);
        if (arena) {
            m_town->addChild(arena, 129);
        }
        Stage::frames(1);
        // Forgets what opening the panel sent, so that a test may expect `sent` to be empty or to
        // hold just its own request.
        m_line.sent.clear();
        return arena;
    }

    /// The info reply: the player ranked 3rd below a rival.
    static void info(uint32_t left, uint32_t coolDown = 0, uint32_t prizeRank = 0) {
        // Only two rows are filled; the rest keep their defaults. With the default arguments there
        // is neither a cool-down nor a waiting prize.
        cli_user_get_arena_info_out reply;
        reply.challenges_left = left;
        reply.cooldown_seconds = coolDown;
        reply.prize_rank = prizeRank;
        reply.rows[0] = rankRow(2, kRivalId, "燕南天", 4482);
        // The reply gives the player a power of 1, while the test of the own row expects the
        // hero's own fight points on the screen.
        reply.rows[1] = rankRow(3, kOwnId, "自己", 1);
        replied(cmd::GET_ARENA_INFO, &reply);
        Stage::frames(1);
    }

    // Accepts a challenge. No frame is run here, and the callers check gold and battles straight
    // afterwards, so the reply has to take effect at once.
    static void fightReply(uint32_t opponent) {
        cli_user_start_arena_battle_out reply;
        reply.opponent_id = opponent;
        reply.role_type = 2;
        reply.level = 25;
        replied(cmd::START_ARENA_BATTLE, &reply);
    }

    // Looks for the rival only below the list of rows, so the same nick in a dialog can't be
    // tapped by mistake. Null while the rows are away, as during a cool-down.
    engine::Node* rivalRow() {
        return screen::named("rankNode") ? screen::showing("燕南天", screen::named("rankNode")) : nullptr;
    }

    // Ids of the opponents in the order their battles were started.
    std::vector<int> battles;
};

// The total is the 10 free challenges plus the paid ones of the VIP level, and the free count is
// what is left minus the paid ones, never below 0. At VIP 0, 15 left gives 15 - 5 = 10 free, 6
// left gives 1, and 5 left gives 0, so the next one costs gold.
TEST_F(Arena, TheCountsSayWhetherAChallengeIsFreePaidOrRefused) {
    struct Case {
        uint32_t left;
        uint16_t vip;
        const char* total;
        const char* free;
        /// What a tap on the rival's row brings: a request at once, or a box or toast with this text.
        const char* answer;
    };
    // With nothing left the answer depends on the level: VIP 3 is told that a higher level brings
    // more challenges, VIP 12 that the limit is reached until tomorrow.
    const Case cases[] = {
        {15, 0, "15/15", "10", nullptr},
        {6, 0, "6/15", "1", nullptr},
        {5, 0, "5/15", "0", "你的免费次数已经用完，是否花费5黄金继续挑战"},
        {0, 12, "0/27", "0", "挑战次数已达到上限，请明天再来!"},
        {0, 3, "0/18", "0", "升级vip可增加挑战次数！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        UserData::sharedInstance()->setVipLevel(c.vip);
        PnlSportsLayer* arena = open();
        info(c.left);
        EXPECT_TRUE(screen::shows(c.total, arena));
        EXPECT_EQ(screen::named<engine::LabelTTF>("lblFreeTimes", arena)->getString(), c.free);
        screen::tap(rivalRow());
        // Each text means that the tap itself sent nothing. Without one, the tap sends a single
        // request whose only word is the rival's id.
        if (c.answer) {
            EXPECT_TRUE(screen::shows(c.answer));
            EXPECT_TRUE(m_line.sent.empty());
        } else {
            ASSERT_EQ(m_line.commands(), (std::vector<uint16_t>{cmd::START_ARENA_BATTLE}));
            EXPECT_EQ(m_line.sent[0].words, (std::vector<uint32_t>{kRivalId}));
        }
        // The loop shares one town, so the panel and anything on the top layer go away between
        // cases. A box left over would be found by the next case's search of the screen.
        arena->removeFromParent();
        KvTopLayer::getInstance()->removeAllChildren();
    }
}

// With 5 challenges left at VIP 0 no free one remains, so the tap asks first. Confirming sends the
// request but leaves the gold alone, and the server's reply is what takes it.
TEST_F(Arena, APaidChallengeTakesItsGoldOnlyWhenTheServerAcceptsIt) {
    UserData* user = UserData::sharedInstance();
    user->setGold(5);
    open();
    info(kPaidAtVip0);
    screen::tap(rivalRow());
    ASSERT_TRUE(screen::tapNamed("BtnBoxOk"));
    ASSERT_EQ(m_line.commands(), (std::vector<uint16_t>{cmd::START_ARENA_BATTLE}));
    EXPECT_EQ(user->getGold(), 5u);

    // The accepted challenge takes the gold and starts its one battle.
    fightReply(kRivalId);
    EXPECT_EQ(user->getGold(), 0u);
    EXPECT_EQ(battles, (std::vector<int>{static_cast<int>(kRivalId)}));
}

// One gold short of the price of 5. The question still comes first, and the purse is checked when
// it is confirmed: the offer to recharge then replaces the request.
TEST_F(Arena, WithoutFiveGoldAPaidChallengeLeadsToRecharge) {
    UserData::sharedInstance()->setGold(4);
    open();
    info(kPaidAtVip0);
    screen::tap(rivalRow());
    ASSERT_TRUE(screen::tapNamed("BtnBoxOk"));
    EXPECT_TRUE(screen::shows("您的黄金不足，无法再次挑战，是否充值?"));
    EXPECT_TRUE(m_line.sent.empty());
}

// Sends a reply before any challenge, then one after a tap, then the note once more by hand. Only
// the middle one may start a battle.
TEST_F(Arena, OneStartReplyStartsOneBattleAndOnlyForTheChallengeThatWaits) {
    open();
    info(15);
    // A reply that nobody asked for starts nothing.
    fightReply(kRivalId);
    EXPECT_TRUE(battles.empty());
    screen::tap(rivalRow());
    // The panel and the town's map both hear the note; the launch answers it once.
    fightReply(kRivalId);
    // The same opponent announced again. The first answer has used up the waiting challenge, so
    // this must not add a second battle.
    engine::Retained<ArenaOpponent> again = engine::make<ArenaOpponent>();
    again->userId = kRivalId;
    engine::postNotification(note::ARENAFIGHT_NOTE, again.get());
    EXPECT_EQ(battles.size(), 1u);
}

// The hero's power is read from `UserData` and looked for within the rows, since the number in the
// reply is not the one to be shown.
TEST_F(Arena, TheOwnRowShowsTheHerosPowerAndCannotBeChallenged) {
    PnlSportsLayer* arena = open();
    info(15);
    engine::Node* rows = screen::named("rankNode", arena);
    ASSERT_NE(rows, nullptr);
    const int power = UserData::sharedInstance()->getHero()->getFightPoint();
    engine::Node* own = screen::showing("战力：" + std::to_string(power), rows);
    ASSERT_NE(own, nullptr);
    // Two rows but one such picture: the player's own row goes without it.
    EXPECT_EQ(screen::every(engine::search::By::Picture, "PnlSportsResource/fight.png", rows).size(), 1u);
    screen::tap(screen::showing("自己", rows));
    EXPECT_TRUE(m_line.sent.empty());
    // The prize labels show the own rank's prize: rank 3.
    EXPECT_EQ(screen::named<engine::LabelTTF>("lblAwardyxb", arena)->getString(), "490000");
}

// Of 125 seconds the label shows 124 after the frame that `info` runs, and 64 a minute later. The
// next 65 seconds pass the end, and the rows return without a new request to the server.
TEST_F(Arena, TheCoolDownHidesTheRowsCountsDownAndComesBackByItself) {
    PnlSportsLayer* arena = open();
    info(15, 125);
    EXPECT_EQ(screen::named<engine::LabelTTF>("lblTime", arena)->getString(), "距离下次挑战等待 02:04");
    EXPECT_EQ(screen::named("rankNode", arena), nullptr);
    screen::seconds(60);
    EXPECT_EQ(screen::named<engine::LabelTTF>("lblTime", arena)->getString(), "距离下次挑战等待 01:04");
    screen::seconds(65);
    EXPECT_NE(screen::named("rankNode", arena), nullptr);
    EXPECT_EQ(screen::named("cdNode", arena), nullptr);
    EXPECT_TRUE(m_line.sent.empty());
}

// The price is one gold for each minute begun: 60 seconds cost 1 and 61 cost 2. The text gives the
// minutes and seconds within the hour, so 3725 seconds, which are 1 h 2 min 5 s, read 02:05, and a
// full day gives an empty text.
TEST_F(Arena, ClearingTheCoolDownCostsItsMinutesRoundedUp) {
    EXPECT_EQ(PnlSportsLayer::clearingPrice(61), 2u);
    EXPECT_EQ(PnlSportsLayer::clearingPrice(60), 1u);
    EXPECT_EQ(PnlSportsLayer::clearingPrice(1), 1u);
    EXPECT_EQ(PnlSportsLayer::coolDownText(3725), "距离下次挑战等待 02:05");
    EXPECT_EQ(PnlSportsLayer::coolDownText(86400), "");

    UserData::sharedInstance()->setGold(100);
    PnlSportsLayer* arena = open();
    // 62 seconds leave room for the count to move on while the box opens: at 61 the price is still
    // 2.
    info(15, 62);
    ASSERT_TRUE(screen::tapNamed("btnCleanCD", arena));
    EXPECT_TRUE(screen::shows("花费2黄金取消冷却"));
    ASSERT_TRUE(screen::tapNamed("BtnBoxOk"));
    ASSERT_EQ(m_line.commands(), (std::vector<uint16_t>{cmd::CANCEL_COOL_DOWN}));
    // The request carries the kind of cool-down first and then the price the player agreed to.
    EXPECT_EQ(m_line.sent[0].words, (std::vector<uint32_t>{PnlSportsLayer::kCoolDownKind, 2}));

    // The server confirms the kind and the gold. Only then does the gold fall from 100 to 98 and
    // do the rows come back.
    cli_user_clear_cooldown_in reply;
    reply.kind = PnlSportsLayer::kCoolDownKind;
    reply.gold = 2;
    replied(cmd::CANCEL_COOL_DOWN, &reply);
    Stage::frames(1);
    EXPECT_EQ(UserData::sharedInstance()->getGold(), 98u);
    EXPECT_NE(screen::named("rankNode", arena), nullptr);
}

// The box is opened with 3 seconds to go and confirmed after 4. The time left is looked at again
// on confirming, so the player gets a notice and no request goes out.
TEST_F(Arena, AClearingBoxLeftOpenPastTheCountDownSendsNothing) {
    UserData::sharedInstance()->setGold(100);
    PnlSportsLayer* arena = open();
    info(15, 3);
    ASSERT_TRUE(screen::tapNamed("btnCleanCD", arena));
    screen::seconds(4);
    ASSERT_TRUE(screen::tapNamed("BtnBoxOk"));
    EXPECT_TRUE(screen::shows("您的冷却时间已结束，无需花费黄金消除！"));
    EXPECT_TRUE(m_line.sent.empty());
}

// A prize rank of 1 in the info reply brings up the box with that rank's amounts, although the
// player now stands third. The award button stays until the claim is answered.
TEST_F(Arena, AWaitingPrizeOpensItsBoxAndTheClaimHidesTheAwardButton) {
    UserData* user = UserData::sharedInstance();
    // Whatever silver the player already holds is noted first, because the check at the end is on
    // the gain.
    const uint32_t silver = user->getyxb();
    PnlSportsLayer* arena = open();
    info(15, 0, 1);
    EXPECT_TRUE(screen::shows("500000"));
    EXPECT_TRUE(screen::shows("9900"));
    EXPECT_NE(screen::named("btnAward", arena), nullptr);
    ASSERT_TRUE(screen::tapNamed("BtnClaim"));
    ASSERT_EQ(m_line.commands(), (std::vector<uint16_t>{cmd::GET_ARENA_RANK_PRIZE}));

    cli_user_get_arena_rank_prize_out reply;
    reply.silver_gained = 500000;
    reply.power_gained = 9900;
    replied(cmd::GET_ARENA_RANK_PRIZE, &reply);
    Stage::frames(1);
    EXPECT_EQ(screen::named("btnAward", arena), nullptr);
    EXPECT_EQ(user->getyxb(), silver + 500000);
}

// The dialog is asked for before the info reply arrives. The prize in that reply may then show its
// button but must not put its box over the dialog.
TEST_F(Arena, TheWorshipWayInOpensTheDialogAtOnceAndNoPrizeBoxOverIt) {
    PnlSportsLayer* arena = open();
    arena->openWorshipAtOnce();
    Stage::frames(1);
    EXPECT_NE(screen::first<PnlWorShipLayer>(arena), nullptr);
    info(15, 0, 1);
    EXPECT_EQ(screen::named("BtnClaim"), nullptr);
    EXPECT_NE(screen::named("btnAward", arena), nullptr);
}

// `sentenceOf` is given plain report structs and returns the text in coloured pieces. In the won
// challenge the player is named first and the verdict is red; in the lost defence the rival comes
// first and the verdict is plain.
TEST_F(Arena, AReportReadsAsOneSentence) {
    using Piece = PnlArenaReportLayer::Piece;
    const engine::Color plain{255, 255, 255};
    const engine::Color red{255, 0, 0};
    const engine::Color name{150, 255, 0};
    user_arena_file_info_t attackedAndWon;
    attackedAndWon.attacker = 1;
    attackedAndWon.nick = "燕南天";
    attackedAndWon.win = 1;
    attackedAndWon.rank = 2;
    EXPECT_EQ(PnlArenaReportLayer::sentenceOf(attackedAndWon), (std::vector<Piece>{{"胜利:", red},
                                                                                   {"今天", plain},
                                                                                   {"你", name},
                                                                                   {"挑战了", plain},
                                                                                   {"燕南天，", name},
                                                                                   {"你战胜了！", name},
                                                                                   {"排名上升至", plain},
                                                                                   {"2。", red}}));
    // `attacker` and `win` keep their defaults here, which read as a defence that was lost.
    user_arena_file_info_t defendedAndLost;
    defendedAndLost.nick = "小鱼儿";
    defendedAndLost.day = 1;
    defendedAndLost.rank = 7;
    EXPECT_EQ(PnlArenaReportLayer::sentenceOf(defendedAndLost), (std::vector<Piece>{{"失败:", plain},
                                                                                    {"昨天", plain},
                                                                                    {"小鱼儿", name},
                                                                                    {"挑战了", plain},
                                                                                    {"你，", name},
                                                                                    {"你战败了。", plain},
                                                                                    {"排名下降至", plain},
                                                                                    {"7。", red}}));
    // A lost challenge and a won defence leave the rank; old days read as three days ago.
    user_arena_file_info_t old = attackedAndWon;
    old.win = 0;
    old.day = 9;
    // Only the piece for the day and the last one differ in a way this case is about, so the rest
    // is not compared.
    const std::vector<Piece> pieces = PnlArenaReportLayer::sentenceOf(old);
    EXPECT_EQ(pieces[1].text, "3天前");
    EXPECT_EQ(pieces.back().text, "排名不变。");
}

// Adds the top list, which arrives in several replies.
class ArenaTop : public Arena {
protected:
    // Answers one page with consecutive ranks, so `page(3, 41, 7)` brings ranks 41 to 47. Rows
    // beyond `rows` keep their defaults, which is what makes a page short; the second bound keeps
    // the loop inside the reply's fixed array.
    static void page(uint32_t number, uint32_t firstRank, size_t rows) {
        cli_user_get_arena_top_100_out reply;
        reply.page = number;
        for (size_t i = 0; i < rows && i < reply.rows.size(); ++i) {
            const uint32_t rank = firstRank + static_cast<uint32_t>(i);
            // Ids above 200000 keep these rows apart from the player's own id.
            reply.rows[i] = rankRow(rank, 200000 + rank, "侠客");
        }
        replied(cmd::GET_ARENA_TOP100, &reply);
        Stage::frames(1);
    }

    // Unlike `open`, this keeps the requests sent on opening, because the tests count the one for
    // the first page.
    PnlArenaRankLayer* openTop() {
        PnlArenaRankLayer* top = PnlArenaRankLayer::open(m_town);
        EXPECT_NE(top, nullptr);
        m_town->addChild(top, 130);
        Stage::frames(1);
        return top;
    }

    /// The rows laid out in the list, shown or scrolled out of its window.
    static size_t drawnRows(engine::Node* top) {
        // A list that does not exist yet counts as 0 rows, the same as an empty one.
        const KvListView* list = screen::first<KvListView>(top);
        return list ? list->getItems().size() : 0;
    }
};

// Two full pages of 20 draw nothing. The third brings 7, which marks the end, and all 20 + 20 + 7
// = 47 rows appear together.
TEST_F(ArenaTop, TheListIsAskedPageByPageAndDrawnOnceWhenAPageComesShort) {
    PnlArenaRankLayer* top = openTop();
    page(1, 1, 20);
    page(2, 21, 20);
    EXPECT_EQ(drawnRows(top), 0u);
    page(3, 41, 7);
    EXPECT_EQ(drawnRows(top), 47u);
    std::vector<uint32_t> pages;
    for (const RoadLine::Sent& sent : m_line.sent) {
        EXPECT_EQ(sent.cmd, cmd::GET_ARENA_TOP100);
        // The first word of a request is its page number; `at` throws if a request carries none.
        pages.push_back(sent.words.at(0));
    }
    EXPECT_EQ(pages, (std::vector<uint32_t>{1, 2, 3}));
}

// No page comes short here, so the limit alone ends the asking: 5 pages of 20 make 100 rows. The
// ranks still run on, since each reply starts at 1 + 20 * i.
TEST_F(ArenaTop, FivePagesAreTheMostThatIsAskedForWhateverTheRepliesNumber) {
    PnlArenaRankLayer* top = openTop();
    // A server that always answers "page 1" in full still gets five requests and a hundred rows.
    for (uint32_t i = 0; i < 5; ++i) {
        page(1, 1 + 20 * i, 20);
    }
    EXPECT_EQ(m_line.sent.size(), 5u);
    EXPECT_EQ(drawnRows(top), 100u);
}

// Adds the worship dialog and its information reply.
class Worship : public Arena {
protected:
    PnlWorShipLayer* openWorship() {
        PnlWorShipLayer* dialog = PnlWorShipLayer::open(m_town);
        EXPECT_NE(dialog, nullptr);
        m_town->addChild(dialog, 130);
        Stage::frames(1);
        m_line.sent.clear();
        return dialog;
    }

    // The mask has one bit for each kind, the lowest for kind 1. `ranked` may be at most 3, the
    // number of names below, and places beyond it stay empty.
    static void worshipInfo(uint32_t mask, size_t ranked) {
        cli_user_get_worship_info_out reply;
        reply.worship_mask = mask;
        const char* nicks[] = {"楚留香", "燕南天", "云中鹤"};
        for (size_t i = 0; i < ranked; ++i) {
            reply.top[i] = rankRow(static_cast<uint32_t>(i + 1), 90001 + static_cast<uint32_t>(i), nicks[i]);
        }
        replied(cmd::GET_WORSHIP_INFO, &reply);
        Stage::frames(1);
    }
};

TEST_F(Worship, KindsDoneTodayAreMarkedAndTheClosedOnesOfferTheirVipLevel) {
    // VIP 0 opens 敬仰 (function 23) but not 膜拜 (function 24).
    PnlWorShipLayer* dialog = openWorship();
    EXPECT_TRUE(screen::shows("VIP3可膜拜", dialog));
    EXPECT_FALSE(screen::shows("VIP1可敬仰", dialog));
    EXPECT_EQ(screen::named("btnWorship1", dialog), nullptr);
    // 5 is binary 101: kinds 1 and 3 are done and kind 2 is open. Kind 1 is closed at VIP 0, yet
    // its done mark replaces the VIP hint.
    worshipInfo(5, 2);
    EXPECT_TRUE(screen::shows("已膜拜", dialog));
    EXPECT_FALSE(screen::shows("VIP3可膜拜", dialog));
    EXPECT_TRUE(screen::shows("已佩服", dialog));
    EXPECT_EQ(screen::named("btnWorship3", dialog), nullptr);
    EXPECT_NE(screen::named("btnWorship2", dialog), nullptr);
    EXPECT_TRUE(screen::shows("燕南天", dialog));
    // The third place is empty on a young server: no name and no picture.
    EXPECT_EQ(screen::named<engine::LabelTTF>("lblThridName", dialog)->getString(), "");
    EXPECT_TRUE(screen::named("lblThridName", dialog)->getChildren().empty());
}

/// A worship tried with the player's gold and silver: sent and marked done when the server agrees, or refused by
/// the client with its text.
struct WorshipCase {
    // The purse is set to the exact price or to one below it, which lets the accepted cases expect
    // both gold and silver to end at 0.
    uint32_t gold;
    uint32_t silver;
    const char* button;
    /// 敬仰 asks its reminder first.
    bool reminded;
    // Null when the worship is to be sent.
    const char* refusal;
};

class WorshipPrice : public Worship, public testing::WithParamInterface<WorshipCase> {};

TEST_P(WorshipPrice, TheClientChecksThePriceAndMarksTheKindWhenTheServerAgrees) {
    const WorshipCase& c = GetParam();
    UserData* user = UserData::sharedInstance();
    user->setGold(c.gold);
    user->setyxb(c.silver);
    PnlWorShipLayer* dialog = openWorship();
    // Until the information comes, the wait for it covers the screen.
    worshipInfo(0, 3);
    ASSERT_TRUE(screen::tapNamed(c.button, dialog));
    // The reminder comes before the price check, so the case that is one gold short has to confirm
    // it too before it sees its refusal.
    if (c.reminded) {
        ASSERT_TRUE(screen::tapNamed("BtnBoxOk"));
    }
    if (c.refusal) {
        EXPECT_TRUE(screen::shows(c.refusal));
        EXPECT_TRUE(m_line.sent.empty());
        return;
    }
    ASSERT_EQ(m_line.commands(), (std::vector<uint16_t>{cmd::WORSHIP_TOP}));
    cli_user_worship_top_user_out reply;
    // In the cases that get this far the purse holds exactly the price, so what the server takes
    // is all the player has.
    reply.gold_spent = c.gold;
    reply.silver_spent = c.silver;
    reply.power_gained = 30;
    replied(cmd::WORSHIP_TOP, &reply);
    Stage::frames(1);
    EXPECT_EQ(screen::named(c.button, dialog), nullptr);
    EXPECT_EQ(user->getGold(), 0u);
    EXPECT_EQ(user->getyxb(), 0u);
}

// Each pair lies on both sides of a price: 20 and 19 gold for the second kind, 1000 and 999 silver
// for the third.
INSTANTIATE_TEST_SUITE_P(Prices, WorshipPrice,
                         testing::Values(WorshipCase{20, 0, "btnWorship2", true, nullptr},
                                         WorshipCase{19, 0, "btnWorship2", true,
                                                     "您的黄金不足，无法进行膜拜，是否充值？"},
                                         WorshipCase{0, 1000, "btnWorship3", false, nullptr},
                                         WorshipCase{0, 999, "btnWorship3", false, "银两不足，无法进行当前膜拜"}));

} // namespace
