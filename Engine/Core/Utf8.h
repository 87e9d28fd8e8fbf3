#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Stepping through UTF-8. A byte that starts no valid sequence counts as one character, the replacement character.
namespace engine::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

struct Character {
    char32_t code = kReplacement;
    size_t bytes = 1;
};

/// The first character of a text that is not empty.
Character decode(std::string_view text);
void append(std::string& text, char32_t code);

size_t length(std::string_view text);
/// The first `count` characters.
std::string_view prefix(std::string_view text, size_t count);
/// As many whole characters as fit in `maxBytes`.
std::string_view cutToBytes(std::string_view text, size_t maxBytes);

} // namespace engine::utf8
