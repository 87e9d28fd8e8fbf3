#pragma once

#include "Player/HeroData.h"
#include "Player/PartnerData.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"
#include "tests/online/OnlineFixture.h"
#include "tests/player/PlayerFixtures.h"

/// A session whose replies write a player with a few table rows behind him: two items, three pieces of equipment
/// (a blade and a sword for slot 1, armour for slot 2) and two partners.
class PlayerOnlineTest : public OnlineTest {
protected:
    void SetUp() override;

    /// A piece on the wire: unique id, item id, level 3, two spare words, two washed attributes.
    static Bytes piece(uint32_t uniqueId, uint32_t itemId);
    static package_equipment_t pieceRecord(uint32_t uniqueId, uint32_t itemId);

    PlayerTables tables;
    UserData* user = nullptr;
    HeroData* hero = nullptr;
};
