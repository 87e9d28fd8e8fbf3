#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Database;

/// Who is whose friend on the game server, the requests that wait for an answer, and the friend lines written while
/// their reader was away. A friendship is two rows, one for each side; a request is one row on the side that answers.
class Friends {
public:
    enum class Status : uint32_t { kFriend = 1, kRequest = 2 };
    /// One row of a role's list: the other role and whether it is a friend or asks to be one.
    struct Link {
        uint32_t otherId = 0;
        Status status = Status::kFriend;
    };
    /// A friend line kept for its reader.
    struct Line {
        uint32_t senderId = 0;
        uint32_t time = 0;
        std::string text;
    };

    explicit Friends(Database& database) : m_db(database) {}

    /// The role's friends and the requests it has to answer, in the order they came.
    std::vector<Link> links(uint32_t roleId);
    std::optional<Status> link(uint32_t roleId, uint32_t otherId);
    /// `fromId` asks `toId` to be friends; false when the two are linked already.
    bool request(uint32_t toId, uint32_t fromId);
    /// Makes the two friends on both sides; false when `toId` has no request of `fromId`.
    bool accept(uint32_t toId, uint32_t fromId);
    /// Drops the request of `fromId`; false when there is none.
    bool refuse(uint32_t toId, uint32_t fromId);
    /// Ends a friendship on both sides; false when they were no friends.
    bool remove(uint32_t roleId, uint32_t friendId);

    /// Keeps a line for a reader who is away.
    bool keepLine(uint32_t readerId, const Line& line);
    /// The lines kept for the reader from one sender, oldest first; they are given once and then forgotten.
    std::vector<Line> takeLines(uint32_t readerId, uint32_t senderId);

    /// The role of that name in the zone.
    std::optional<uint32_t> roleNamed(uint32_t zoneId, std::string_view nick);

private:
    Database& m_db;
};
