#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Core/Color.h"
#include "Engine/Scene/Sprite.h"

#include <cstdint>

namespace engine {
class LabelTTF;
class ProgressTimer;
} // namespace engine

/// The amount an experience bar shows, apart from its total so that the two cannot be swapped by accident.
struct ExpValue {
    explicit constexpr ExpValue(int64_t amount) : value(amount) {}
    int64_t value;
};

/// What a full experience bar stands for.
struct ExpTotal {
    explicit constexpr ExpTotal(int64_t amount) : value(amount) {}
    int64_t value;
};

/// Where an experience bar's animation starts.
enum class ExpStart : bool {
    FromCurrent = false,
    FromZero = true,
};

/// A bar that fills to a value in an animation whose length follows the distance, with "value/total" counting along
/// and blinking red as it moves.
class ExpBar : public engine::Sprite {
public:
    /// The tag of the bar's filling action.
    static constexpr int32_t kFillActionTag = 143;
    /// A full bar fills in this many seconds.
    static constexpr float kFullFillSeconds = 0.5f;

    static ExpBar* create(const char* barImage) { return engine::create<ExpBar>(barImage); }
    bool init(const char* barImage);

    void SetLabelStyle(engine::Color colour, float size);
    /// Called with the bar at the end of each animation.
    void setCallback(const engine::Callback<engine::Node*>& callback) { m_callback = callback; }

    void setValue(ExpValue value, ExpTotal total, ExpStart start);
    void setValue(ExpValue value, ExpStart start);
    void setPercentage(float percent, ExpStart start);
    /// Shows "value/total" at once.
    void setLabel(int64_t value);

    int64_t getTotal() const { return m_total; }
    engine::ProgressTimer* getBar() const { return m_bar; }
    engine::LabelTTF* getLabel() const { return m_label; }

    void update(float dt) override;

private:
    void runEnd(engine::Node* sender);
    void labelActionOver(engine::Node* sender);
    void showPercentOfTotal();

    engine::ProgressTimer* m_bar = nullptr;
    engine::LabelTTF* m_label = nullptr;
    engine::Callback<engine::Node*> m_callback;
    int64_t m_total = 0;
};
