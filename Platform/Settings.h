#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

/// Everything the operator decides rather than the game: server addresses, ids and keys issued by partners, signature
/// templates, the key of the enciphered tables. One JSON file holds them; nested objects give dotted names, so
/// `{"login": {"host": "..."}}` is "login.host". Values are never logged.
class Settings {
public:
    static Settings* sharedSettings();

    /// Replaces every value with those of the file; on failure logs one line naming the file, keeps nothing and
    /// returns false.
    bool load(const std::string& path);
    /// As `load`, from text; `name` stands for the file in the log line.
    bool loadText(std::string_view json, std::string_view name);
    bool isLoaded() const { return m_loaded; }

    bool has(std::string_view key) const;
    /// The value, or the fallback when it is absent or of another kind (which is logged, without the value).
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    int64_t getInteger(std::string_view key, int64_t fallback = 0) const;
    double getDouble(std::string_view key, double fallback = 0) const;
    bool getBool(std::string_view key, bool fallback = false) const;

private:
    using Value = std::variant<bool, int64_t, double, std::string>;

    template <class T>
    const T* find(std::string_view key, const char* kind) const;

    std::map<std::string, Value, std::less<>> m_values;
    bool m_loaded = false;
};

} // namespace platform
