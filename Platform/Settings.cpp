#include "Platform/Settings.h"

#include "Engine/Core/FileUtils.h"
#include "Engine/Core/Immortal.h"
#include "Engine/Core/Log.h"

#include <json/json.h>

#include <algorithm>
#include <memory>

namespace platform {
namespace {

using Values = std::map<std::string, std::variant<bool, int64_t, double, std::string>, std::less<>>;

// Arrays have no use in the settings, so they count as a malformed file rather than being silently ignored.
bool flatten(const Json::Value& node, const std::string& prefix, Values& into, std::string& problem) {
    switch (node.type()) {
    case Json::objectValue:
        for (const std::string& name : node.getMemberNames()) {
            if (name.empty() || name.find('.') != std::string::npos) {
                problem = "a name is empty or holds a dot: \"" + name + "\"";
                return false;
            }
            if (!flatten(node[name], prefix.empty() ? name : prefix + "." + name, into, problem)) {
                return false;
            }
        }
        return true;
    case Json::booleanValue:
        into[prefix] = node.asBool();
        return true;
    case Json::intValue:
    case Json::uintValue:
        if (!node.isInt64()) {
            problem = prefix + " is too large";
            return false;
        }
        into[prefix] = static_cast<int64_t>(node.asInt64());
        return true;
    case Json::realValue:
        into[prefix] = node.asDouble();
        return true;
    case Json::stringValue:
        into[prefix] = node.asString();
        return true;
    default:
        problem = (prefix.empty() ? std::string("the file") : prefix) + " is not an object, text, number or flag";
        return false;
    }
}

} // namespace

Settings* Settings::sharedSettings() {
    return &engine::immortal<Settings>();
}

bool Settings::load(const std::string& path) {
    const std::optional<std::string> text = engine::readFile(path);
    if (!text) {
        m_values.clear();
        m_loaded = false;
        engine::log("%s: settings file missing or unreadable", path.c_str());
        return false;
    }
    return loadText(*text, path);
}

bool Settings::loadText(std::string_view json, std::string_view name) {
    m_values.clear();
    m_loaded = false;

    Json::CharReaderBuilder builder;
    Json::CharReaderBuilder::strictMode(&builder.settings_);
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string problem;
    const bool parsed = reader->parse(json.data(), json.data() + json.size(), &root, &problem);
    Values values;
    if (parsed && !root.isObject()) {
        problem = "the file is not a JSON object";
    } else if (parsed) {
        flatten(root, {}, values, problem);
    }
    if (!problem.empty()) {
        // The parser spreads its report over lines; the log keeps to one.
        std::ranges::replace(problem, '\n', ' ');
        engine::log("%.*s: malformed settings: %s", static_cast<int>(name.size()), name.data(), problem.c_str());
        return false;
    }
    m_values = std::move(values);
    m_loaded = true;
    return true;
}

bool Settings::has(std::string_view key) const {
    return m_values.find(key) != m_values.end();
}

template <class T>
const T* Settings::find(std::string_view key, const char* kind) const {
    const auto entry = m_values.find(key);
    if (entry == m_values.end()) {
        return nullptr;
    }
    const T* value = std::get_if<T>(&entry->second);
    if (!value) {
        engine::log("Setting %.*s is not %s", static_cast<int>(key.size()), key.data(), kind);
    }
    return value;
}

std::string Settings::getString(std::string_view key, std::string_view fallback) const {
    const std::string* value = find<std::string>(key, "a text");
    return value ? *value : std::string(fallback);
}

int64_t Settings::getInteger(std::string_view key, int64_t fallback) const {
    const int64_t* value = find<int64_t>(key, "a whole number");
    return value ? *value : fallback;
}

double Settings::getDouble(std::string_view key, double fallback) const {
    const auto entry = m_values.find(key);
    if (entry != m_values.end()) {
        // A whole number is a number too.
        if (const int64_t* whole = std::get_if<int64_t>(&entry->second)) {
            return static_cast<double>(*whole);
        }
    }
    const double* value = find<double>(key, "a number");
    return value ? *value : fallback;
}

bool Settings::getBool(std::string_view key, bool fallback) const {
    const bool* value = find<bool>(key, "true or false");
    return value ? *value : fallback;
}

} // namespace platform
