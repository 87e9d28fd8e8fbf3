/*
 * Reads numbers out of boxed values and keeps a dictionary as a plain list searched from the
 * front.
 */
#include "Engine/Core/Values.h"

#include <algorithm>
#include <cstdlib>

namespace engine {

int32_t String::intValue() const {
    // Parsing stops at the first character that is no digit: "12 apples" gives 12.
    return static_cast<int32_t>(std::strtoll(m_text.c_str(), nullptr, 10));
}

void Dictionary::set(std::string_view key, Object* value) {
    const auto entry = std::ranges::find(m_entries, key, &Entry::key);
    if (entry != m_entries.end()) {
        // Replacing the value in place keeps the key's original position.
        entry->value = value;
    } else {
        m_entries.push_back({std::string(key), value});
    }
}

Object* Dictionary::find(std::string_view key) const {
    const auto entry = std::ranges::find(m_entries, key, &Entry::key);
    return entry != m_entries.end() ? entry->value.get() : nullptr;
}

int32_t intValueOf(const Object* value) {
    if (const auto* integer = dynamic_cast<const Integer*>(value)) {
        return integer->getValue();
    }
    // A null value fails both casts and gives 0.
    const auto* text = dynamic_cast<const String*>(value);
    return text ? text->intValue() : 0;
}

} // namespace engine
