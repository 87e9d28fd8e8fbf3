#pragma once

#include <string>
#include <string_view>

namespace assets {

/// The text with the five characters that XML reserves written as entities, for an attribute value or element text.
std::string escapeXml(std::string_view text);
/// The text with those five entities read back; any other '&' stays as it is.
std::string unescapeXml(std::string_view text);

} // namespace assets
