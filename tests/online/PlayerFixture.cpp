/*
 * Prepares the player state that the online tests share: small item, partner and level tables,
 * then the user and hero singletons. It also builds one equipment piece in two matching forms, as
 * wire bytes and as the decoded record.
 */
#include "tests/online/PlayerFixture.h"

void PlayerOnlineTest::SetUp() {
    OnlineTest::SetUp();
    tables.install(GameData::pItemConfig, R"(
        <ITEMS_KIND ID="1"><ITEM item_id="10001" item_name="丹"/><ITEM item_id="10002" item_name="药"/></ITEMS_KIND>
        <ITEMS_KIND ID="4"><ITEM item_id="40001" item_name="刀" item_type="1"/>
            <ITEM item_id="40002" item_name="甲" item_type="2"/><ITEM item_id="40003" item_name="剑" item_type="1"/>
        </ITEMS_KIND>)");
    // Ids 1 and 2 are the partners a reply can create; other ids have no row.
    tables.install(GameData::pPartnerConfig, R"(
        <PARTNER ID="1" resourceID="201" item_id="60001" name="唐婉" profession="2" quarty="2" talent="1"
            talent_value="5" partner_fac="1" aptitude_fac="1" HP="1" inAtt="1" outAtt="1" inDef="1" outDef="1"/>
        <PARTNER ID="2" resourceID="202" item_id="60002" name="萧峰" profession="1" quarty="3" talent="2"
            talent_value="8" partner_fac="1" aptitude_fac="1" HP="1" inAtt="1" outAtt="1" inDef="1" outDef="1"/>)");
    tables.levels();
    user = UserData::sharedInstance();
    hero = user->getHero();
}

// Nine words and 16 zero bytes, 52 in all. The pairs 1, 40 and 2, 55 are the attached values.
Bytes PlayerOnlineTest::piece(uint32_t uniqueId, uint32_t itemId) {
    return Bytes().u32(uniqueId).u32(itemId).u32(3).u32(0).u32(0).u32(1).u32(40).u32(2).u32(55).zeros(16);
}

// What `piece` must decode to; change both together.
package_equipment_t PlayerOnlineTest::pieceRecord(uint32_t uniqueId, uint32_t itemId) {
    package_equipment_t record;
    record.unique_id = uniqueId;
    record.item_id = itemId;
    record.level = 3;
    record.attached[0] = {1, 40};
    record.attached[1] = {2, 55};
    return record;
}
