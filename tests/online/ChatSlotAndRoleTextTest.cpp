/*
 * Checks two text-level duties of OnlineManager: reading one saved chat message back from the
 * key-value store, and building the JSON text that describes a role. The first test writes the
 * keys by hand, so it pins the stored key names as well as the values. The role tests compare
 * whole strings, so member order and escaping are fixed to the character.
 */
#include "Engine/Services/UserDefault.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Records.h"

#include <gmock/gmock.h>

TEST(ChatSlots, ASlotIsReadFromItsNineKeysAndAnUnwrittenOneHasDefaults) {
    engine::UserDefault* store = engine::UserDefault::sharedInstance();
    ASSERT_FALSE(store->open(""));
    // A key is the store name, the role, "Message", the field and the slot run together: "Friend",
    // 77 and slot 3 give Friend77MessageUserID3.
    store->setIntegerForKey("Friend77MessageUserID3", 1001);
    store->setIntegerForKey("Friend77MessageTime3", 1700000000);
    store->setStringForKey("Friend77MessageNick3", "侠客");
    store->setIntegerForKey("Friend77MessageLevel3", 30);
    store->setIntegerForKey("Friend77MessageUnitID3", 2);
    store->setIntegerForKey("Friend77MessageVipLevel3", 4);
    store->setIntegerForKey("Friend77MessageChannelID3", 1);
    store->setIntegerForKey("Friend77MessageTargetID3", 88);
    store->setStringForKey("Friend77MessageMsg3", "你好");

    messageBody read;
    const messageBody returned = OnlineManager::loadMessage("Friend", 77, 3, read);
    const messageBody expected{1001, 1700000000, "侠客", 30, 2, 4, 1, 88, "你好"};
    EXPECT_EQ(read, expected);
    EXPECT_EQ(returned, expected);

    // Another slot, role or store finds nothing, and the unit id defaults to 1.
    const messageBody empty{0, 0, "", 0, 1, 0, 0, 0, ""};
    for (const auto& [storeName, role, slot] : {std::tuple{"Friend", 77, 4}, {"Friend", 78, 3}, {"Global", 77, 3}}) {
        // Prefilled with junk, so a field the loader skips shows up as a 5 or an "x".
        messageBody other{5, 5, "x", 5, 5, 5, 5, 5, "x"};
        EXPECT_EQ(OnlineManager::loadMessage(storeName, role, slot, other), empty) << storeName << role << slot;
    }
}

TEST(RoleText, TheStoreGetsTheRoleAsOneObjectInAFixedMemberOrder) {
    // The role id is quoted while the other numbers are not, and the zone name counts from one: id
    // 0 gives 1, id 9 gives 10.
    EXPECT_EQ(OnlineManager::loginGameRoleText(12, 40001, "侠客", 0),
              R"({"roleLevel":12,"roleId":"40001","roleName":"侠客","zoneId":0,"zoneName":"霜岭1区"})");
    EXPECT_EQ(OnlineManager::loginGameRoleText(1, 7, "", 9),
              R"({"roleLevel":1,"roleId":"7","roleName":"","zoneId":9,"zoneName":"霜岭10区"})");
}

TEST(RoleText, ARoleNameCannotBreakOutOfItsString) {
    EXPECT_EQ(OnlineManager::loginGameRoleText(3, 5, "a\",\"roleId\":\"1", 0),
              R"({"roleLevel":3,"roleId":"5","roleName":"a\",\"roleId\":\"1","zoneId":0,"zoneName":"霜岭1区"})");
    EXPECT_EQ(OnlineManager::loginGameRoleText(3, 5, "back\\slash\nline\x01", 0),
              R"({"roleLevel":3,"roleId":"5","roleName":"back\\slash\nline\u0001","zoneId":0,"zoneName":"霜岭1区"})");
}
