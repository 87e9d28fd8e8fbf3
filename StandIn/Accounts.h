#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Database;

/// The login server's records: accounts with their password digests, the session a login opens, and the roles of
/// an account in a zone. The game server checks its logins against the same records.
class Accounts {
public:
    struct Account {
        uint32_t id = 0;
        std::string name;
        std::string passwordMd5;
        uint32_t lastZone = 0;
    };
    struct RoleSummary {
        uint32_t id = 0;
        uint32_t profession = 0;
        std::string nick;
        uint64_t exp = 0;
    };
    /// How long a login session lets the game server accept the account.
    static constexpr int64_t kSessionSeconds = 24 * 60 * 60;

    explicit Accounts(Database& database) : m_db(database) {}

    /// The new account's id; nothing when the name is taken or the saves fail.
    std::optional<uint32_t> create(std::string_view name, std::string_view passwordMd5, std::string_view email);
    std::optional<Account> findByName(std::string_view name);
    std::optional<Account> findById(uint32_t id);
    void setLastZone(uint32_t accountId, uint32_t zoneId);

    /// Opens or renews the account's session; a zone of 0 keeps the zone that was chosen before.
    void openSession(uint32_t accountId, uint32_t zoneId, int64_t now);
    /// Whether the account holds a session, opened within `kSessionSeconds`, for that zone.
    bool hasSession(uint32_t accountId, uint32_t zoneId, int64_t now);

    std::vector<RoleSummary> roles(uint32_t accountId, uint32_t zoneId);
    /// The zone of a role that the account owns, or nothing.
    std::optional<uint32_t> zoneOfRole(uint32_t accountId, uint32_t roleId);

private:
    Database& m_db;
};
