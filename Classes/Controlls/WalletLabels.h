#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/Retained.h"

#include <utility>
#include <vector>

namespace engine {
class LabelTTF;
class Node;
} // namespace engine

/// The labels of a screen that show the player's gold, silver or power. Each keeps its amount in its tag; when the
/// amounts change, a label whose amount differs turns red and blinks, then shows the new amount in white.
class WalletLabels : public engine::Object {
public:
    enum class Amount { kGold, kSilver, kPower };

    static constexpr float kBlinkSeconds = 1.0f;
    static constexpr uint32_t kBlinks = 2;

    void add(engine::LabelTTF* label, Amount amount);
    /// Every label at once, in white, in the short form of the amount.
    void show();
    /// The changed labels blink first.
    void refresh();

private:
    void showAfterBlink(engine::Node* sender);

    std::vector<std::pair<engine::Weak<engine::LabelTTF>, Amount>> m_labels;
};
