/*
 * Turns the player's total experience and energy into bar percentages and label texts. The
 * constructor makes the bars, and refresh reads the player's data anew on each call, so the panel
 * must call it after a change. Widgets are held weakly, and each is tested before use.
 */
#include "Controlls/HeroGauges.h"

#include "Config/GameData.h"
#include "Controlls/PnlUtils.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/ProgressTimer.h"
#include "Player/HeroData.h"
#include "Player/UserData.h"

namespace {

constexpr int32_t kFiguresZ = 2;

} // namespace

HeroGauges::HeroGauges(engine::LabelTTF* level, engine::Sprite* expPlace, engine::LabelTTF* exp,
                       engine::Sprite* energyPlace, engine::LabelTTF* energy)
    : m_level(level),
      m_expBar(PnlUtils::createProcess(expPlace)),
      m_exp(exp),
      m_energyBar(PnlUtils::createProcess(energyPlace)),
      m_energy(energy) {
    // The bars already exist here, so raising the figures to z 2 can lift them above. A missing
    // label or one without a parent is skipped.
    for (engine::LabelTTF* label : {exp, energy}) {
        if (label && label->getParent()) {
            label->getParent()->reorderChild(label, kFiguresZ);
        }
    }
}

void HeroGauges::refresh() {
    UserData* user = UserData::sharedInstance();
    const int level = user->getLV();
    const HeroData* hero = user->getHero();
    const uint64_t exp = hero ? hero->getExp() : 0;
    const uint64_t levelStart = GameData::getLVExp(level);
    const uint64_t levelEnd = GameData::getLVExp(level + 1);
    // The experience is a running total, so the level's start is taken off: 1200 between 1000 and
    // 1500 shows as 200/500 and 40 percent. The values are unsigned, and without the comparison a
    // smaller total would wrap to a huge number.
    const uint64_t into = exp > levelStart ? exp - levelStart : 0;
    const uint64_t span = levelEnd > levelStart ? levelEnd - levelStart : 0;
    if (engine::ProgressTimer* bar = m_expBar.get()) {
        bar->setPercentage(span > 0 ? static_cast<float>(static_cast<double>(into) * 100 / static_cast<double>(span))
                                    : 0);
    }
    if (engine::LabelTTF* label = m_exp.get()) {
        label->setString(engine::format("%lld/%lld", static_cast<long long>(into), static_cast<long long>(span)));
    }
    const auto energy = static_cast<int>(user->getEnery());
    if (engine::ProgressTimer* bar = m_energyBar.get()) {
        // Whole-number division drops the fraction, so the bar moves in steps of one percent.
        bar->setPercentage(static_cast<float>(energy * 100 / static_cast<int>(UserData::kFullEnergy)));
    }
    if (engine::LabelTTF* label = m_energy.get()) {
        label->setString(engine::format("%d/%d", energy, static_cast<int>(UserData::kFullEnergy)));
    }
    if (engine::LabelTTF* label = m_level.get()) {
        label->setString(engine::format("Lv.%d", level));
    }
}
