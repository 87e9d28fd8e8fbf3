/*
 * Turns the text of a scene element's attributes into typed values. Attributes::read copies an
 * element's attributes, with each {{name}} replaced through substitute; values are then taken by
 * name, and one left untaken can be asked for. The parse functions turn such text into numbers,
 * points and colours, and give nullopt unless the whole text fits. They keep no state; Attributes
 * does, in two lists that share their indexes.
 */
#include "Engine/Core/Log.h"
#include "Engine/SceneFiles/SceneParts.h"

#include <charconv>

namespace engine::scenefile {
namespace {

std::string_view trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\n");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\n") - first + 1);
}

/// The two halves of "a,b", or one text twice when there is no comma.
std::optional<std::pair<std::string_view, std::string_view>> halves(std::string_view text) {
    const size_t comma = text.find(',');
    if (comma == std::string_view::npos) {
        return std::pair{text, text};
    }
    // A second comma is refused, so "1,2,3" is an error and not a point with its tail dropped.
    if (text.find(',', comma + 1) != std::string_view::npos) {
        return std::nullopt;
    }
    return std::pair{text.substr(0, comma), text.substr(comma + 1)};
}

// A plain number, or a share of whole when the text ends in '%': "25%" of 200 gives 25 * 200 / 100
// = 50. parseNumber trims what is left, so "25 %" passes, and a lone "%" fails as an empty number.
std::optional<float> parseCoordinate(std::string_view text, float whole) {
    text = trimmed(text);
    constexpr float kPercent = 100;
    if (!text.empty() && text.back() == '%') {
        const std::optional<float> share = parseNumber(text.substr(0, text.size() - 1));
        return share ? std::optional(*share * whole / kPercent) : std::nullopt;
    }
    return parseNumber(text);
}

} // namespace

// Drops what an earlier read left, so pointers from take and firstUntaken do not outlive the next
// call. It stops at the first value that cannot be substituted, with problem filled in by
// substitute.
bool Attributes::read(XmlElement element, const Parameters& parameters, std::string& problem) {
    m_values.clear();
    for (const auto& [name, raw] : element.attributes()) {
        std::string value;
        if (!substitute(raw, parameters, value, problem)) {
            return false;
        }
        m_values.emplace_back(std::string(name), std::move(value));
    }
    // Done once all values are in: after a true return m_taken matches m_values index for index,
    // which take and firstUntaken rely on.
    m_taken.assign(m_values.size(), false);
    return true;
}

// Marks the attribute as used and returns its text, which this object still owns, or null when the
// element lacks it. Taking it twice gives the same text.
const std::string* Attributes::take(std::string_view name) {
    for (size_t i = 0; i < m_values.size(); ++i) {
        if (m_values[i].first == name) {
            m_taken[i] = true;
            return &m_values[i].second;
        }
    }
    return nullptr;
}

// Looks without marking, so an attribute that is only checked here still counts as untaken.
bool Attributes::has(std::string_view name) const {
    return std::any_of(m_values.begin(), m_values.end(), [name](const auto& value) { return value.first == name; });
}

// Meaningful after the last take, since an attribute nobody has asked for yet looks the same as an
// unknown one.
const std::string* Attributes::firstUntaken() const {
    for (size_t i = 0; i < m_values.size(); ++i) {
        if (!m_taken[i]) {
            return &m_values[i].first;
        }
    }
    return nullptr;
}

// Copies text piece by piece: with n = "5", "a{{ n }}b" appends "a" and "5", goes on at index 8
// and ends as "a5b". On failure out may hold the pieces done so far.
bool substitute(std::string_view text, const Parameters& parameters, std::string& out, std::string& problem) {
    out.clear();
    size_t at = 0;
    while (true) {
        const size_t open = text.find("{{", at);
        if (open == std::string_view::npos) {
            out.append(text.substr(at));
            return true;
        }
        const size_t close = text.find("}}", open + 2);
        if (close == std::string_view::npos) {
            problem = format("'{{' without '}}' in \"%.*s\"", static_cast<int>(text.size()), text.data());
            return false;
        }
        const std::string_view name = trimmed(text.substr(open + 2, close - open - 2));
        const auto found = parameters.find(name);
        if (found == parameters.end()) {
            problem = format("no parameter '%.*s' is given", static_cast<int>(name.size()), name.data());
            return false;
        }
        // The value goes in as it stands and the search resumes behind "}}" in text, so a "{{"
        // inside a value is not expanded and the loop always moves forward.
        out.append(text.substr(at, open - at)).append(found->second);
        at = close + 2;
    }
}

std::optional<float> parseNumber(std::string_view text) {
    text = trimmed(text);
    // from_chars does not accept a leading plus sign, so it is dropped first.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing text such as "12px"; isfinite refuses "inf" and "nan", which
    // from_chars reads as numbers.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// Decimal whole numbers only: "-3" passes, "1.5" stops at the point and fails, and a value outside
// 32 bits sets error.
std::optional<int32_t> parseInteger(std::string_view text) {
    text = trimmed(text);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<bool> parseBool(std::string_view text) {
    text = trimmed(text);
    if (text == "true") {
        return true;
    }
    if (text == "false") {
        return false;
    }
    return std::nullopt;
}

// There is no whole size to take a share of here, so a percentage is refused before parseExtent
// could work it out against an empty one.
std::optional<Point> parsePair(std::string_view text) {
    if (text.find('%') != std::string_view::npos) {
        return std::nullopt;
    }
    return parseExtent(text, {});
}

// Each half is measured against its own side: with a whole of 200 by 80, "50%,10" gives (100, 10),
// and "50%" alone gives (100, 40).
std::optional<Point> parseExtent(std::string_view text, Size whole) {
    const auto parts = halves(text);
    if (!parts) {
        return std::nullopt;
    }
    const std::optional<float> x = parseCoordinate(parts->first, whole.width);
    const std::optional<float> y = parseCoordinate(parts->second, whole.height);
    if (!x || !y) {
        return std::nullopt;
    }
    return Point{*x, *y};
}

std::optional<Color> parseColor(std::string_view text) {
    text = trimmed(text);
    constexpr size_t kHexLength = 7;
    constexpr int kHex = 16;
    if (text.size() == kHexLength && text.front() == '#') {
        uint32_t rgb = 0;
        const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), rgb, kHex);
        if (error != std::errc() || end != text.data() + text.size()) {
            return std::nullopt;
        }
        // The casts keep the low eight bits: "#ff8000" gives 255, 128 and 0.
        return Color{static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb)};
    }
    Color color;
    uint8_t* channels[] = {&color.r, &color.g, &color.b};
    size_t index = 0;
    // The bound includes text.size() so that an empty last part is still read and refused: "1,2,"
    // fails at its third part. After a good last part, at is size + 1 and the loop ends.
    for (size_t at = 0; at <= text.size(); ++index) {
        size_t comma = text.find(',', at);
        if (comma == std::string_view::npos) {
            comma = text.size();
        }
        const std::optional<int32_t> value = parseInteger(text.substr(at, comma - at));
        constexpr int32_t kMaxChannel = 255;
        if (index >= 3 || !value || *value < 0 || *value > kMaxChannel) {
            return std::nullopt;
        }
        *channels[index] = static_cast<uint8_t>(*value);
        at = comma + 1;
    }
    // Fewer than three parts, as in "1,2", leave index short and give no colour.
    return index == 3 ? std::optional(color) : std::nullopt;
}

} // namespace engine::scenefile
