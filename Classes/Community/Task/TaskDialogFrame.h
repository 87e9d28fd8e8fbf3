#pragma once

#include "Controlls/TouchPriorities.h"

namespace engine {
class LabelTTF;
class Node;
} // namespace engine

class ThirdLayer;
class KvButton;

/// The frame that the NPC dialog and the task dialog share: backdrop, speech bubble with the NPC's name, close
/// button and portrait. Their contents are placed inside the backdrop.
class TaskDialogFrame {
public:
    static constexpr int kPopupPriority = priority::kPopup;
    static constexpr int kZOrder = 128;
    static constexpr float kWidth = 786;
    static constexpr float kHeight = 456;

    /// Builds the frame of `npcId` into the popup; the close button calls `close`.
    TaskDialogFrame(ThirdLayer& popup, int npcId, KvButton*& closeButton);

    engine::Node* backdrop() const { return m_backdrop; }
    /// The line under the NPC's name.
    engine::LabelTTF* text() const { return m_text; }

    /// Adds a popup to the town layer, or to the top overlay when there is no town.
    static void show(engine::Node* popup);

private:
    engine::Node* m_backdrop = nullptr;
    engine::LabelTTF* m_text = nullptr;
};
