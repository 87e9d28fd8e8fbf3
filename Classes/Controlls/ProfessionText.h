#pragma once

#include <array>
#include <string_view>

/// The profession's name as the screens show it: 0 is open to every profession; a number without a name gives an
/// empty text.
inline std::string_view professionText(int profession) {
    constexpr std::array<std::string_view, 4> kNames = {"无限制", "玄机", "武道", "天策"};
    return profession >= 0 && profession < static_cast<int>(kNames.size()) ? kNames[static_cast<size_t>(profession)]
                                                                           : std::string_view{};
}

/// A role's own profession (1 to 3) by name; empty for any other number, 0 included.
inline std::string_view professionName(int profession) {
    return profession >= 1 ? professionText(profession) : std::string_view{};
}
