#pragma once

#include "Engine/Core/Retained.h"
#include "tests/engine/Stage.h"
#include "tests/support/Folders.h"

#include <string>
#include <vector>

class KvEditBox;

namespace engine {
class Node;
}

/// The login scene on a running stage, with the built assets, fresh user defaults and settings of its own; the
/// top overlay is on the scene as in play.
struct LoginStage {
    LoginStage();
    ~LoginStage();

    /// A fresh login flow whose container, holding the screen `type`, is on the scene.
    engine::Node* open(int type);
    /// The texts of the toasts on the top overlay, oldest first.
    static std::vector<std::string> tips();
    /// Runs frames and delivers HTTP answers until none is on its way, within a few seconds.
    static void settle();
    /// The edit box that a login screen puts into the node of that tag; null when it has none.
    static KvEditBox* box(engine::Node* screen, int holderTag);
    /// Taps the box, as a player gives it the focus, and types the text into it.
    static void typeInto(engine::Node* screen, int holderTag, const char* text);

    TempFolder data;
    Stage stage;
};
