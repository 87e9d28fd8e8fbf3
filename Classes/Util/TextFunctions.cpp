/*
 * Decodes hexadecimal text, splits strings and strips blanks, all by bytes and without shared
 * state. The caller provides the memory for each result.
 */
#include "Util/TextFunctions.h"

#include <cstring>
#include <string_view>

namespace {

constexpr int kDecimalDigits = 10;

} // namespace

int get_hex(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + kDecimalDigits;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + kDecimalDigits;
    }
    return 0;
}

char* hex2str(const char* hex, char* out) {
    const size_t pairs = std::strlen(hex) / 2;
    for (size_t i = 0; i < pairs; ++i) {
        // Out needs strlen(hex) / 2 bytes. "4a6F7" gives 0x4A and 0x6F, and the 7 is left over.
        out[i] = static_cast<char>(get_hex(hex[2 * i]) * 16 + get_hex(hex[2 * i + 1]));
    }
    return out;
}

void split(std::string text, const char* separator, std::vector<std::string>& pieces) {
    const std::string_view mark = separator != nullptr ? separator : "";
    if (mark.empty()) {
        pieces.push_back(std::move(text));
        return;
    }
    size_t start = 0;
    // Pieces are added behind whatever the vector already holds. "a,,b" split at "," adds "a", an
    // empty piece and "b", the last one after the loop.
    for (size_t found = text.find(mark); found != std::string::npos; found = text.find(mark, start)) {
        pieces.push_back(text.substr(start, found - start));
        start = found + mark.size();
    }
    pieces.push_back(text.substr(start));
}

int trim_blank(char* text) {
    char* kept = text;
    // The write position never passes the read position, so no byte is overwritten before it is
    // read.
    for (const char* byte = text; *byte != '\0'; ++byte) {
        if (*byte != ' ' && *byte != '\t' && *byte != '\n') {
            *kept++ = *byte;
        }
    }
    *kept = '\0';
    return 0;
}
