/*
 * Judges the player's progress in the server-opening event and records it in UserDataEx. Some
 * checks run on notifications, such as a level change, and others are called directly with a new
 * value or none. Targets count for the current event day and go through reach into
 * serverStartTargets; enlisted cards and partner aptitude go into serverStartFlags. Both paths end
 * in refreshTown, so the town's effect follows the data.
 */
#include "Community/StartServer/ServerStartJudgeNode.h"

#include "Community/CommunityLayer.h"
#include "Config/GameData.h"
#include "Engine/Core/NotificationCenter.h"
#include "GameManager.h"
#include "Notifications.h"
#include "Player/HeroData.h"
#include "Player/PartnerData.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"

using namespace engine;

namespace {

constexpr uint32_t kFirstEliteMission = 10001;
constexpr uint32_t kPeachGardenElite = 10004;
constexpr uint32_t kDayOneStage = 16;
constexpr uint32_t kDaySixStage = 43;
constexpr uint32_t kNerveTarget = 6;
constexpr unsigned kForceTarget = 2;
constexpr int kTierStep = 10;
constexpr uint32_t kAptitudeShift = 16;
constexpr uint32_t kAptitudeMask = 0xFFu << kAptitudeShift;

struct CardBit {
    int cardId;
    uint32_t bit;
};
// The bits fill the lowest five places of serverStartFlags, below the claim bits from 8 and the
// aptitude byte from 16.
constexpr CardBit kEnlistCards[] = {{60049, 1}, {60047, 2}, {60048, 4}, {60051, 8}, {60053, 16}};

int today() {
    return UserData::sharedInstance()->getUserDataEx()->serverStartDay;
}

} // namespace

// Null when there is no judge node or the stored node is of another type, so callers must check.
ServerStartJudgeNode* ServerStartJudgeNode::running() {
    return dynamic_cast<ServerStartJudgeNode*>(GameManager::sharedInstance()->getServerStartJudgeNode());
}

ServerStartJudgeNode::ServerStartJudgeNode() {
    NotificationCenter* notes = NotificationCenter::sharedInstance();
    notes->addObserver(note::LVCHANGE_NOTE, {this, &ServerStartJudgeNode::onLvChange});
    notes->addObserver(note::PARTNER_ONPLAY_NOTE, {this, &ServerStartJudgeNode::onPartnerOnPlay});
    notes->addObserver(note::UPGRADE_FORCE_NOTE, {this, &ServerStartJudgeNode::onUpgradeForce});
    notes->addObserver(note::SETUSERATTR_NOTE, {this, &ServerStartJudgeNode::onSpendGold});
    notes->addObserver(note::NERVE_UPGRADE_SUCC_NOTE, {this, &ServerStartJudgeNode::onNerveUpgrade});
}

ServerStartJudgeNode::~ServerStartJudgeNode() {
    // The observers hold callbacks into this object, so they must be gone before it is.
    NotificationCenter::sharedInstance()->removeAllObservers(this);
}

bool ServerStartJudgeNode::init() {
    if (!Node::init()) {
        return false;
    }
    // These two checks read stored state and need no note, so progress made before the node
    // existed is picked up at once.
    maxMissionChange();
    partnerExpChange();
    return true;
}

void ServerStartJudgeNode::refreshTown() {
    // Without a town layer the effect is skipped, but the recorded bits stay.
    if (CommunityLayer* town = GameManager::sharedInstance()->getCommunityLayer()) {
        town->setStartPlatformEffect();
    }
}

// Only adds bits, so reaching the same target again changes nothing in the data.
void ServerStartJudgeNode::reach(uint32_t bit) {
    UserData::sharedInstance()->getUserDataEx()->serverStartTargets |= bit;
    refreshTown();
}

// A multiple of ten still belongs to the tier below: levels 11 to 20 give tier 1 and 21 gives tier
// 2. For level 20, 20 / 10 is 2, less 1.
int ServerStartJudgeNode::strengthenTier(int level) {
    int tier = level / kTierStep;
    if (level % kTierStep == 0) {
        --tier;
    }
    return tier;
}

void ServerStartJudgeNode::onLvChange([[maybe_unused]] Object* note) {
    const HeroData* hero = UserData::sharedInstance()->getHero();
    if (!hero) {
        return;
    }
    const int level = hero->getLV();
    // Limits are tested with >=, so a jump over the exact level still counts. Days 4 and 6 have no
    // level target. Day 7 uses kTarget3 because its level target is listed third.
    switch (today()) {
    case 1:
        if (level >= 20) {
            reach(kTarget1);
        }
        break;
    case 2:
        if (level >= 30) {
            reach(kTarget1);
        }
        break;
    case 3:
        if (level >= 35) {
            reach(kTarget1);
        }
        break;
    case 5:
        if (level >= 38) {
            reach(kTarget1);
        }
        break;
    case 7:
        if (level >= 40) {
            reach(kTarget3);
        }
        break;
    default:
        break;
    }
}

void ServerStartJudgeNode::onSpendGold([[maybe_unused]] Object* note) {
    const uint32_t gold = UserData::sharedInstance()->rechargeTotal;
    const int day = today();
    // Gold is the third target on days 5 and 6 but the first on day 7, hence the different bits.
    if ((day == 5 && gold >= 50) || (day == 6 && gold >= 100)) {
        reach(kTarget3);
    } else if (day == 7 && gold >= 200) {
        reach(kTarget1);
    }
}

void ServerStartJudgeNode::onNerveUpgrade([[maybe_unused]] Object* note) {
    const HeroData* hero = UserData::sharedInstance()->getHero();
    // The comparison is strict, so the target is first met at nerve level 7.
    if (hero && today() == 6 && hero->getNerveLevel() > kNerveTarget) {
        reach(kTarget2);
    }
}

void ServerStartJudgeNode::onPartnerOnPlay([[maybe_unused]] Object* note) {
    if (today() == 3) {
        reach(kTarget3);
    }
}

void ServerStartJudgeNode::onUpgradeForce([[maybe_unused]] Object* note) {
    const HeroData* hero = UserData::sharedInstance()->getHero();
    // Strict as well: force level 3 is the first that counts.
    if (hero && today() == 5 && GameData::getRoleForceLevel(hero->getInForceExp()) > kForceTarget) {
        reach(kTarget2);
    }
}

void ServerStartJudgeNode::maxMissionChange() {
    const uint32_t won = UserData::sharedInstance()->getUserDataEx()->lastWonMission;
    const int day = today();
    // A win beyond the stage counts too, so on day 1 a last won mission of 20 meets the limit of
    // 16.
    if ((day == 1 && won >= kDayOneStage) || (day == 6 && won >= kDaySixStage)) {
        reach(day == 1 ? kTarget3 : kTarget1);
    }
}

void ServerStartJudgeNode::partnerExpChange() {
    UserData* user = UserData::sharedInstance();
    // Starting from 0 means that an empty team meets neither limit.
    int highest = 0;
    // Seats are keyed by their number, and a lone partner may sit in any of them.
    for (const auto& [seat, partner] : user->battlePartners()) {
        if (partner) {
            highest = std::max(highest, partner->getLV());
        }
    }
    const int day = today();
    if (day == 4 && highest >= 20) {
        reach(kTarget3);
    } else if (day == 7 && highest >= 30) {
        reach(kTarget2);
    }
}

void ServerStartJudgeNode::friendAdd() {
    if (today() == 4) {
        reach(kTarget1);
    }
}

void ServerStartJudgeNode::maxEliteMissionChange(int missionId) {
    const auto mission = static_cast<uint32_t>(missionId);
    const int day = today();
    // The sign is checked because the cast turns a negative id into a huge number, -1 into
    // 4294967295, which would pass both limits.
    if (day == 2 && missionId >= 0 && mission >= kFirstEliteMission) {
        reach(kTarget3);
    } else if (day == 4 && missionId >= 0 && mission >= kPeachGardenElite) {
        reach(kTarget2);
    }
}

void ServerStartJudgeNode::equipmentLvChange(int level) {
    const int tier = strengthenTier(level);
    const int day = today();
    // Day 1 asks for at least level 11, day 2 for 21 and day 3 for 31, by the tiers of
    // strengthenTier.
    if ((day == 1 && tier >= 1) || (day == 2 && tier >= 2) || (day == 3 && tier >= 3)) {
        reach(kTarget2);
    }
}

void ServerStartJudgeNode::partnerEnlist(int cardId) {
    // A card outside the table changes nothing and doesn't refresh the town.
    for (const CardBit& card : kEnlistCards) {
        if (card.cardId == cardId) {
            UserData::sharedInstance()->getUserDataEx()->serverStartFlags |= card.bit;
            refreshTown();
            return;
        }
    }
}

void ServerStartJudgeNode::partnerAptitudeChange(int aptitude) {
    UserDataEx* extra = UserData::sharedInstance()->getUserDataEx();
    const auto recorded = static_cast<int>((extra->serverStartFlags & kAptitudeMask) >> kAptitudeShift);
    // Keeps the highest aptitude seen: a weaker partner can't lower it and close stages in
    // PnlOneWindow.
    if (aptitude <= recorded) {
        return;
    }
    // The old byte is cleared before the new one goes in, because 5 laid over 3 would read as 7.
    // The mask leaves the enlist and claim bits around it untouched.
    extra->serverStartFlags = (extra->serverStartFlags & ~kAptitudeMask) |
                              ((static_cast<uint32_t>(aptitude) << kAptitudeShift) & kAptitudeMask);
    refreshTown();
}
