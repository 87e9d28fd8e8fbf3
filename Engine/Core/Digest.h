#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Compares two digests or signatures in time that does not depend on where they differ, so that a forger learns
/// nothing from how long a refusal takes.
bool sameDigest(std::string_view a, std::string_view b);

/// The digest that the login server expects of passwords and signed requests, and that the store signs with: MD5 as
/// 32 lowercase hexadecimal characters.
std::string md5Hex(std::string_view text);

} // namespace engine
