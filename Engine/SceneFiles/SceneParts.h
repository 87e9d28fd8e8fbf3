#pragma once

// The pieces of the scene-file reader, shared by its sources and nothing else.

#include "Engine/Core/Color.h"
#include "Engine/Core/Geometry.h"
#include "Engine/Core/Xml.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Action;
class Node;

namespace scenefile {

using Parameters = std::map<std::string, std::string, std::less<>>;

/// An element's attributes, parameters filled in. Whatever is not taken is unknown to the element.
class Attributes {
public:
    /// False, with the reason, when a value names a parameter that is not given.
    bool read(XmlElement element, const Parameters& parameters, std::string& problem);

    /// The value, marked as taken; null when absent.
    const std::string* take(std::string_view name);
    bool has(std::string_view name) const;
    /// The first attribute nobody took, or null.
    const std::string* firstUntaken() const;
    const std::vector<std::pair<std::string, std::string>>& all() const { return m_values; }

private:
    std::vector<std::pair<std::string, std::string>> m_values;
    std::vector<bool> m_taken;
};

/// Fills `{{name}}` from the parameters; false, with the reason, for a name that is not given.
bool substitute(std::string_view text, const Parameters& parameters, std::string& out, std::string& problem);

std::optional<float> parseNumber(std::string_view text);
std::optional<int32_t> parseInteger(std::string_view text);
std::optional<bool> parseBool(std::string_view text);
/// "x,y"; one number stands for both.
std::optional<Point> parsePair(std::string_view text);
/// "x,y" where each may be a percentage of `whole`.
std::optional<Point> parseExtent(std::string_view text, Size whole);
/// "#rrggbb" or "r,g,b".
std::optional<Color> parseColor(std::string_view text);

/// Whether the files may name the kind as an element.
bool knowsKind(std::string_view kind);
/// A node of a known kind, made with what only creation can use; null, with the reason, when that is wrong.
Node* createKind(std::string_view kind, Attributes& attributes, std::string& problem);
/// Whether a node that a class made can stand where the kind is written.
bool isOfKind(Node* node, std::string_view kind);
/// Geometry, look and touch priority: takes what applies to the node's kind and leaves the rest. False, with the
/// reason, for a bad value.
bool applyAttributes(Node* node, Attributes& attributes, Size parentSize, std::string& problem);

/// The actions of a `<play>` element, as one action; null, with the line and the reason, when one is wrong.
Action* readEffects(XmlElement play, const Parameters& parameters, int& line, std::string& problem);

} // namespace scenefile
} // namespace engine
