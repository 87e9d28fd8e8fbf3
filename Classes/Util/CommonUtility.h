#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

/// Small text and time helpers that screens, the battle and the connection code share.
namespace CommonUtility {

/// Milliseconds of the engine's clock in 32 bits; it wraps, so only differences mean anything.
int getCurrentMillisecond();

/// The partner talent text of a talent kind (1 to 10) for a value that the text shows times 100; empty for any
/// other kind.
std::string talentText(int kind, float value);
/// Writes the talent text into `buffer`; a kind outside 1 to 10 leaves it as it was.
template <size_t N>
char* getTalentString(char (&buffer)[N], int kind, float value) {
    const std::string text = talentText(kind, value);
    if (!text.empty()) {
        std::snprintf(buffer, N, "%s", text.c_str());
    }
    return buffer;
}

/// The text cut after `n` characters, with "..." appended; unchanged when `n` is not below its length in bytes.
std::string getStringByLength(const std::string& text, int n);
/// The number of characters: bytes that do not continue a character.
int getUTF8Length(const char* text);
/// `length` bytes from byte `start`, ending early at the end of the text; a start at or past the end gives the
/// whole text.
std::string getUTF8Substring(const char* text, int start, int length);

/// An amount as the screens show it: digits below 100000, else whole ten-thousands as "%d万".
std::string shortAmount(uint32_t amount);

} // namespace CommonUtility
