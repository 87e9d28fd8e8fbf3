/*
 * Copies the pattern from left to right in a single pass, replacing each brace pair on the way.
 */
#include "Engine/Core/TextTemplate.h"

namespace engine {

std::string fillTemplate(std::string_view pattern, const TemplateValues& values) {
    std::string filled;
    size_t at = 0;
    while (at < pattern.size()) {
        const size_t open = pattern.find('{', at);
        // With no opening brace, close becomes npos too, so the one test below covers both cases.
        const size_t close = open == std::string_view::npos ? open : pattern.find('}', open);
        if (close == std::string_view::npos) {
            filled += pattern.substr(at);
            break;
        }
        filled += pattern.substr(at, open - at);
        // The name runs to the first closing brace: "{a{b}" looks up "a{b".
        const auto value = values.find(pattern.substr(open + 1, close - open - 1));
        filled += value != values.end() ? std::string_view(value->second) : pattern.substr(open, close - open + 1);
        at = close + 1;
    }
    return filled;
}

} // namespace engine
