/*
 * Runs the arena's main screen: the opponents to challenge, the challenges left, the rank prize
 * and the wait between challenges. The info request sent on loading brings the data, and
 * onGetAnenaComplete() spreads it over the labels, the rows and the count-down. While the
 * count-down runs the rows are hidden, and updateTime() swaps them back when it ends. Challenges
 * go out through ArenaLaunch, after a confirmation when they cost gold. The chosen opponent, the
 * challenges left and the seconds to wait are kept in members, because message boxes and timers
 * come back to them later.
 */
#include "Community/Arena/PnlSportsLayer.h"

#include "Community/Arena/ArenaLaunch.h"
#include "Community/Arena/PnlArenaRankLayer.h"
#include "Community/Arena/PnlArenaReportLayer.h"
#include "Community/Arena/PnlWorShipLayer.h"
#include "Community/MenuTags.h"
#include "Config/GameData.h"
#include "Controlls/GoldGuideMessageBox.h"
#include "Controlls/KvButton.h"
#include "Controlls/KvMessageBox.h"
#include "Controlls/KvScaleButton.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/RankAwardMessageBox.h"
#include "Controlls/RemindMessageBox.h"
#include "Controlls/TouchPriorities.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/LabelAtlas.h"
#include "GameManager.h"
#include "Global.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Messages/ArenaMessages.h"
#include "Player/Formulas/LibFormula.h"
#include "Player/HeroData.h"
#include "Player/UserData.h"
#include "ResourcesManager/AudioResource.h"

#include <algorithm>

using namespace engine;

namespace {

// updateTime() takes off 1 a call and ignores the time passed to it, so this has to stay one
// second for the count-down to keep real time.
constexpr float kTick = 1.0f;
/// The count-down shows minutes and seconds only; above this it is left as it stands.
constexpr int kLongestShown = 86399;
constexpr float kRowTop = 540;
constexpr float kRowStep = 90;
constexpr float kSeparatorGap = 2;
constexpr float kRankScale = 0.8f;
constexpr float kHeadScale = 0.85f;
constexpr float kFightMarkScale = 0.8f;
constexpr float kHeroScale = 0.8f;
constexpr float kCloseInset = 40;
constexpr float kRankMarkInset = 15;
constexpr uint32_t kDigitWidth = 26;
constexpr uint32_t kDigitHeight = 32;
const Color kOwnPower{255, 0, 0};
const Color kOtherPower{255, 250, 0};
constexpr const char* kFont = "Arial-BoldMT";

} // namespace

PnlSportsLayer::PnlSportsLayer() {
    AudioResource::shareAudioResource()->playBgSound("music/jjc.mp3");
    observe(note::ANENAINFO_NOTE, &PnlSportsLayer::onGetAnenaComplete);
    observe(note::ARENAPRIZE_NOTE, &PnlSportsLayer::onGetPrizeComplete);
    observe(note::ARENA_CD_SUCC_NOTE, &PnlSportsLayer::onArenaCDComplete);
    observe(note::ARENAFIGHT_NOTE, &PnlSportsLayer::onStartArenaFightComplete);
    observe(note::SETUSERATTR_NOTE, &PnlSportsLayer::refresh);
}

// Brings the town's music back whichever way the panel goes. For a town with no configuration or
// no music, no other tune is asked for.
PnlSportsLayer::~PnlSportsLayer() {
    const CommunitymapConf_t* town =
        GameData::getCmdMapConf(static_cast<unsigned>(UserData::sharedInstance()->communityId));
    if (town && !town->music.empty()) {
        AudioResource::shareAudioResource()->playBgSound(format("music/%s", town->music.c_str()).c_str());
    }
}

// One gold for each minute begun: 60 seconds cost 1, 61 cost 2, and 0 or less costs nothing.
// Testing the remainder, rather than adding 59 before dividing, keeps very large values from
// overflowing.
uint32_t PnlSportsLayer::clearingPrice(int seconds) {
    if (seconds <= 0) {
        return 0;
    }
    return static_cast<uint32_t>(seconds / 60 + (seconds % 60 != 0 ? 1 : 0));
}

// 125 seconds end in 02:05. The empty string above the limit is a signal to updateTime() to leave
// the label alone.
std::string PnlSportsLayer::coolDownText(int seconds) {
    if (seconds > kLongestShown) {
        return "";
    }
    return format("距离下次挑战等待 %02d:%02d", (seconds / 60) % 60, seconds % 60);
}

TouchLayer* PnlSportsLayer::loadLayer() {
    setPrority(priority::kScreen);
    const float width = Global::_ui_width;
    const float height = Global::_ui_heigth;
    m_background->setPosition(width / 2, height / 2);
    UserData* user = UserData::sharedInstance();
    HeroData* hero = user->getHero();
    // Without a hero the level reads 1, and no picture is added further down.
    m_level->setString(format("LV.%d", hero ? hero->getLV() : 1));
    m_name->setString(user->getRoleName());
    m_close->setPosition(width - kCloseInset, height - kCloseInset);
    m_rankMark->setPositionX(width - kRankMarkInset);
    if (hero) {
        Sprite* picture = Sprite::create(format("rolepic/role_%d.png", static_cast<int>(hero->getRoleId())));
        picture->setScale(kHeroScale);
        m_heroPicture->addChild(picture);
    }
    m_wallet->add(m_gold, WalletLabels::Amount::kGold);
    m_wallet->add(m_silver, WalletLabels::Amount::kSilver);
    m_wallet->add(m_power, WalletLabels::Amount::kPower);
    updateValue();
    // Both stay hidden until the info reply tells whether a prize waits or a cool-down runs.
    m_award->setVisible(false);
    m_coolDownNode->setVisible(false);
    OnlineManager::sharedManager()->userGetArenaInfo();
    return this;
}

// Looks the VIP level up at each call and stores nothing, so a level gained while the panel is
// open counts from the next call on.
int PnlSportsLayer::paidChallenges() const {
    return GameData::getVipFunction(UserData::sharedInstance()->getVipLevel(), kPaidChallengesFunction);
}

void PnlSportsLayer::onGetAnenaComplete(Object* reply) {
    const auto* payload = dynamic_cast<const NotificeObject*>(reply);
    const auto* info = payload ? payload->message<cli_user_get_arena_info_out>() : nullptr;
    if (!info) {
        return;
    }
    m_award->setVisible(info->prize_rank != 0);
    if (info->prize_rank != 0) {
        // Kept for onAward(), which the player may tap long after this reply. A rank of 0 means
        // that no prize waits, and the button stays hidden.
        m_prizeRank = info->prize_rank;
        if (m_showPrizeOnArrival) {
            onAward(nullptr);
        }
    }
    // The number left covers free and paid challenges together, and the free ones are used first.
    // With 3 paid ones allowed, 7 left shows as 4 free; 2 left shows as 0 free, as the difference
    // would be negative.
    const auto left = static_cast<int>(info->challenges_left);
    const int paid = paidChallenges();
    m_total->setString(format("%d/%d", left, kFreeChallenges + paid));
    m_free->setString(format("%d", std::max(0, left - paid)));
    m_challengesLeft = left;
    createRankInfo(info->rows);
    unsigned silver = 0;
    unsigned power = 0;
    // Has to follow createRankInfo(), because m_ownRank is set while the player's own row is
    // built. When the reply holds no such row, the rank known before is used. These labels show
    // the prize of the present rank, so they also replace what onAward() may just have written.
    LIB_FORMULA::get_arena_rank_prize(m_ownRank, silver, power);
    m_prizeSilver->setString(format("%d", static_cast<int>(silver)));
    m_prizePower->setString(format("%d", static_cast<int>(power)));
    if (info->cooldown_seconds != 0) {
        // The count is kept as a signed int; without the limit, a larger value would turn negative
        // and pass for a cool-down already over.
        m_coolDown = static_cast<int>(std::min<uint32_t>(info->cooldown_seconds, INT32_MAX));
        m_rows->setVisible(false);
        m_coolDownNode->setVisible(true);
        // Called by hand so that the text is there at once and not after the first tick. The call
        // takes a second off like any other: 300 shows as 04:59.
        updateTime(0);
        schedule({this, &PnlSportsLayer::updateTime}, kTick);
    } else {
        m_rows->setVisible(true);
        m_coolDownNode->setVisible(false);
    }
}

void PnlSportsLayer::createRankInfo(std::span<const user_arena_rank_info_t> rows) {
    // Each info reply builds the rows anew, so the old cells and lines go first; otherwise they
    // would pile up under the new ones.
    m_rows->removeAllChildrenWithCleanup(true);
    size_t shown = 0;
    for (const user_arena_rank_info_t& row : rows) {
        // An id of 0 marks the end of the filled rows, and the limit keeps a longer reply from
        // running off the panel.
        if (row.user_id == 0 || shown >= kArenaInfoRows) {
            break;
        }
        Node* cell = rankInfoCell(row);
        // The first row stands at 540 - 90 = 450, the second at 360, and so on downwards.
        const float y = kRowTop - kRowStep * static_cast<float>(shown + 1);
        cell->setPosition(0, y);
        m_rows->addChild(cell);
        // The line lies just under its row; the last slot has nothing below it to part from, so it
        // gets none.
        if (shown + 1 < kArenaInfoRows) {
            Sprite* line = Sprite::create("PnlSportsResource/line.png");
            line->setAnchorPoint({0, 1});
            line->setPosition(0, y - kSeparatorGap);
            m_rows->addChild(line);
        }
        ++shown;
    }
}

// Builds a row and, for the player's own, also records m_ownRank, which onGetAnenaComplete() reads
// afterwards. Only the rows of others get the callback that starts a challenge, so tapping one's
// own row does not lead to a battle.
Node* PnlSportsLayer::rankInfoCell(const user_arena_rank_info_t& row) {
    UserData* user = UserData::sharedInstance();
    const bool own = row.user_id == user->roleId;
    Node* cell = Node::create();
    if (LabelAtlas* rank =
            LabelAtlas::create(std::to_string(row.rank), "public/lblnum.png", kDigitWidth, kDigitHeight, '0')) {
        rank->setScale(kRankScale);
        rank->setAnchorPoint({0.5f, 0.5f});
        rank->setPosition(60, 25);
        cell->addChild(rank);
    }
    KvScaleButton* button = KvScaleButton::create(
        own ? "PnlSportsResource/cellplayer.png" : "PnlSportsResource/cellotherplayer.png", kRowPriority);
    // The head, the names and the power all hang on the button, so without it the row is just its
    // rank number.
    if (!button) {
        return cell;
    }
    button->setAnchorPoint({0, 0});
    button->setPosition(150, 5);
    cell->addChild(button);
    if (own) {
        m_ownRank = row.rank;
    } else {
        // The tag takes the opponent's id to onFight(), the one thing the callback learns about
        // the row.
        button->setTag(static_cast<int32_t>(row.user_id));
        button->setEndCallback({this, &PnlSportsLayer::onFight});
    }
    const Size size = button->getContentSize();
    if (KvButton* head = KvButton::create("public/circle_bg.png", kRowPriority - 1)) {
        head->setTag(static_cast<int32_t>(row.user_id));
        head->setScale(kHeadScale);
        head->setImage(format("headicon/headicon_%d.png", static_cast<int>(row.role_type)).c_str(), 1);
        head->setAnchorPoint({0, 0.5f});
        head->setPosition(10, size.height / 2);
        button->addChild(head);
    }
    Sprite* badge = Sprite::create("PnlSportsResource/lv_bg.png");
    badge->setPosition(40, 9);
    const Size badgeSize = badge->getContentSize();
    LabelTTF* level = LabelTTF::create(format("%d", static_cast<int>(row.level)), kFont, 16);
    level->setPosition(badgeSize.width / 2, badgeSize.height / 2);
    badge->addChild(level);
    button->addChild(badge, 2);
    LabelTTF* nick = LabelTTF::create(row.nick.str(), kFont, 22);
    nick->setAnchorPoint({0, 0.5f});
    nick->setPosition(70 + 30, 40 + 12);
    button->addChild(nick);
    // The player's own row shows the hero's power as the client counts it.
    const int power = own && user->getHero() ? user->getHero()->getFightPoint() : static_cast<int>(row.fight_power);
    LabelTTF* fight = LabelTTF::create(format("战力：%d", power), kFont, 18);
    fight->setAnchorPoint({0, 0.5f});
    fight->setPosition(60 + 40, 15 + 5);
    fight->setColor(own ? kOwnPower : kOtherPower);
    button->addChild(fight);
    if (!own) {
        Sprite* mark = Sprite::create("PnlSportsResource/fight.png");
        mark->setScale(kFightMarkScale);
        mark->setPosition(410, 45);
        button->addChild(mark);
    }
    return cell;
}

// Chooses by the challenges left. With 3 paid ones allowed, 4 or more left means a free one
// remains and the challenge goes out at once; 1 to 3 asks whether to pay; 0 points to a higher VIP
// level, or tells the player to come back tomorrow.
void PnlSportsLayer::onFight(Node* row) {
    if (!row) {
        return;
    }
    // Kept in a member because sureFight() runs later, from the message box, where the row is no
    // longer at hand.
    m_opponent = static_cast<uint32_t>(row->getTag());
    const int paid = paidChallenges();
    if (m_challengesLeft > paid) {
        ArenaLaunch::challenge(m_opponent);
        return;
    }
    KvTopLayer* top = KvTopLayer::getInstance();
    if (m_challengesLeft != 0) {
        KvMessageBox* box =
            KvMessageBox::create(KvMessageBox::kConfirmOrCancel, "", "你的免费次数已经用完，是否花费5黄金继续挑战",
                                 {this, &PnlSportsLayer::sureFight}, {});
        if (box) {
            box->setMsgAlignment(TextAlignment::Center);
            top->addChild(box);
        }
        return;
    }
    // At the top level there is no higher one to offer, so a tip takes the place of the question.
    if (UserData::sharedInstance()->getVipLevel() >= kTopVipLevel) {
        top->ShowTip("挑战次数已达到上限，请明天再来!");
        return;
    }
    KvMessageBox* box = KvMessageBox::create(KvMessageBox::kConfirmOrCancel, "", "升级vip可增加挑战次数！",
                                             {this, &PnlSportsLayer::onGotoVip}, {});
    if (box) {
        box->setMsgAlignment(TextAlignment::Center);
        top->addChild(box);
    }
}

// The gold is checked when the player confirms, since it may have changed while the box was open.
void PnlSportsLayer::sureFight([[maybe_unused]] Node* sender) {
    if (UserData::sharedInstance()->getGold() < kPaidChallengeGold) {
        GoldGuideMessageBox::showGetGuideLayer("您的黄金不足，无法再次挑战，是否充值?");
        return;
    }
    // The 5 gold come off when the server accepts the challenge, not before.
    ArenaLaunch::challenge(m_opponent, kPaidChallengeGold);
}

void PnlSportsLayer::onGotoVip([[maybe_unused]] Node* sender) {
    GameManager::sharedInstance()->showLayerWithMenuType(kMenuVip, kSubLayerNewRoot);
}

// No hero is passed, so ArenaLaunch takes the running town's to keep its position. The result is
// not needed: false means that the reply belonged to no waiting challenge.
void PnlSportsLayer::onStartArenaFightComplete(Object* reply) {
    // The scene switch takes the whole town with this panel; nothing of the panel runs after it.
    ArenaLaunch::start(reply);
}

void PnlSportsLayer::updateTime([[maybe_unused]] float dt) {
    --m_coolDown;
    // Reached by the last tick and by onArenaCDComplete(), which sets 0 first, so that the step
    // above makes it -1. Back at 0, clearingPrice() and the confirmation see a finished cool-down.
    // The timer is taken off here, or it would go on ticking.
    if (m_coolDown <= 0) {
        m_coolDown = 0;
        unschedule({this, &PnlSportsLayer::updateTime});
        m_rows->setVisible(true);
        m_coolDownNode->setVisible(false);
        return;
    }
    // An empty text means the wait is too long to show, and the label keeps what it had.
    if (const std::string text = coolDownText(m_coolDown); !text.empty()) {
        m_time->setString(text);
    }
}

// The price here serves the question and a first look at the gold; nothing is sent yet. The
// count-down goes on behind the box, so onConfirmCancelCoolDown() works the price out again.
void PnlSportsLayer::onCleanCD([[maybe_unused]] Node* sender) {
    const uint32_t price = clearingPrice(m_coolDown);
    if (UserData::sharedInstance()->getGold() < price) {
        GoldGuideMessageBox::showGetGuideLayer("您的黄金不足，无法进行冷却消除，是否充值？");
        return;
    }
    const std::string text = format("花费%d黄金取消冷却", static_cast<int>(price));
    if (RemindMessageBox* box = RemindMessageBox::create(RemindMessageBox::kArenaCoolDown, text.c_str(),
                                                         {this, &PnlSportsLayer::onConfirmCancelCoolDown},
                                                         {this, &PnlSportsLayer::onConfirmCancelCoolDownCancel})) {
        box->showMessageBox();
    }
}

// Goes by the seconds left now, not by those in the question. Asked at 130 seconds, the box says 3
// gold; confirmed 20 seconds later, at 110, the price sent is 2. If the wait has ended meanwhile,
// nothing is sent.
void PnlSportsLayer::onConfirmCancelCoolDown([[maybe_unused]] Node* sender) {
    if (m_coolDown < 1) {
        KvTopLayer::getInstance()->ShowTip("您的冷却时间已结束，无需花费黄金消除！");
        return;
    }
    const uint32_t price = clearingPrice(m_coolDown);
    if (UserData::sharedInstance()->getGold() >= price) {
        // The count-down runs on after this request; onArenaCDComplete() ends it when the success
        // notice arrives.
        OnlineManager::sharedManager()->cancelCoolDownToOnline(kCoolDownKind, price);
    } else {
        GoldGuideMessageBox::showGetGuideLayer("您的黄金不足，无法进行冷却消除，是否充值?");
    }
}

// Ends the wait through updateTime(), so that stopping the timer and showing the rows again are
// written in one place.
void PnlSportsLayer::onArenaCDComplete() {
    m_coolDown = 0;
    updateTime(0);
}

// Runs from a tap and, with a null sender, straight from the info reply, so the sender must stay
// unused. The amounts are those of the rank the prize was earned with, which may differ from the
// present rank.
void PnlSportsLayer::onAward([[maybe_unused]] Node* sender) {
    unsigned silver = 0;
    unsigned power = 0;
    LIB_FORMULA::get_arena_rank_prize(m_prizeRank, silver, power);
    m_prizeSilver->setString(format("%d", static_cast<int>(silver)));
    m_prizePower->setString(format("%d", static_cast<int>(power)));
    if (RankAwardMessageBox* box = RankAwardMessageBox::create(static_cast<int>(silver), static_cast<int>(power),
                                                               {this, &PnlSportsLayer::onGetAward})) {
        KvTopLayer::getInstance()->addChild(box);
    }
}

// Only asks for the prize; the button goes when onGetPrizeComplete() hears of it, so until then
// the player can open the box again.
void PnlSportsLayer::onGetAward([[maybe_unused]] Node* sender) {
    OnlineManager::sharedManager()->userGetArenaRankPrize();
}

void PnlSportsLayer::onGetPrizeComplete() {
    m_award->setVisible(false);
}

// The windows opened here and below become children of this panel, above its order 0 nodes, and go
// with it when it closes.
void PnlSportsLayer::onRank([[maybe_unused]] Node* sender) {
    if (PnlArenaRankLayer* dialog = PnlArenaRankLayer::open(this)) {
        addChild(dialog, 1);
    }
}

void PnlSportsLayer::onReport([[maybe_unused]] Node* sender) {
    if (PnlArenaReportLayer* dialog = PnlArenaReportLayer::open(this)) {
        addChild(dialog, 1);
    }
}

void PnlSportsLayer::onWorship([[maybe_unused]] Node* sender) {
    if (PnlWorShipLayer* dialog = PnlWorShipLayer::open(this)) {
        addChild(dialog, 1);
    }
}

// Once the panel is destroyed, its destructor switches the music back to the town's.
void PnlSportsLayer::onClose([[maybe_unused]] Node* sender) {
    removeFromParent();
}
