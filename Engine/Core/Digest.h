#pragma once

#include <string_view>

namespace engine {

/// Compares two digests or signatures in time that does not depend on where they differ, so that a forger learns
/// nothing from how long a refusal takes.
bool sameDigest(std::string_view a, std::string_view b);

} // namespace engine
