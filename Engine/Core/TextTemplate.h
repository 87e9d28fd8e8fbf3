#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

/// Values for the names of a text template, looked up without copying the name.
using TemplateValues = std::map<std::string, std::string, std::less<>>;

/// The template with every "{name}" replaced by its value; a name without a value, and an unclosed brace, stay as
/// written. Values are not filled in again, so a value holding braces cannot reach another name.
std::string fillTemplate(std::string_view pattern, const TemplateValues& values);

} // namespace engine
