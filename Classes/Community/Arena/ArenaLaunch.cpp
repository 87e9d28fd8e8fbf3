/*
 * Keeps the one challenge that waits for its reply, in a function-local static that all callers
 * share. challenge() records it and sends the request; start() matches a reply by opponent id,
 * clears the record, settles the gold and hands the opponent to the plugged-in starter. A battle
 * can begin only if setStarter() has run before the reply arrives.
 */
#include "Community/Arena/ArenaLaunch.h"

#include "Community/CmtHero.h"
#include "Community/CmtMap.h"
#include "Community/CommunityLayer.h"
#include "Engine/Core/Log.h"
#include "GameManager.h"
#include "Network/OnlineManager.h"
#include "Player/ArenaOpponent.h"
#include "Player/UserData.h"

#include <utility>

namespace {

/// The unit kind of an enemy hero.
constexpr int kEnemyHeroKind = 8;

struct Waiting {
    bool waiting = false;
    uint32_t opponentId = 0;
    uint32_t paidGold = 0;
};

Waiting& waiting() {
    static Waiting challenge;
    return challenge;
}

ArenaLaunch::Starter& starter() {
    static ArenaLaunch::Starter start;
    return start;
}

} // namespace

void ArenaLaunch::setStarter(Starter start) {
    starter() = std::move(start);
}

int ArenaLaunch::challenge(uint32_t opponentId, uint32_t paidGold) {
    // Recorded before the request goes out and in place of any earlier challenge, so only the
    // latest opponent's reply can match.
    waiting() = {true, opponentId, paidGold};
    return OnlineManager::sharedManager()->userStartArenaBattle(opponentId);
}

void ArenaLaunch::forget() {
    waiting() = {};
}

bool ArenaLaunch::start(engine::Object* reply, const CmtHero* hero) {
    const auto* foe = dynamic_cast<ArenaOpponent*>(reply);
    const Waiting challenge = waiting();
    if (!foe || !challenge.waiting || foe->userId != challenge.opponentId) {
        return false;
    }
    // Cleared before anything else, so the same reply from a second screen fails the check above
    // and cannot pay or start twice.
    waiting() = {};
    if (challenge.paidGold > 0) {
        UserData::sharedInstance()->spendGold(challenge.paidGold);
    }
    GameManager* flow = GameManager::sharedInstance();
    if (!hero) {
        const CommunityLayer* town = flow->getCommunityLayer();
        const CmtMap* map = town ? town->getMap() : nullptr;
        hero = map ? map->getHero() : nullptr;
    }
    if (hero) {
        flow->setCommunityPos(hero->getPosition());
    }
    const Starter& start = starter();
    if (!start) {
        engine::log("arena challenge of %u: no arena battle to start", foe->userId);
        return true;
    }
    // The enemy kind goes on a copy, which leaves the reply's unit as it came.
    UnitBaseConf opponent = foe->unit;
    opponent.kind = kEnemyHeroKind;
    start(opponent, foe->skill1, foe->skill2, static_cast<int>(foe->userId));
    return true;
}
