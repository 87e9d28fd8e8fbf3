#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// The few values the game keeps on the device between runs. Every write is committed at once, so nothing needs a
/// flush and a killed process loses nothing that was set before it died.
class UserDefault {
public:
    /// Opens "UserDefault.sqlite" in the writable folder on first use.
    static UserDefault* sharedInstance();

    UserDefault();
    UserDefault(const UserDefault&) = delete;
    UserDefault& operator=(const UserDefault&) = delete;
    ~UserDefault();

    bool getBoolForKey(std::string_view key, bool defaultValue = false);
    int32_t getIntegerForKey(std::string_view key, int32_t defaultValue = 0);
    double getDoubleForKey(std::string_view key, double defaultValue = 0);
    std::string getStringForKey(std::string_view key, std::string_view defaultValue = {});

    void setBoolForKey(std::string_view key, bool value);
    void setIntegerForKey(std::string_view key, int32_t value);
    void setDoubleForKey(std::string_view key, double value);
    void setStringForKey(std::string_view key, std::string_view value);

    bool hasKey(std::string_view key);
    void removeKey(std::string_view key);

    /// Keeps the values in this file from now on; a file that is not a store is moved aside and started afresh. An
    /// empty path keeps them in memory only. False when the values will not outlive the process.
    bool open(const std::string& path);

private:
    void ensureOpen();
    /// SQLite's result code.
    int openDatabase(const std::string& path);
    void closeDatabase();
    /// Runs the read of one key; false when the key is absent.
    template <class Read>
    bool read(std::string_view key, Read&& reader);
    template <class Bind>
    void write(std::string_view key, Bind&& binder);

    std::recursive_mutex m_mutex;
    sqlite3* m_database = nullptr;
    sqlite3_stmt* m_select = nullptr;
    sqlite3_stmt* m_upsert = nullptr;
    sqlite3_stmt* m_delete = nullptr;
    bool m_opened = false;
};

} // namespace engine
