/*
 * Converts XML attributes into record fields for the config tables. `TableRow` chains reads over
 * one element and passes through `present`, which remembers the first missing required attribute
 * and turns the remaining reads into no-ops. The free functions split number lists held in one
 * attribute, and the item and drop readers build on them or on `TableRow`. Outputs of the
 * number-list readers are filled before parsing, so callers see defined values even when the
 * attribute is absent.
 */
#include "Config/TableRow.h"

#include "Engine/Core/Utf8.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

constexpr int kDropListLength = 100;

} // namespace

// Each round parses one number, then skips to the next digit. "12,34" with three slots gives 12,
// 34 and the fill, and returns 2. A minus sign counts only at the very start, because the skip
// passes over later ones: "-5,-6" gives -5 and 6.
int decode_int_list(std::span<int> out, engine::XmlElement element, const char* name, int fill) {
    std::ranges::fill(out, fill);
    const char* text = element ? element.attribute(name) : nullptr;
    if (!text) {
        return 0;
    }
    const size_t length = std::strlen(text);
    size_t p = 0;
    size_t rounds = 0;
    while (p < length && rounds < out.size()) {
        char* end = nullptr;
        const long value = std::strtol(text + p, &end, 10);
        // Text that does not begin with a number still uses up a slot, which keeps the fill: "x7"
        // gives the fill, then 7, and returns 2.
        if (end != text + p) {
            out[rounds] = static_cast<int>(value);
            p = static_cast<size_t>(end - text);
        }
        while (p < length && !isDigit(text[p])) {
            ++p;
        }
        ++rounds;
    }
    return static_cast<int>(rounds);
}

int load_from_file_helper(std::span<int> out, engine::XmlElement element, const char* name) {
    return decode_int_list(out, element, name, 0);
}

int decode_limit_helper(std::span<int, 100> out, engine::XmlElement element, const char* name) {
    return decode_int_list(out, element, name, -1);
}

int decode_float_pair(std::span<float> out, engine::XmlElement element, const char* name) {
    std::ranges::fill(out, 0.0f);
    const char* text = element ? element.attribute(name) : nullptr;
    if (!text) {
        return 0;
    }
    const size_t length = std::strlen(text);
    size_t p = 0;
    size_t read = 0;
    while (read < out.size() && p < length) {
        // The sign is taken by hand and the skip below stops at "-", so "1.5,-2" gives 1.5 and -2.
        // After a separator the skip runs to a digit, so a fraction there needs its leading zero.
        const bool negative = text[p] == '-';
        p += negative ? 1 : 0;
        char* end = nullptr;
        const double value = std::strtod(text + p, &end);
        out[read] = static_cast<float>(negative ? -value : value);
        p = static_cast<size_t>(end - text);
        while (p < length && !isDigit(text[p]) && text[p] != '-') {
            ++p;
        }
        ++read;
    }
    return static_cast<int>(read);
}

// The list is emptied first, so it never mixes with earlier content; a missing `count` becomes 0.
bool load_from_file_helper2(std::vector<ItemUnit_t>& list, engine::XmlElement element) {
    list.clear();
    for (const engine::XmlElement child : childrenNamed(element, "ITEM")) {
        ItemUnit_t entry;
        if (!TableRow(child).required("ID", entry.itemId).optional("count", entry.count, 0).ok()) {
            return false;
        }
        list.push_back(entry);
    }
    return true;
}

bool decodeDropItemArray(engine::XmlElement element, const char* name, std::vector<itemDrop_t>& list, bool withRate) {
    int numbers[kDropListLength];
    // The fill of -1 doubles as the end mark. The pairs "1001,2,1002,5" give two drops, and the
    // loop stops at index 4, which still holds -1. Without a rate column the rate stays at its
    // default of 100.
    decode_int_list(numbers, element, name, -1);
    const int step = withRate ? 3 : 2;
    // An entry must fit whole inside the numbers read, so a list holds at most 33 triples or 50 pairs.
    for (int i = 0; i + step <= kDropListLength && numbers[i] != -1; i += step) {
        itemDrop_t drop{numbers[i], numbers[i + 1]};
        if (withRate) {
            drop.rate = static_cast<float>(numbers[i + 2]);
        }
        list.push_back(drop);
    }
    return true;
}

// Null means either that the attribute is absent or that the row has already stopped. The optional
// readers therefore test `m_ok` first; otherwise a stopped row would overwrite fields with
// fallbacks.
const char* TableRow::present(const char* name, bool isRequired) {
    if (!m_ok) {
        return nullptr;
    }
    const char* text = m_element.attribute(name);
    if (!text && isRequired) {
        m_ok = false;
    }
    return text;
}

TableRow& TableRow::requiredText(const char* name, std::string& field, size_t maxBytes) {
    if (const char* text = present(name, true)) {
        field = engine::utf8::cutToBytes(text, maxBytes);
    }
    return *this;
}

TableRow& TableRow::optionalText(const char* name, std::string& field, size_t maxBytes, const char* fallback) {
    if (m_ok) {
        const char* text = present(name, false);
        field = engine::utf8::cutToBytes(text ? text : fallback, maxBytes);
    }
    return *this;
}

// Parsing stops at the decimal point, so "2.9" gives 2.
TableRow& TableRow::optionalWhole(const char* name, float& field, float fallback) {
    if (m_ok) {
        const char* text = present(name, false);
        field = text ? static_cast<float>(toInt(text)) : fallback;
    }
    return *this;
}

// A missing list does not stop the row; the output just holds the fill.
TableRow& TableRow::ints(const char* name, std::span<int> out, int fill) {
    if (m_ok) {
        decode_int_list(out, m_element, name, fill);
    }
    return *this;
}

TableRow& TableRow::floats(const char* name, std::span<float> out) {
    if (m_ok) {
        decode_float_pair(out, m_element, name);
    }
    return *this;
}

TableRow& TableRow::drops(const char* name, std::vector<itemDrop_t>& list, bool withRate) {
    if (m_ok) {
        decodeDropItemArray(m_element, name, list, withRate);
    }
    return *this;
}

// Reads the leading number and ignores the rest: "12abc" gives 12, and text without a number gives
// 0.
int TableRow::toInt(const char* text) {
    // What atoi does, without its undefined behaviour out of range.
    return static_cast<int>(std::strtol(text, nullptr, 10));
}

double TableRow::toDouble(const char* text) {
    return std::strtod(text, nullptr);
}

int64_t TableRow::toInt64(const char* text) {
    return std::strtoll(text, nullptr, 10);
}

int truncated(double value) {
    // Only not-a-number differs from itself. It has to be caught here, since clamping would let it
    // through to the cast.
    if (!(value == value)) {
        return 0;
    }
    // Clamping comes before the cast because converting an out-of-range double to int is
    // undefined. -2.7 gives -2, and 3e9 gives 2147483647.
    return static_cast<int>(
        std::clamp(std::trunc(value), static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX)));
}

// A null parent gives an empty list, so callers can loop over the result without a check.
std::vector<engine::XmlElement> childrenNamed(engine::XmlElement parent, std::string_view name) {
    std::vector<engine::XmlElement> found;
    if (parent) {
        for (const engine::XmlElement child : parent.children()) {
            if (child.name() == name) {
                found.push_back(child);
            }
        }
    }
    return found;
}

engine::XmlElement firstChildNamed(engine::XmlElement parent, std::string_view name) {
    const std::vector<engine::XmlElement> found = childrenNamed(parent, name);
    return found.empty() ? engine::XmlElement() : found.front();
}
