#pragma once

#include <string>
#include <string_view>

/// The digest that the login server expects of passwords and signed requests: MD5 as 32 lowercase hexadecimal
/// characters.
std::string md5Hex(std::string_view text);
