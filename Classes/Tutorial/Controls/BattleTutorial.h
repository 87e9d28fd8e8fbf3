#pragma once

#include "Controlls/GrayLayer.h"
#include "Engine/Core/Retained.h"

#include <string>
#include <vector>

namespace engine {
class Sprite;
}

/// The first battle's hint: the fight stands still under two pointing pictures, with the battle's controls hidden,
/// until a touch; the role then never sees it again.
class BattleTutorial : public GrayLayer {
public:
    static constexpr int32_t kTouchPriority = -129;
    static constexpr const char* kSeenName = "battle";

    static BattleTutorial* create() { return engine::create<BattleTutorial>(); }
    BattleTutorial();
    ~BattleTutorial() override;
    bool init();

    void setLeftPosition(engine::Point point);
    void setRightPosition(engine::Point point);
    /// Keeps the controls and hides them until the hint goes.
    void dismissControl(const std::vector<engine::Node*>& controls);
    void displayControl();

    /// The role's key under which the hint is marked as seen.
    static std::string seenKey(uint32_t roleId);

    bool ccTouchBegan(engine::Touch* touch) override;

private:
    engine::Sprite* m_left = nullptr;
    engine::Sprite* m_right = nullptr;
    std::vector<engine::Retained<engine::Node>> m_controls;
};
