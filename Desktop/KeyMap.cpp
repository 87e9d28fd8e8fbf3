/*
 * Reads a key file line by line into a list of fingers, giving up the whole map at the first key
 * without a point, and finds a key's place in that list by its exact name.
 */
#include "Desktop/KeyMap.h"

#include "Engine/Core/Log.h"

#include <sstream>

namespace desktop {

std::optional<KeyMap> KeyMap::parse(std::string_view text, std::string_view fileName) {
    KeyMap map;
    std::istringstream lines{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (const size_t comment = line.find('#'); comment != std::string::npos) {
            line.erase(comment);
        }
        std::istringstream words(line);
        Finger finger;
        float x = 0;
        float y = 0;
        if (!(words >> finger.key)) {
            continue;
        }
        if (!(words >> x >> y)) {
            engine::logBadAsset(fileName, engine::format("line %d: a key needs a design point", number));
            return std::nullopt;
        }
        finger.down = {x, y};
        // A slide needs both further numbers; `A 10 20 30` stays a plain press.
        if (float toX = 0, toY = 0; words >> toX >> toY) {
            finger.slideTo = engine::Point(toX, toY);
        }
        map.m_fingers.push_back(std::move(finger));
    }
    return map;
}

// When a key is listed twice, the earlier line wins.
int KeyMap::find(std::string_view key) const {
    for (size_t i = 0; i < m_fingers.size(); ++i) {
        if (m_fingers[i].key == key) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace desktop
