#include "BattleScene/BattleWorld.h"

// The newest world is the running one; a battle has one at a time.
BattleWorld::BattleWorld() {
    s_current = this;
}

BattleWorld::~BattleWorld() {
    if (s_current == this) {
        s_current = nullptr;
    }
}
