// The 23 tables loaded from the built assets, against the XML parser merely reading the same files.

#include "Config/GameData.h"
#include "Engine/Core/FileUtils.h"
#include "bench/Figures.h"

#include <benchmark/benchmark.h>
#include <libxml/parser.h>

#include <array>
#include <string>
#include <tuple>

namespace {

using Tables = std::tuple<BattleMissionConf, ThrowAttackConfig, AIConfig, LVConf, CommunitymapConf, SkillConf,
                          PartnerSkillConf, RoleAttrConf, ItemConfig, ShopConf, SwapItemConfig, EquipUpgradeConfig,
                          RoleNerveConfig, RoleForceConfig, MonsterConf, PartnerConfig, BattleSceneConf,
                          PrestigeChallengeConfig, TaskConfig, TutorialConfig, AwardTaskConfig, VipConf, ActivityConf>;

// In the order the tables are declared above, which is the order the game loads them in.
constexpr std::array<const char*, std::tuple_size_v<Tables>> kFiles{"config/mission_config.xml",
                                                                    "config/throw_attack_config.xml",
                                                                    "config/ai_config.xml",
                                                                    "config/level_config.xml",
                                                                    "config/community_config.xml",
                                                                    "config/skill.xml",
                                                                    "config/partner_skill.xml",
                                                                    "config/role_attr_config.xml",
                                                                    "config/item.xml",
                                                                    "config/shop.xml",
                                                                    "config/swap.xml",
                                                                    "config/equip_upgrade.xml",
                                                                    "config/nerve_config.xml",
                                                                    "config/role_force_config.xml",
                                                                    "config/monster_config.xml",
                                                                    "config/partner.xml",
                                                                    "config/scence_config.xml",
                                                                    "config/prestige_challenge.xml",
                                                                    "config/tasks.xml",
                                                                    "config/tutorial.xml",
                                                                    "config/award_tasks.xml",
                                                                    "config/vip_config.xml",
                                                                    "config/activity_config.xml"};

// Pairs the table at each position of the tuple with the file name at the same position, so index
// 0 loads `BattleMissionConf` from config/mission_config.xml. The `&&` fold goes from left to
// right and stops at the first table that fails. The array's size rejects a name too many, but one
// too few compiles and leaves a null pointer, so a new table needs its type and its file at the
// same place.
template <size_t... Index>
bool loadAll(Tables& tables, std::index_sequence<Index...>) {
    return (std::get<Index>(tables).loadFromFile(kFiles[Index]) && ...);
}

// Times one load of the whole set per iteration. The asset root is set before the loop, outside
// the timing, because the names in `kFiles` are relative to it.
void loadTables(benchmark::State& state) {
    engine::FileUtils::sharedInstance()->setAssetRoot(benchAssets());
    for (auto _ : state) {
        // New tables for each pass, so no load meets the rows of the pass before. Building and
        // destroying them is therefore part of the measured time.
        Tables tables;
        if (!loadAll(tables, std::make_index_sequence<std::tuple_size_v<Tables>>())) {
            // SkipWithError only marks the run as failed and does not leave the function, hence
            // the return after it.
            state.SkipWithError("a table did not load");
            return;
        }
        // Makes the compiler treat the loaded tables as used, so the work can't be dropped as dead
        // code.
        benchmark::DoNotOptimize(tables);
    }
}

// The baseline: libxml2 builds and frees the tree of each of the same files, and nothing looks at
// the content. It opens the files itself, without FileUtils, so the root is joined to each name
// here.
void parseTables(benchmark::State& state) {
    const std::string root = benchAssets();
    for (auto _ : state) {
        for (const char* file : kFiles) {
            // XML_PARSE_NONET keeps the parser off the network. A missing file and a malformed one
            // both come back as null.
            xmlDocPtr document = xmlReadFile((root + "/" + file).c_str(), nullptr, XML_PARSE_NONET);
            if (!document) {
                state.SkipWithError("a table did not parse");
                return;
            }
            // The caller owns the tree. Freeing it inside the loop keeps memory level and counts
            // the release in the time.
            xmlFreeDoc(document);
        }
    }
}

} // namespace

// The macro registers each benchmark under its function's name, and the figure below refers to
// those names as strings, so a rename has to be made in both places.
BENCHMARK(loadTables);
BENCHMARK(parseTables);

// The constant exists for its initialiser, which registers the figure during static
// initialisation, before `main` runs.
[[maybe_unused]] const bool kTablesFigure = addFigure({"tables_vs_parse", "loadTables", "parseTables", 1.5});
