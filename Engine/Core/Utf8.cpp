/*
 * Reads and writes UTF-8 by hand. The functions that measure or cut a text step through it with
 * decode, which reports at least one byte even for a malformed sequence, so their loops always
 * advance.
 */
#include "Engine/Core/Utf8.h"

#include <array>
#include <bit>

namespace engine::utf8 {

Character decode(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits give the length: 0xE2 is 11100010, so 3 bytes. ASCII has none, and a
    // continuation byte has exactly one.
    const auto bytes = static_cast<size_t>(std::countl_one(lead));
    if (bytes == 0) {
        return {lead, 1};
    }
    if (bytes == 1 || bytes > 4 || bytes > text.size()) {
        return {};
    }
    char32_t code = lead & (0x7F >> bytes);
    for (const char byte : text.substr(1, bytes - 1)) {
        if ((byte & 0xC0) != 0x80) {
            return {};
        }
        code = code << 6 | (byte & 0x3F);
    }
    // The least code each length may carry. The bytes C0 80 decode to 0, below 0x80, and are
    // refused as overlong.
    constexpr std::array<char32_t, 5> kLeastByLength{0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < kLeastByLength[bytes] || code > 0x10FFFF || isSurrogate ? Character{} : Character{code, bytes};
}

void append(std::string& text, char32_t code) {
    if (code < 0x80) {
        text += static_cast<char>(code);
        return;
    }
    const int trailing = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    // The cast keeps the low byte. For U+20AC, trailing is 2: 0xFF80 >> 2 ends in 0xE0, and code
    // >> 12 adds 2, giving 0xE2.
    text += static_cast<char>(0xFF80 >> trailing | code >> (6 * trailing));
    for (int i = trailing - 1; i >= 0; --i) {
        text += static_cast<char>(0x80 | (code >> (6 * i) & 0x3F));
    }
}

size_t length(std::string_view text) {
    size_t count = 0;
    for (; !text.empty(); ++count) {
        text.remove_prefix(decode(text).bytes);
    }
    return count;
}

std::string_view prefix(std::string_view text, size_t count) {
    size_t end = 0;
    for (; count > 0 && end < text.size(); --count) {
        end += decode(text.substr(end)).bytes;
    }
    return text.substr(0, end);
}

std::string_view cutToBytes(std::string_view text, size_t maxBytes) {
    size_t end = 0;
    while (end < text.size()) {
        const size_t next = end + decode(text.substr(end)).bytes;
        if (next > maxBytes) {
            break;
        }
        end = next;
    }
    return text.substr(0, end);
}

} // namespace engine::utf8
