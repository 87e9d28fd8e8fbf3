// Each of the game's tables read from arbitrary bytes: the first byte picks the table, the rest is its file.

#include "Config/GameData.h"
#include "Engine/Core/FileUtils.h"
#include "tests/fuzz/FuzzSupport.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <tuple>

namespace {

using Tables = std::tuple<BattleMissionConf, ThrowAttackConfig, AIConfig, LVConf, CommunitymapConf, SkillConf,
                          PartnerSkillConf, RoleAttrConf, ItemConfig, ShopConf, SwapItemConfig, EquipUpgradeConfig,
                          RoleNerveConfig, RoleForceConfig, MonsterConf, PartnerConfig, BattleSceneConf,
                          PrestigeChallengeConfig, TaskConfig, TutorialConfig, AwardTaskConfig, VipConf, ActivityConf>;
constexpr size_t kTableCount = std::tuple_size_v<Tables>;
// The count is also the divisor that picks a table, so a change to the list shifts which table a
// saved input reaches.
static_assert(kTableCount == 23);

// Turns a run-time number into a type by counting Index up until it matches. The constexpr test
// ends the recursion at kTableCount, where tuple_element_t would no longer compile. The table is a
// fresh local, so no rows carry over between inputs.
template <size_t Index = 0>
void loadTable(size_t which, const std::string& asset) {
    if constexpr (Index < kTableCount) {
        if (which == Index) {
            std::tuple_element_t<Index, Tables> table;
            table.loadFromFile(asset);
            return;
        }
        loadTable<Index + 1>(which, asset);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::silenceLog();
    engine::FileUtils::sharedInstance()->setAssetRoot(fuzz::scratch());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    fuzz::writeScratch("config/table.xml", std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    // A first byte of 28 gives 28 % 23 = 5, which is SkillConf, counting from 0.
    loadTable(data[0] % kTableCount, "config/table.xml");
    return 0;
}
