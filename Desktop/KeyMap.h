#pragma once

#include "Engine/Core/Geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace desktop {

/// Keys that stand for further fingers, since a mouse is only one. Each line of the file is
/// `KEY X Y` (the finger goes down at a design point while the key is held) or `KEY X Y TO_X TO_Y` (it goes down and
/// slides, as a thumb on the joystick does); `#` starts a comment. Keys are named as SDL names them ("A", "Space").
class KeyMap {
public:
    struct Finger {
        std::string key;
        engine::Point down;
        std::optional<engine::Point> slideTo;
    };

    /// Null, with one line naming the file and the line, when it cannot be read.
    static std::optional<KeyMap> parse(std::string_view text, std::string_view fileName);

    /// The finger of a key, by index into `fingers`, or -1.
    int find(std::string_view key) const;
    const std::vector<Finger>& fingers() const { return m_fingers; }

private:
    std::vector<Finger> m_fingers;
};

} // namespace desktop
