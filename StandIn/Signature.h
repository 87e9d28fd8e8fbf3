#pragma once

#include <map>
#include <string>
#include <string_view>

/// The digests of the login server: MD5 as 32 lowercase hexadecimal characters, and the signatures that fill a
/// command's template with the request's values.
namespace signature {

std::string md5Hex(std::string_view text);

/// The template with every "{name}" replaced by its value; a name without a value stays as written.
std::string fill(std::string_view pattern, const std::map<std::string, std::string, std::less<>>& values);

/// Compares two digests in time that does not depend on where they differ.
bool sameDigest(std::string_view a, std::string_view b);

} // namespace signature
