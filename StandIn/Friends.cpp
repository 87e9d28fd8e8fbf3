#include "StandIn/Friends.h"

#include "StandIn/Database.h"

std::vector<Friends::Link> Friends::links(uint32_t roleId) {
    std::vector<Link> links;
    const auto rows =
        m_db.run("SELECT friend_id, status FROM friends WHERE role_id = ? ORDER BY since, friend_id", {roleId});
    for (const Database::Row& row : rows.value_or(std::vector<Database::Row>{})) {
        links.push_back({row.word(0), static_cast<Status>(row.word(1))});
    }
    return links;
}

std::optional<Friends::Status> Friends::link(uint32_t roleId, uint32_t otherId) {
    const auto row = m_db.first("SELECT status FROM friends WHERE role_id = ? AND friend_id = ?", {roleId, otherId});
    if (!row) {
        return std::nullopt;
    }
    return static_cast<Status>(row->word(0));
}

bool Friends::request(uint32_t toId, uint32_t fromId) {
    Database::Transaction transaction(m_db);
    if (link(toId, fromId) || link(fromId, toId)) {
        return false;
    }
    return m_db.exec(
               "INSERT INTO friends (role_id, friend_id, status, since) VALUES (?, ?, ?, "
               "(SELECT COALESCE(MAX(since), 0) + 1 FROM friends))",
               {toId, fromId, static_cast<uint32_t>(Status::kRequest)}) &&
           transaction.commit();
}

bool Friends::accept(uint32_t toId, uint32_t fromId) {
    Database::Transaction transaction(m_db);
    if (link(toId, fromId) != Status::kRequest) {
        return false;
    }
    const auto friendOf = static_cast<uint32_t>(Status::kFriend);
    return m_db.exec("UPDATE friends SET status = ? WHERE role_id = ? AND friend_id = ?", {friendOf, toId, fromId}) &&
           m_db.exec(
               "INSERT OR REPLACE INTO friends (role_id, friend_id, status, since) VALUES (?, ?, ?, "
               "(SELECT COALESCE(MAX(since), 0) + 1 FROM friends))",
               {fromId, toId, friendOf}) &&
           transaction.commit();
}

bool Friends::refuse(uint32_t toId, uint32_t fromId) {
    return m_db.exec("DELETE FROM friends WHERE role_id = ? AND friend_id = ? AND status = ?",
                     {toId, fromId, static_cast<uint32_t>(Status::kRequest)}) &&
           m_db.changes() == 1;
}

bool Friends::remove(uint32_t roleId, uint32_t friendId) {
    Database::Transaction transaction(m_db);
    if (link(roleId, friendId) != Status::kFriend) {
        return false;
    }
    return m_db.exec("DELETE FROM friends WHERE role_id = ? AND friend_id = ?", {roleId, friendId}) &&
           m_db.exec("DELETE FROM friends WHERE role_id = ? AND friend_id = ?", {friendId, roleId}) &&
           transaction.commit();
}

bool Friends::keepLine(uint32_t readerId, const Line& line) {
    return m_db.exec("INSERT INTO offline_lines (reader_id, sender_id, time, text) VALUES (?, ?, ?, ?)",
                     {readerId, line.senderId, line.time, line.text});
}

std::vector<Friends::Line> Friends::takeLines(uint32_t readerId, uint32_t senderId) {
    Database::Transaction transaction(m_db);
    std::vector<Line> lines;
    const auto rows = m_db.run("SELECT time, text FROM offline_lines WHERE reader_id = ? AND sender_id = ? ORDER BY id",
                               {readerId, senderId});
    for (const Database::Row& row : rows.value_or(std::vector<Database::Row>{})) {
        lines.push_back({senderId, row.word(0), row.text(1)});
    }
    if (!m_db.exec("DELETE FROM offline_lines WHERE reader_id = ? AND sender_id = ?", {readerId, senderId}) ||
        !transaction.commit()) {
        return {};
    }
    return lines;
}

std::optional<uint32_t> Friends::roleNamed(uint32_t zoneId, std::string_view nick) {
    const auto row = m_db.first("SELECT id FROM roles WHERE zone_id = ? AND nick = ?", {zoneId, nick});
    if (!row) {
        return std::nullopt;
    }
    return row->word(0);
}
