#include "StandIn/Accounts.h"

#include "StandIn/Database.h"

std::optional<uint32_t> Accounts::create(std::string_view name, std::string_view passwordMd5, std::string_view email) {
    Database::Transaction transaction(m_db);
    if (!m_db.exec("INSERT INTO accounts (name, password_md5, email) VALUES (?, ?, ?)", {name, passwordMd5, email})) {
        return std::nullopt;
    }
    const auto id = static_cast<uint32_t>(m_db.lastInsertId());
    if (!transaction.commit()) {
        return std::nullopt;
    }
    return id;
}

namespace {

std::optional<Accounts::Account> accountOf(const std::optional<Database::Row>& row) {
    if (!row) {
        return std::nullopt;
    }
    return Accounts::Account{row->word(0), row->text(1), row->text(2), row->word(3)};
}

} // namespace

std::optional<Accounts::Account> Accounts::findByName(std::string_view name) {
    return accountOf(m_db.first("SELECT id, name, password_md5, last_zone FROM accounts WHERE name = ?", {name}));
}

std::optional<Accounts::Account> Accounts::findById(uint32_t id) {
    return accountOf(m_db.first("SELECT id, name, password_md5, last_zone FROM accounts WHERE id = ?", {id}));
}

void Accounts::setLastZone(uint32_t accountId, uint32_t zoneId) {
    m_db.exec("UPDATE accounts SET last_zone = ? WHERE id = ?", {zoneId, accountId});
}

void Accounts::openSession(uint32_t accountId, uint32_t zoneId, int64_t now) {
    m_db.exec(
        "INSERT INTO sessions (account_id, zone_id, issued) VALUES (?1, ?2, ?3) ON CONFLICT (account_id) DO UPDATE"
        " SET zone_id = CASE WHEN ?2 = 0 THEN zone_id ELSE ?2 END, issued = ?3",
        {accountId, zoneId, now});
}

bool Accounts::hasSession(uint32_t accountId, uint32_t zoneId, int64_t now) {
    const std::optional<Database::Row> row =
        m_db.first("SELECT issued FROM sessions WHERE account_id = ? AND zone_id = ?", {accountId, zoneId});
    return row && now - row->number(0) <= kSessionSeconds && row->number(0) <= now;
}

std::vector<Accounts::RoleSummary> Accounts::roles(uint32_t accountId, uint32_t zoneId) {
    std::vector<RoleSummary> summaries;
    const auto rows = m_db.run(
        "SELECT id, profession, nick, exp FROM roles WHERE account_id = ? AND zone_id = ?"
        " ORDER BY id",
        {accountId, zoneId});
    for (const Database::Row& row : rows.value_or(std::vector<Database::Row>{})) {
        summaries.push_back({row.word(0), row.word(1), row.text(2), static_cast<uint64_t>(row.number(3))});
    }
    return summaries;
}

std::optional<uint32_t> Accounts::zoneOfRole(uint32_t accountId, uint32_t roleId) {
    const auto row = m_db.first("SELECT zone_id FROM roles WHERE id = ? AND account_id = ?", {roleId, accountId});
    if (!row) {
        return std::nullopt;
    }
    return row->word(0);
}
