#pragma once

#include "Engine/Core/Retained.h"
#include "Engine/Scene/Sprite.h"

#include <string_view>

namespace engine {
class LabelTTF;
class ProgressTimer;
} // namespace engine

class BattleUnitSprite;

/// The common part of the battle's unit bars: bound to one unit at a time, it shows the unit's portrait, name,
/// level and HP. A bar may be made before its unit, and shows nothing of a unit until one is attached.
class HpBarBase : public engine::Sprite {
public:
    /// Progress bars start a little short of full.
    static constexpr float kStartPercent = 99.9f;

    bool initWithFrame(std::string_view picture);
    /// Shows the HP; nothing in the base.
    virtual void setBar(int hp, int maxHp);
    /// Binds the unit and shows it; a dead unit's bar hides 2 s later.
    virtual void attachUnit(BattleUnitSprite* unit);

    /// Shows the bound unit's HP; a dead unit other than a hero lets go and hides 3 s later.
    void resetHpBar();
    void detachUnit();
    void hideSelf(float dt);
    BattleUnitSprite* getUnit() const { return m_unit; }

    /// A horizontal bar of `picture` filling from the left (or the right), at `percent`.
    static engine::ProgressTimer* makeBar(std::string_view picture, bool fromRight = false);
    /// Moves a bar to `percent` in the time the change takes.
    static void moveBar(engine::ProgressTimer* bar, float percent, float secondsPerPercent);

protected:
    /// Binds without showing.
    void bind(BattleUnitSprite* unit);
    /// Binds the unit and shows its portrait, name and level; false without a unit.
    bool bindAndShow(BattleUnitSprite* unit);
    void showPortrait(std::string_view picture);
    void cancelHide();

    engine::Sprite* m_portrait = nullptr;
    engine::LabelTTF* m_level = nullptr;
    engine::LabelTTF* m_name = nullptr;
    engine::Point m_portraitAt;
    engine::Weak<BattleUnitSprite> m_unit;
};
