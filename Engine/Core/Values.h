#pragma once

#include "Engine/Core/Retained.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Boxed values, for the payloads of notifications. Everything else uses the standard containers.
namespace engine {

class Integer : public Object {
public:
    explicit Integer(int32_t value) : m_value(value) {}
    static Integer* create(int32_t value) { return make<Integer>(value); }

    int32_t getValue() const { return m_value; }

private:
    int32_t m_value;
};

class String : public Object {
public:
    explicit String(std::string text) : m_text(std::move(text)) {}
    static String* create(std::string text) { return make<String>(std::move(text)); }
    /// The number in decimal.
    static String* fromInt(int32_t value) { return create(std::to_string(value)); }

    const std::string& getText() const { return m_text; }
    /// The leading decimal number of the text, or 0.
    int32_t intValue() const;

private:
    std::string m_text;
};

class Array : public Object {
public:
    static Array* create() { return make<Array>(); }

    void add(Object* element) { m_elements.emplace_back(element); }
    size_t size() const { return m_elements.size(); }
    bool empty() const { return m_elements.empty(); }
    auto begin() const { return m_elements.begin(); }
    auto end() const { return m_elements.end(); }

    /// Null when the index is out of range or the element is of another kind.
    template <class T = Object>
    T* at(size_t index) const {
        return index < size() ? dynamic_cast<T*>(m_elements[index].get()) : nullptr;
    }

private:
    std::vector<Retained<Object>> m_elements;
};

/// Keeps its entries in the order in which their keys were first set.
class Dictionary : public Object {
public:
    struct Entry {
        std::string key;
        Retained<Object> value;
    };

    static Dictionary* create() { return make<Dictionary>(); }

    void set(std::string_view key, Object* value);
    size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

    /// Null when the key is missing or its value is of another kind.
    template <class T = Object>
    T* get(std::string_view key) const {
        return dynamic_cast<T*>(find(key));
    }

private:
    Object* find(std::string_view key) const;

    std::vector<Entry> m_entries;
};

/// The number in an `Integer` or a `String`; 0 for anything else.
int32_t intValueOf(const Object* value);

} // namespace engine
