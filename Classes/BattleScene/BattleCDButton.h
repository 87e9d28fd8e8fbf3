#pragma once

#include "BattleScene/BattleButtonBase.h"

namespace engine {
class ProgressTimer;
}

/// A battle button with a cool-down: a press runs its handler, which says whether the button then cools down; a
/// radial shade sweeps over the picture for the cool-down, and presses while it sweeps do nothing.
class BattleCDButton : public BattleButtonBase {
public:
    /// The press handler sets its flag to start the cool-down.
    using Began = engine::Callback<engine::Node*, bool&>;
    static constexpr int32_t kCoolDownActionTag = 10;

    static BattleCDButton* create(const std::string& normal, const std::string& progress, float coolDown,
                                  const Began& began, const Handler& ended);
    static BattleCDButton* create(const std::string& file, float coolDown, const Began& began, const Handler& ended);
    /// The pictures by their interface-image ids.
    static BattleCDButton* create(uint32_t normalId, uint32_t progressId, float coolDown, const Began& began,
                                  const Handler& ended);
    static BattleCDButton* create(uint32_t id, float coolDown, const Began& began, const Handler& ended);
    bool init(const std::string& normal, const std::string& progress, float coolDown, const Began& began,
              const Handler& ended);

    /// Starts the sweep of the cool-down.
    void showProgressSprite();
    bool isCoolingDown() const;
    engine::ProgressTimer* getProgress() const { return m_progress; }

private:
    void pressed() override;
    void released() override;

    engine::ProgressTimer* m_progress = nullptr;
    float m_coolDown = 0;
    Began m_began;
    Handler m_ended;
};
