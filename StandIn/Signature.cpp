/*
 * Helpers for signatures made from text: fill puts named values into a pattern, md5Hex turns text
 * into a lower-case hex digest, and sameDigest compares two digests. None of them keeps state
 * between calls.
 */
#include "StandIn/Signature.h"

#include <openssl/evp.h>

#include <array>

namespace signature {

std::string md5Hex(std::string_view text) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_md5(), nullptr);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        // High half first, so the byte 0x4f becomes "4f" and a whole MD5 digest 32 characters.
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 0xf];
    }
    return hex;
}

std::string fill(std::string_view pattern, const std::map<std::string, std::string, std::less<>>& values) {
    std::string filled;
    size_t at = 0;
    while (at < pattern.size()) {
        const size_t open = pattern.find('{', at);
        const size_t close = open == std::string_view::npos ? open : pattern.find('}', open);
        // A brace that is never closed is plain text: the rest is copied as it stands.
        if (close == std::string_view::npos) {
            filled += pattern.substr(at);
            break;
        }
        filled += pattern.substr(at, open - at);
        const auto value = values.find(pattern.substr(open + 1, close - open - 1));
        // With x = 1, "a{x}b" gives "a1b"; an unknown name stays, braces included. Inserted values
        // are not searched for braces again.
        filled += value != values.end() ? std::string_view(value->second) : pattern.substr(open, close - open + 1);
        at = close + 1;
    }
    return filled;
}

bool sameDigest(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    unsigned char difference = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        // Differences are gathered over the full length with no early exit. Letter case counts.
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    }
    return difference == 0;
}

} // namespace signature
