#pragma once

#include <string_view>

/// The login server's check of the signatures that its commands carry.
namespace signature {

/// Compares two digests in time that does not depend on where they differ.
bool sameDigest(std::string_view a, std::string_view b);

} // namespace signature
