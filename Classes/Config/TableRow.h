#pragma once

#include "Engine/Core/Xml.h"

#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

/// {item id, count}: a needed item, a shop's goods, one side of an exchange.
struct ItemUnit_t {
    int itemId = 0;
    int count = 0;
};

/// One entry of a drop or prize list; an id of -1 is the battle's "nothing" roll.
struct itemDrop_t {
    int itemId = 0;
    int count = 0;
    /// A chance in percent.
    float rate = 100.0f;
};

// The number-list readers every table shares. Each fills the output first and returns how many values it read,
// 0 when the element or the attribute is missing.

/// Up to `out.size()` integers; the separator run after a number is everything that is not a digit, "-" included.
int decode_int_list(std::span<int> out, engine::XmlElement element, const char* name, int fill);
int load_from_file_helper(std::span<int> out, engine::XmlElement element, const char* name);
/// 100 integers with fill -1.
int decode_limit_helper(std::span<int, 100> out, engine::XmlElement element, const char* name);
/// Floats, each of which may be negative; two for a point or a size, six for the role factors.
int decode_float_pair(std::span<float> out, engine::XmlElement element, const char* name);
/// The element's "ITEM" children; false at the first one without "ID", with the entries before it kept.
bool load_from_file_helper2(std::vector<ItemUnit_t>& list, engine::XmlElement element);
/// Appends the drops of one attribute: triples (id, count, rate) or pairs (id, count), ended by an id of -1.
bool decodeDropItemArray(engine::XmlElement element, const char* name, std::vector<itemDrop_t>& list, bool withRate);

/// Reads one row's attributes into its record. Integers convert like atoi and keep their low bits in narrower
/// fields, floats like strtod, 64-bit values like strtoll. The first missing required attribute stops the row:
/// nothing after it is read and `ok()` turns false, which fails the table's load.
class TableRow {
public:
    explicit TableRow(engine::XmlElement element) : m_element(element) {}

    bool ok() const { return m_ok; }

    template <class T>
    TableRow& required(const char* name, T& field) {
        if (const char* text = present(name, true)) {
            field = convert<T>(text);
        }
        return *this;
    }

    template <class T>
    TableRow& optional(const char* name, T& field, std::type_identity_t<T> fallback) {
        if (m_ok) {
            const char* text = present(name, false);
            field = text ? convert<T>(text) : fallback;
        }
        return *this;
    }

    /// A text cut to `maxBytes`, at a character boundary.
    TableRow& requiredText(const char* name, std::string& field, size_t maxBytes);
    TableRow& optionalText(const char* name, std::string& field, size_t maxBytes, const char* fallback = "");
    /// A whole number written as an integer and kept as a float.
    TableRow& optionalWhole(const char* name, float& field, float fallback);

    TableRow& ints(const char* name, std::span<int> out, int fill);
    TableRow& floats(const char* name, std::span<float> out);
    TableRow& drops(const char* name, std::vector<itemDrop_t>& list, bool withRate);

private:
    const char* present(const char* name, bool isRequired);

    template <class T>
    static T convert(const char* text) {
        if constexpr (std::is_same_v<T, bool>) {
            return toInt(text) != 0;
        } else if constexpr (std::is_floating_point_v<T>) {
            return static_cast<T>(toDouble(text));
        } else if constexpr (sizeof(T) == sizeof(int64_t)) {
            return static_cast<T>(toInt64(text));
        } else {
            return static_cast<T>(toInt(text));
        }
    }

    static int toInt(const char* text);
    static double toDouble(const char* text);
    static int64_t toInt64(const char* text);

    engine::XmlElement m_element;
    bool m_ok = true;
};

/// Sums and products of values from the files wrap around instead of overflowing.
inline int wrapping(int64_t value) {
    return static_cast<int>(static_cast<uint32_t>(value));
}

/// Truncated toward zero; a value beyond the integers gives the nearest one, and not-a-number 0.
int truncated(double value);

/// The child elements of `parent` named `name`, in document order.
std::vector<engine::XmlElement> childrenNamed(engine::XmlElement parent, std::string_view name);
/// The first such child, or a null element.
engine::XmlElement firstChildNamed(engine::XmlElement parent, std::string_view name);
