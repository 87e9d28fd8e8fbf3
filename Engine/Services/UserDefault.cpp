#include "Engine/Services/UserDefault.h"

#include "Engine/Core/FileUtils.h"
#include "Engine/Core/Immortal.h"
#include "Engine/Core/Log.h"

#include <sqlite3.h>

#include <filesystem>

namespace engine {
namespace {

constexpr const char* kFileName = "UserDefault.sqlite";
constexpr const char* kMemory = ":memory:";
// Another copy of the game may hold the store for a moment.
constexpr int kBusyTimeoutMs = 2000;

// WAL with normal syncing commits each write to the log before the call returns: a killed process keeps it, only a
// power cut may lose the last few.
constexpr const char* kSchema =
    "PRAGMA journal_mode=WAL;"
    "PRAGMA synchronous=NORMAL;"
    "CREATE TABLE IF NOT EXISTS defaults(key TEXT PRIMARY KEY NOT NULL, value);";

void bindKey(sqlite3_stmt* statement, std::string_view key) {
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

} // namespace

UserDefault* UserDefault::sharedInstance() {
    return &immortal<UserDefault>();
}

UserDefault::UserDefault() = default;

UserDefault::~UserDefault() {
    closeDatabase();
}

bool UserDefault::open(const std::string& path) {
    const std::lock_guard lock(m_mutex);
    closeDatabase();
    m_opened = true;
    if (path.empty()) {
        openDatabase(kMemory);
        return false;
    }
    int failure = openDatabase(path);
    if (failure == SQLITE_NOTADB || failure == SQLITE_CORRUPT) {
        // Keep the unreadable file for whoever wants to look at it, and start afresh. A store that is only busy or
        // locked is left alone.
        std::error_code error;
        std::filesystem::rename(path, path + ".broken", error);
        failure = error ? failure : openDatabase(path);
        if (failure == SQLITE_OK) {
            log("%s: not a store of user defaults; moved aside to %s.broken", path.c_str(), path.c_str());
        }
    }
    if (failure == SQLITE_OK) {
        return true;
    }
    log("%s: cannot store user defaults there (%s); they last only until the game ends", path.c_str(),
        sqlite3_errstr(failure));
    openDatabase(kMemory);
    return false;
}

void UserDefault::ensureOpen() {
    if (m_opened) {
        return;
    }
    const std::string path = FileUtils::sharedInstance()->writablePath(kFileName);
    if (path.empty()) {
        log("No writable folder: user defaults last only until the game ends");
    }
    open(path);
}

int UserDefault::openDatabase(const std::string& path) {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    int result = sqlite3_open_v2(path.c_str(), &m_database, flags, nullptr);
    if (result == SQLITE_OK) {
        sqlite3_busy_timeout(m_database, kBusyTimeoutMs);
        result = sqlite3_exec(m_database, kSchema, nullptr, nullptr, nullptr);
    }
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&m_select, "SELECT value FROM defaults WHERE key = ?1"},
        {&m_upsert,
         "INSERT INTO defaults(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value"},
        {&m_delete, "DELETE FROM defaults WHERE key = ?1"},
    };
    for (const auto& [statement, sql] : statements) {
        if (result == SQLITE_OK) {
            result = sqlite3_prepare_v2(m_database, sql, -1, statement, nullptr);
        }
    }
    if (result != SQLITE_OK) {
        closeDatabase();
    }
    return result;
}

void UserDefault::closeDatabase() {
    for (sqlite3_stmt** statement : {&m_select, &m_upsert, &m_delete}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    sqlite3_close(m_database);
    m_database = nullptr;
}

template <class Read>
bool UserDefault::read(std::string_view key, Read&& reader) {
    const std::lock_guard lock(m_mutex);
    ensureOpen();
    if (!m_select) {
        return false;
    }
    bindKey(m_select, key);
    const bool found = sqlite3_step(m_select) == SQLITE_ROW && sqlite3_column_type(m_select, 0) != SQLITE_NULL;
    if (found) {
        reader(m_select);
    }
    sqlite3_reset(m_select);
    sqlite3_clear_bindings(m_select);
    return found;
}

template <class Bind>
void UserDefault::write(std::string_view key, Bind&& binder) {
    const std::lock_guard lock(m_mutex);
    ensureOpen();
    if (!m_upsert) {
        return;
    }
    bindKey(m_upsert, key);
    binder(m_upsert);
    if (sqlite3_step(m_upsert) != SQLITE_DONE) {
        log("User default %.*s not saved: %s", static_cast<int>(key.size()), key.data(), sqlite3_errmsg(m_database));
    }
    sqlite3_reset(m_upsert);
    sqlite3_clear_bindings(m_upsert);
}

bool UserDefault::getBoolForKey(std::string_view key, bool defaultValue) {
    bool value = defaultValue;
    read(key, [&](sqlite3_stmt* row) { value = sqlite3_column_int64(row, 0) != 0; });
    return value;
}

int32_t UserDefault::getIntegerForKey(std::string_view key, int32_t defaultValue) {
    int32_t value = defaultValue;
    read(key, [&](sqlite3_stmt* row) { value = sqlite3_column_int(row, 0); });
    return value;
}

double UserDefault::getDoubleForKey(std::string_view key, double defaultValue) {
    double value = defaultValue;
    read(key, [&](sqlite3_stmt* row) { value = sqlite3_column_double(row, 0); });
    return value;
}

std::string UserDefault::getStringForKey(std::string_view key, std::string_view defaultValue) {
    std::string value(defaultValue);
    read(key, [&](sqlite3_stmt* row) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        value.assign(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(row, 0)));
    });
    return value;
}

void UserDefault::setBoolForKey(std::string_view key, bool value) {
    write(key, [&](sqlite3_stmt* statement) { sqlite3_bind_int(statement, 2, value ? 1 : 0); });
}

void UserDefault::setIntegerForKey(std::string_view key, int32_t value) {
    write(key, [&](sqlite3_stmt* statement) { sqlite3_bind_int(statement, 2, value); });
}

void UserDefault::setDoubleForKey(std::string_view key, double value) {
    write(key, [&](sqlite3_stmt* statement) { sqlite3_bind_double(statement, 2, value); });
}

void UserDefault::setStringForKey(std::string_view key, std::string_view value) {
    write(key, [&](sqlite3_stmt* statement) {
        sqlite3_bind_text(statement, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    });
}

bool UserDefault::hasKey(std::string_view key) {
    return read(key, [](sqlite3_stmt*) {});
}

void UserDefault::removeKey(std::string_view key) {
    const std::lock_guard lock(m_mutex);
    ensureOpen();
    if (m_delete) {
        bindKey(m_delete, key);
        sqlite3_step(m_delete);
        sqlite3_reset(m_delete);
        sqlite3_clear_bindings(m_delete);
    }
}

} // namespace engine
