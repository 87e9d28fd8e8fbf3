#pragma once

#include "Config/UnitBaseConf.h"

#include <cstdint>
#include <functional>

class CmtHero;
namespace engine {
class Object;
}

/// The one way into an arena battle. The arena screen and the town's duel both send their challenge through it and
/// hand it every fight-start reply they hear; a reply starts exactly one battle, that of the challenge waiting for
/// it, however many screens heard it.
class ArenaLaunch {
public:
    /// Switches to the arena scene and loads its battle; the scene flow plugs it in.
    using Starter = std::function<void(const UnitBaseConf& opponent, int skill1, int skill2, int opponentId)>;

    static void setStarter(Starter starter);
    /// Asks the server for the opponent's fighting data. The gold of a paid challenge comes off only when the server
    /// accepts it.
    static int challenge(uint32_t opponentId, uint32_t paidGold = 0);
    /// Starts the battle of the waiting challenge from its reply: the paid gold comes off, the hero's town position
    /// is kept (the map that heard the reply gives its hero; else the running town's), and the scene switches.
    /// False, and nothing done, when no challenge of that opponent waits.
    static bool start(engine::Object* reply, const CmtHero* hero = nullptr);
    /// Forgets the challenge waiting, as when its request failed.
    static void forget();
};
