#pragma once

#include "Engine/Core/Retained.h"

namespace engine {
class LabelTTF;
class ProgressTimer;
class Sprite;
} // namespace engine

/// The hero's level, the experience into it and the energy, as the sweep panels show them: two bars made over their
/// placeholders of the scene file, with their figures above them.
class HeroGauges {
public:
    HeroGauges() = default;
    HeroGauges(engine::LabelTTF* level, engine::Sprite* expPlace, engine::LabelTTF* exp, engine::Sprite* energyPlace,
               engine::LabelTTF* energy);

    void refresh();

private:
    engine::Weak<engine::LabelTTF> m_level;
    engine::Weak<engine::ProgressTimer> m_expBar;
    engine::Weak<engine::LabelTTF> m_exp;
    engine::Weak<engine::ProgressTimer> m_energyBar;
    engine::Weak<engine::LabelTTF> m_energy;
};
