#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

/// The stand-in's saves: one SQLite file, reached only through parameterised statements. Both servers share one
/// instance from several threads, so every statement runs under the lock of `transaction()` or of `run`.
class Database {
public:
    /// A bound value of a statement: a whole number or a text.
    struct Value {
        Value(int64_t whole) : isText(false), number(whole) {}
        Value(uint32_t whole) : isText(false), number(whole) {}
        Value(int whole) : isText(false), number(whole) {}
        Value(std::string_view characters) : isText(true), text(characters) {}
        Value(const char* characters) : isText(true), text(characters) {}
        Value(const std::string& characters) : isText(true), text(characters) {}

        bool isText;
        int64_t number = 0;
        std::string text;
    };
    /// One result row: each column as a number and as text.
    struct Row {
        std::vector<int64_t> numbers;
        std::vector<std::string> texts;

        int64_t number(size_t column) const { return column < numbers.size() ? numbers[column] : 0; }
        uint32_t word(size_t column) const { return static_cast<uint32_t>(number(column)); }
        const std::string& text(size_t column) const;
    };

    /// The first role's id; the schema seeds the counter below it.
    static constexpr uint32_t kFirstRoleId = 100001;

    Database() = default;
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Opens or creates the file and its tables; false, with one log line, when that fails.
    bool open(const std::string& path);
    bool isOpen() const { return m_db != nullptr; }

    /// Runs one statement with its parameters and returns its rows; nothing when it fails, which is logged.
    std::optional<std::vector<Row>> run(std::string_view sql, const std::vector<Value>& parameters = {});
    /// Runs one statement and reports whether it succeeded.
    bool exec(std::string_view sql, const std::vector<Value>& parameters = {}) {
        return run(sql, parameters).has_value();
    }
    /// The first row, if any.
    std::optional<Row> first(std::string_view sql, const std::vector<Value>& parameters = {});
    int64_t lastInsertId() const;
    /// Rows changed by the last statement.
    int changes() const;
    /// While on, every commit fails and rolls back, as a full disk would: for tests of what a failed save answers.
    void refuseCommits(bool refuse);

    /// Holds the lock and an open SQLite transaction: what runs inside is saved whole or not at all.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        /// Saves; without it the destructor rolls back.
        bool commit();

    private:
        Database& m_database;
        std::unique_lock<std::recursive_mutex> m_lock;
        bool m_done = false;
    };

private:
    bool createTables();

    sqlite3* m_db = nullptr;
    std::recursive_mutex m_mutex;
};
