/*
 * Turns equipment levels and attribute numbers into display text by indexing fixed name tables; a
 * bounds check yields an empty name for an index past the end.
 */
#include "Player/Formulas/EquipAttribute.h"

#include "Engine/Core/Log.h"

#include <array>

namespace attrcal::EquipAttribute {
namespace {

constexpr unsigned kLevelsPerTier = 10;

constexpr std::array<const char*, 12> kTypeNames{"",     "血量", "外攻", "外防", "内攻", "内防",
                                                 "韧性", "暴击", "回血", "减伤", "加伤", "吸血"};

constexpr std::array<const char*, 25> kTierNames{"劣品", "下品", "中品", "上品", "绝品", "极品", "巨品", "青铜", "黑铁",
                                                 "白银", "黄金", "暗金", "红玉", "灵器", "宝器", "侠器", "玄武", "朱雀",
                                                 "白虎", "青龙", "玛瑙", "翡翠", "钻石", "天地", "玄黄"};

} // namespace

std::string getQualityName(unsigned level) {
    // Level 10 has step 0 and reads "劣品10级"; level 11 has tier 1 and step 1 and reads "下品1级".
    // Above level 250 the tier name is empty.
    const unsigned step = level % kLevelsPerTier;
    // The tenth level of a tier still belongs to it; level 0 wraps round to no tier at all.
    const unsigned tier = level / kLevelsPerTier - (step == 0 ? 1 : 0);
    const std::string name = tier < kTierNames.size() ? kTierNames[tier] : "";
    return name + engine::format("%d级", static_cast<int>(step == 0 ? kLevelsPerTier : step));
}

const char* getTypeName(EquipAttributeType_t type) {
    // A negative type becomes a huge index, so one comparison rejects it too.
    const auto index = static_cast<unsigned>(type);
    return index < kTypeNames.size() ? kTypeNames[index] : "";
}

} // namespace attrcal::EquipAttribute
