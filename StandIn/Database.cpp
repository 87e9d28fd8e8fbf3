/*
 * Keeps the saves in one SQLite connection: it opens the file, creates the tables and runs
 * statements with bound values. Opening comes first; while m_db is null, run answers nullopt and
 * the counters answer 0. run holds m_mutex for one statement and copies the rows out of SQLite, so
 * results outlive the statement. A Transaction holds the same mutex for its whole life and wraps
 * its statements in a savepoint, which its destructor undoes unless commit succeeded. The mutex
 * therefore has to be one that its own thread can lock again.
 */
#include "StandIn/Database.h"

#include "Engine/Core/Log.h"

#include <sqlite3.h>

#include <array>

namespace {

// How long SQLite keeps retrying while another connection has the file locked; after two seconds
// the statement fails as busy. Threads that share this connection wait on m_mutex instead, which
// has no such limit.
constexpr int kBusyMilliseconds = 2000;

// Role ids start above 100000, so that the seed below is where the counter begins.
constexpr std::array kSchema = {
    "CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL UNIQUE,"
    " password_md5 TEXT NOT NULL, email TEXT NOT NULL DEFAULT '', last_zone INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE IF NOT EXISTS sessions (account_id INTEGER PRIMARY KEY, zone_id INTEGER NOT NULL DEFAULT 0,"
    " issued INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS roles (id INTEGER PRIMARY KEY AUTOINCREMENT, account_id INTEGER NOT NULL,"
    " zone_id INTEGER NOT NULL, profession INTEGER NOT NULL, nick TEXT NOT NULL, exp INTEGER NOT NULL DEFAULT 0,"
    " silver INTEGER NOT NULL DEFAULT 0, gold INTEGER NOT NULL DEFAULT 0, recharge_gold INTEGER NOT NULL DEFAULT 0,"
    " energy INTEGER NOT NULL DEFAULT 0, energy_time INTEGER NOT NULL DEFAULT 0, power INTEGER NOT NULL DEFAULT 0,"
    " prestige INTEGER NOT NULL DEFAULT 0, nerve_level INTEGER NOT NULL DEFAULT 0,"
    " nerve_points INTEGER NOT NULL DEFAULT 0, force_exp INTEGER NOT NULL DEFAULT 0,"
    " town INTEGER NOT NULL DEFAULT 1, bag_capacity INTEGER NOT NULL DEFAULT 0, hp INTEGER NOT NULL DEFAULT 0,"
    " outer_attack INTEGER NOT NULL DEFAULT 0, outer_defence INTEGER NOT NULL DEFAULT 0,"
    " inner_attack INTEGER NOT NULL DEFAULT 0, inner_defence INTEGER NOT NULL DEFAULT 0,"
    " force INTEGER NOT NULL DEFAULT 0, skill1 INTEGER NOT NULL DEFAULT 0, skill2 INTEGER NOT NULL DEFAULT 0,"
    " skill3 INTEGER NOT NULL DEFAULT 0, next_key INTEGER NOT NULL DEFAULT 1, UNIQUE (zone_id, nick))",
    "INSERT INTO sqlite_sequence (name, seq) SELECT 'roles', 100000"
    " WHERE NOT EXISTS (SELECT 1 FROM sqlite_sequence WHERE name = 'roles')",
    "CREATE TABLE IF NOT EXISTS bag (role_id INTEGER NOT NULL, key INTEGER NOT NULL, item_id INTEGER NOT NULL,"
    " count INTEGER NOT NULL, PRIMARY KEY (role_id, key))",
    "CREATE TABLE IF NOT EXISTS equipment (role_id INTEGER NOT NULL, unique_id INTEGER NOT NULL,"
    " item_id INTEGER NOT NULL, level INTEGER NOT NULL DEFAULT 0, worn INTEGER NOT NULL DEFAULT 0,"
    " PRIMARY KEY (role_id, unique_id))",
    "CREATE TABLE IF NOT EXISTS partners (role_id INTEGER NOT NULL, partner_id INTEGER NOT NULL,"
    " exp INTEGER NOT NULL DEFAULT 0, level INTEGER NOT NULL DEFAULT 1, position INTEGER NOT NULL DEFAULT 0,"
    " PRIMARY KEY (role_id, partner_id))",
    "CREATE TABLE IF NOT EXISTS exiled_partners (role_id INTEGER NOT NULL, partner_id INTEGER NOT NULL,"
    " exp INTEGER NOT NULL DEFAULT 0, level INTEGER NOT NULL DEFAULT 1, inherit_flags INTEGER NOT NULL DEFAULT 0,"
    " aptitude INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (role_id, partner_id))",
    "CREATE TABLE IF NOT EXISTS partner_marks (role_id INTEGER NOT NULL, partner_id INTEGER NOT NULL,"
    " inherit_flags INTEGER NOT NULL DEFAULT 0, aptitude INTEGER NOT NULL DEFAULT 0,"
    " PRIMARY KEY (role_id, partner_id))",
    "CREATE TABLE IF NOT EXISTS tasks (role_id INTEGER NOT NULL, task_id INTEGER NOT NULL,"
    " accept_state INTEGER NOT NULL, progress INTEGER NOT NULL DEFAULT 0, goal INTEGER NOT NULL DEFAULT 0,"
    " PRIMARY KEY (role_id, task_id))",
    "CREATE TABLE IF NOT EXISTS missions (role_id INTEGER NOT NULL, mission_id INTEGER NOT NULL,"
    " stars INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (role_id, mission_id))",
    "CREATE TABLE IF NOT EXISTS sweeps (role_id INTEGER PRIMARY KEY, mission_id INTEGER NOT NULL,"
    " rounds INTEGER NOT NULL, reported INTEGER NOT NULL DEFAULT 0, started_at INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS daily (role_id INTEGER NOT NULL, event INTEGER NOT NULL, day INTEGER NOT NULL,"
    " count INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (role_id, event))",
    "CREATE TABLE IF NOT EXISTS skills (role_id INTEGER NOT NULL, skill_id INTEGER NOT NULL,"
    " level INTEGER NOT NULL, PRIMARY KEY (role_id, skill_id))",
    "CREATE TABLE IF NOT EXISTS payments (order_id TEXT PRIMARY KEY, role_id INTEGER NOT NULL,"
    " amount_cents INTEGER NOT NULL, gold INTEGER NOT NULL, paid_at INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS vip_gifts (role_id INTEGER NOT NULL, level INTEGER NOT NULL,"
    " PRIMARY KEY (role_id, level))",
    "CREATE TABLE IF NOT EXISTS mall_buys (role_id INTEGER NOT NULL, good_id INTEGER NOT NULL,"
    " count INTEGER NOT NULL, PRIMARY KEY (role_id, good_id))",
    "CREATE TABLE IF NOT EXISTS gift_pack (role_id INTEGER NOT NULL, item_id INTEGER NOT NULL,"
    " count INTEGER NOT NULL, PRIMARY KEY (role_id, item_id))",
    "CREATE TABLE IF NOT EXISTS friends (role_id INTEGER NOT NULL, friend_id INTEGER NOT NULL,"
    " status INTEGER NOT NULL, since INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (role_id, friend_id))",
    "CREATE TABLE IF NOT EXISTS offline_lines (id INTEGER PRIMARY KEY AUTOINCREMENT, reader_id INTEGER NOT NULL,"
    " sender_id INTEGER NOT NULL, time INTEGER NOT NULL, text TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS battles (role_id INTEGER PRIMARY KEY, mission_id INTEGER NOT NULL,"
    " state INTEGER NOT NULL, opponent_id INTEGER NOT NULL DEFAULT 0, prizes TEXT NOT NULL DEFAULT '')",
    "CREATE TABLE IF NOT EXISTS secret_goods (role_id INTEGER NOT NULL, slot INTEGER NOT NULL,"
    " item_id INTEGER NOT NULL, count INTEGER NOT NULL, price INTEGER NOT NULL, sold INTEGER NOT NULL DEFAULT 0,"
    " due INTEGER NOT NULL, PRIMARY KEY (role_id, slot))",
    "CREATE TABLE IF NOT EXISTS mails (id INTEGER PRIMARY KEY AUTOINCREMENT, role_id INTEGER NOT NULL,"
    " send_time INTEGER NOT NULL, state INTEGER NOT NULL DEFAULT 0, sender TEXT NOT NULL, title TEXT NOT NULL,"
    " content TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS mail_items (mail_id INTEGER NOT NULL, place INTEGER NOT NULL,"
    " item_id INTEGER NOT NULL, count INTEGER NOT NULL, PRIMARY KEY (mail_id, place))",
    "CREATE TABLE IF NOT EXISTS train_offers (role_id INTEGER PRIMARY KEY, hp INTEGER NOT NULL,"
    " outer_attack INTEGER NOT NULL, outer_defence INTEGER NOT NULL, inner_attack INTEGER NOT NULL,"
    " inner_defence INTEGER NOT NULL, force INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS elite_fought (role_id INTEGER NOT NULL, stage_id INTEGER NOT NULL,"
    " day INTEGER NOT NULL, PRIMARY KEY (role_id, stage_id))",
    "CREATE TABLE IF NOT EXISTS elite_resets (role_id INTEGER NOT NULL, town_id INTEGER NOT NULL,"
    " day INTEGER NOT NULL, PRIMARY KEY (role_id, town_id))",
    "CREATE TABLE IF NOT EXISTS tower (role_id INTEGER PRIMARY KEY, floor INTEGER NOT NULL, best INTEGER NOT NULL,"
    " reset_day INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS cooldowns (role_id INTEGER NOT NULL, kind INTEGER NOT NULL,"
    " deadline INTEGER NOT NULL DEFAULT 0, locked INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (role_id, kind))",
    "CREATE TABLE IF NOT EXISTS arena_ranks (zone_id INTEGER NOT NULL, rank INTEGER NOT NULL,"
    " entrant INTEGER NOT NULL, PRIMARY KEY (zone_id, rank))",
    "CREATE TABLE IF NOT EXISTS arena_roles (role_id INTEGER PRIMARY KEY, cooldown_until INTEGER NOT NULL DEFAULT 0,"
    " prize_day INTEGER NOT NULL DEFAULT -1, prize_rank INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE IF NOT EXISTS arena_reports (id INTEGER PRIMARY KEY AUTOINCREMENT, role_id INTEGER NOT NULL,"
    " attacker INTEGER NOT NULL, nick TEXT NOT NULL, day INTEGER NOT NULL, win INTEGER NOT NULL,"
    " rank INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS bounty_roles (role_id INTEGER PRIMARY KEY, day INTEGER NOT NULL,"
    " claims_used INTEGER NOT NULL DEFAULT 0, next_id INTEGER NOT NULL DEFAULT 1)",
    "CREATE TABLE IF NOT EXISTS bounty_tasks (role_id INTEGER NOT NULL, task_id INTEGER NOT NULL,"
    " progress INTEGER NOT NULL, goal INTEGER NOT NULL, stars INTEGER NOT NULL, state INTEGER NOT NULL,"
    " PRIMARY KEY (role_id, task_id))",
    "CREATE TABLE IF NOT EXISTS partner_skills (role_id INTEGER NOT NULL, instance_id INTEGER NOT NULL,"
    " skill_id INTEGER NOT NULL, exp INTEGER NOT NULL DEFAULT 0, owner_id INTEGER NOT NULL DEFAULT 0,"
    " PRIMARY KEY (role_id, instance_id))",
    "CREATE TABLE IF NOT EXISTS partner_tavern (role_id INTEGER NOT NULL, tier INTEGER NOT NULL,"
    " due INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (role_id, tier))",
    "CREATE TABLE IF NOT EXISTS equipment_attached (role_id INTEGER NOT NULL, unique_id INTEGER NOT NULL,"
    " place INTEGER NOT NULL, type INTEGER NOT NULL, value INTEGER NOT NULL, PRIMARY KEY (role_id, unique_id, place))",
    "CREATE TABLE IF NOT EXISTS wash_proposals (role_id INTEGER NOT NULL, unique_id INTEGER NOT NULL,"
    " place INTEGER NOT NULL, type INTEGER NOT NULL, value INTEGER NOT NULL, PRIMARY KEY (role_id, unique_id, place))",
    "CREATE TABLE IF NOT EXISTS bonus_claims (role_id INTEGER NOT NULL, kind INTEGER NOT NULL,"
    " argument INTEGER NOT NULL, PRIMARY KEY (role_id, kind, argument))",
    "CREATE TABLE IF NOT EXISTS login_days (role_id INTEGER NOT NULL, day INTEGER NOT NULL,"
    " PRIMARY KEY (role_id, day))",
    "CREATE TABLE IF NOT EXISTS jar_cells (role_id INTEGER NOT NULL, cell INTEGER NOT NULL,"
    " level INTEGER NOT NULL, PRIMARY KEY (role_id, cell))",
    "CREATE TABLE IF NOT EXISTS farms (role_id INTEGER PRIMARY KEY, opened INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS farm_plots (role_id INTEGER NOT NULL, plot_id INTEGER NOT NULL,"
    " plant_id INTEGER NOT NULL, ripe_at INTEGER NOT NULL, PRIMARY KEY (role_id, plot_id))",
};

} // namespace

// A column past the end reads as empty, and run stores NULL as empty too, so a caller cannot tell
// the two from an empty text. The reference points into the row and must not outlive it.
const std::string& Database::Row::text(size_t column) const {
    static const std::string empty;
    return column < texts.size() ? texts[column] : empty;
}

// sqlite3_close refuses a connection that still has unfinished statements; run finalizes each one
// it prepares, so none is left here.
Database::~Database() {
    if (m_db) {
        sqlite3_close(m_db);
    }
}

// Opening again first drops the earlier connection, together with what was set on it, such as the
// hook of refuseCommits. After a failure m_db is null, never a half-prepared connection.
bool Database::open(const std::string& path) {
    std::lock_guard lock(m_mutex);
    if (m_db) {
        sqlite3_close(m_db);
        m_db = nullptr;
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        engine::log("%s: cannot open the saves: %s", path.c_str(), db ? sqlite3_errmsg(db) : "out of memory");
        // SQLite usually hands out a handle even when opening fails, because the error text lives
        // in it, so it has to be closed here as well. Closing null does nothing.
        sqlite3_close(db);
        return false;
    }
    // m_db has to be set before createTables, whose statements run on it.
    m_db = db;
    sqlite3_busy_timeout(m_db, kBusyMilliseconds);
    if (!createTables()) {
        sqlite3_close(m_db);
        m_db = nullptr;
        return false;
    }
    return true;
}

// Runs at every opening, so each statement must do no harm to a file that already has its tables.
// A column added to a CREATE TABLE IF NOT EXISTS does not reach a table that exists. Order matters
// for the seed of the role ids: SQLite makes sqlite_sequence along with the first AUTOINCREMENT
// table, so the insert has to follow one. With the counter at 100000 the first role gets id
// 100001; the NOT EXISTS keeps a later opening from adding a second counter.
bool Database::createTables() {
    for (const char* statement : kSchema) {
        if (!exec(statement)) {
            return false;
        }
    }
    return true;
}

// An engaged result means success, even with no rows: an INSERT or a SELECT that matches nothing
// gives an empty vector, while nullopt means that the statement failed or no file is open. The
// whole result is collected in memory before it returns.
std::optional<std::vector<Database::Row>> Database::run(std::string_view sql, const std::vector<Value>& parameters) {
    std::lock_guard lock(m_mutex);
    if (!m_db) {
        return std::nullopt;
    }
    sqlite3_stmt* statement = nullptr;
    // The length is passed, so the view needs no terminator. SQLite compiles just the first
    // statement of the text and the rest is dropped, so every call carries one statement.
    if (sqlite3_prepare_v2(m_db, sql.data(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK) {
        engine::log("saves: cannot prepare a statement: %s", sqlite3_errmsg(m_db));
        return std::nullopt;
    }
    // SQLite counts its placeholders from 1, and the values fill the question marks from left to
    // right. A placeholder without a value stays NULL.
    int index = 1;
    for (const Value& value : parameters) {
        if (value.isText) {
            // SQLITE_TRANSIENT makes SQLite take its own copy of the text. Binding also keeps
            // nicks and chat lines out of the SQL, so a quote in them cannot change the statement.
            sqlite3_bind_text(statement, index, value.text.data(), static_cast<int>(value.text.size()),
                              SQLITE_TRANSIENT);
        } else {
            sqlite3_bind_int64(statement, index, value.number);
        }
        ++index;
    }
    std::vector<Row> rows;
    int step = SQLITE_ROW;
    // A statement that returns no rows does its work in the first step and answers SQLITE_DONE at
    // once. Any other code than these two ends the loop as a failure, and the rows read so far are
    // discarded.
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        Row row;
        const int columns = sqlite3_column_count(statement);
        for (int column = 0; column < columns; ++column) {
            // Each column is kept both ways, so the reader picks the form: an integer 42 gives 42
            // and "42", a text "abc" gives 0 and "abc", and NULL gives 0 and an empty text.
            row.numbers.push_back(sqlite3_column_int64(statement, column));
            const unsigned char* text = sqlite3_column_text(statement, column);
            // The byte count is asked after the text, since fetching the text may convert the
            // value and change its length. The pointer holds only until the next step, hence the
            // copy.
            row.texts.emplace_back(text ? reinterpret_cast<const char*>(text) : "",
                                   static_cast<size_t>(sqlite3_column_bytes(statement, column)));
        }
        rows.push_back(std::move(row));
    }
    // Finalizing comes before the check so that failures release the statement too. The error of
    // the failed step stays on the connection and can still be read below.
    sqlite3_finalize(statement);
    if (step != SQLITE_DONE) {
        // A broken unique rule is an answer the callers expect, not a fault of the saves.
        if (sqlite3_errcode(m_db) != SQLITE_CONSTRAINT) {
            engine::log("saves: a statement failed: %s", sqlite3_errmsg(m_db));
        }
        return std::nullopt;
    }
    return rows;
}

// Nullopt stands for a failed statement as well as for no match; a caller that must tell them
// apart has to use run. Further rows are read and dropped, so the query itself should narrow or
// order them.
std::optional<Database::Row> Database::first(std::string_view sql, const std::vector<Value>& parameters) {
    std::optional<std::vector<Row>> rows = run(sql, parameters);
    if (!rows || rows->empty()) {
        return std::nullopt;
    }
    return std::move(rows->front());
}

// Any later insert replaces this id, also one into another table: after a mail is inserted, its id
// must be read before its first row in mail_items is. A failed insert leaves the old id standing.
// No lock is taken here, so the insert and this call belong inside one Transaction, which keeps
// other threads out.
int64_t Database::lastInsertId() const {
    return m_db ? sqlite3_last_insert_rowid(m_db) : 0;
}

// Tells whether an UPDATE or DELETE found its row: one that matches nothing still succeeds, but
// counts 0 here. A SELECT leaves the count as it was. As with lastInsertId, a Transaction has to
// span the statement and this call.
int Database::changes() const {
    return m_db ? sqlite3_changes(m_db) : 0;
}

void Database::refuseCommits(bool refuse) {
    std::lock_guard lock(m_mutex);
    if (m_db) {
        // A hook that answers non-zero turns the commit into a rollback.
        int (*const rollBack)(void*) = [](void*) { return 1; };
        // While the hook is set, a lone write fails at once, as it commits by itself. Inside a
        // Transaction the writes succeed and the outermost commit fails. A null hook restores
        // normal commits.
        sqlite3_commit_hook(m_db, refuse ? rollBack : nullptr, nullptr);
    }
}

// The lock is taken before the savepoint and held until the object dies, so no other thread's
// statement can slip into the step and be undone with it. The outermost savepoint also begins the
// SQLite transaction.
Database::Transaction::Transaction(Database& database) : m_database(database), m_lock(database.m_mutex) {
    // Savepoints nest, so a step that keeps itself whole can run inside a larger one.
    m_database.exec("SAVEPOINT step");
}

Database::Transaction::~Transaction() {
    // A commit that failed has rolled the whole transaction back already.
    if (!m_done && m_database.m_db && sqlite3_get_autocommit(m_database.m_db) == 0) {
        // Rolling back to a savepoint undoes its changes but leaves it on the stack; the release
        // then removes it. All levels share one name and SQLite picks the newest, so nested steps
        // must end in reverse order.
        m_database.exec("ROLLBACK TO step");
        m_database.exec("RELEASE step");
    }
}

// Only the outermost release writes to the file. An inner one hands its changes to the step around
// it, so they are still lost if that one is undone.
bool Database::Transaction::commit() {
    m_done = m_database.exec("RELEASE step");
    if (!m_done) {
        // A commit turned down by the hook counts as a constraint error, which run does not log,
        // so the failure is reported here.
        engine::log("saves: a change could not be saved and is undone");
    }
    return m_done;
}
