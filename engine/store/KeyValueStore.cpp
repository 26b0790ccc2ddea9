/*
 * Keeps whole numbers under text keys in one SQLite table. Opening connects, checks the file,
 * moves one that is not a store aside and begins a fresh one, then prepares the statements that
 * the other methods share. Reads pass through wholeNumber, which turns whatever a row holds into a
 * number within range or a fallback and warns about bad values. add and raise put their read and
 * write into one transaction, and after a successful write committed tells the observers.
 */
#include "engine/store/KeyValueStore.hpp"

#include "engine/core/Log.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>
#include <system_error>

namespace engine {

namespace {

namespace fs = std::filesystem;

// checkOrCreate compares this text with the schema in the file, so changing even its spacing makes
// existing stores count as foreign and be moved aside.
constexpr const char* createTableSql =
    "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID";
constexpr const char* selectSql = "SELECT value FROM entries WHERE key = ?1";
// One statement covers both a new key and an existing one, so no read is needed to choose between
// them.
constexpr const char* upsertSql =
    "INSERT INTO entries (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value";
constexpr const char* selectAllSql = "SELECT key, value FROM entries";
// Immediate: the write lock is taken before the read, so no other process writes in between.
constexpr const char* beginSql = "BEGIN IMMEDIATE";
constexpr const char* commitSql = "COMMIT";
constexpr const char* rollbackSql = "ROLLBACK";
// SQLite keeps these files beside the database under its name plus the suffix, so they have to
// move with it.
constexpr std::array<std::string_view, 3> sqliteCompanionSuffixes{"-journal", "-wal", "-shm"};
constexpr int maxAsideNames = 100;

// Leaves the statement ready for its next use and releases its read snapshot.
class ResetOnExit {
public:
    explicit ResetOnExit(sqlite3_stmt* statement) : statement_(statement) {}
    ~ResetOnExit() {
        sqlite3_reset(statement_);
        // The bound key points into the caller's memory, which may be gone once the call returns.
        sqlite3_clear_bindings(statement_);
    }
    ResetOnExit(const ResetOnExit&) = delete;
    ResetOnExit& operator=(const ResetOnExit&) = delete;

private:
    sqlite3_stmt* statement_;
};

// The key is bound without a copy (SQLITE_STATIC), so its characters must stay alive until the
// statement is reset. The callers' ResetOnExit sees to that before they return.
void bindKey(sqlite3_stmt* statement, std::string_view key) {
    // An empty view may have no data pointer, which SQLite would bind as NULL.
    sqlite3_bind_text(statement, 1, key.empty() ? "" : key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
}

// These two codes speak of the file's content, so they may lead to moving it aside. Other errors,
// such as a locked file, must not.
bool isDamage(int rc) {
    return rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT;
}

// 2^63: the first double past the largest 64-bit integer.
constexpr double kBeyondInt64 = 9223372036854775808.0;

// A sum can only overflow in the direction of delta, so the sign of delta picks the end: the
// largest value plus 1 stays the largest.
std::int64_t saturatingAdd(std::int64_t value, std::int64_t delta) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(value, delta, &sum)) return sum;
    return delta > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

// Should low lie above high, high wins.
std::int64_t within(std::int64_t value, KeyValueStore::Range range) {
    return std::min(std::max(value, range.low), range.high);
}

std::string realText(double value) {
    // The shortest text of a double takes at most 24 characters, so the buffer suffices and the
    // error code is not looked at.
    std::array<char, 32> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
    return std::string(text.data(), end);
}

// Called by sqlite3_exec for each row; returning 0 lets it go on. A NULL becomes an empty string.
int collectFirstColumn(void* rows, int, char** values, char**) {
    static_cast<std::vector<std::string>*>(rows)->emplace_back(values[0] ? values[0] : "");
    return 0;
}

// After an error, rows may still hold what came before it, so callers look at the result code
// first.
int queryFirstColumn(sqlite3* db, const char* sql, std::vector<std::string>& rows) {
    rows.clear();
    return sqlite3_exec(db, sql, collectFirstColumn, &rows, nullptr);
}

// The form has no colons or spaces, which suits a file name.
std::string utcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y%m%dT%H%M%SZ", &utc);
    return text.data();
}

// A name counts as taken unless it is certainly free, so an unreadable folder never leads to overwriting.
bool isTaken(const fs::path& path) {
    std::error_code ec;
    // symlink_status looks at a link itself, so a link that leads nowhere still counts as taken.
    // After an error the type is not not_found either.
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

// += extends the last part of the path, where / would begin a new one.
fs::path withSuffix(fs::path path, std::string_view suffix) {
    path += std::string(suffix);
    return path;
}

// The companions are renamed to the same base name, so their places must be free as well.
bool isFreeAsideName(const fs::path& target) {
    if (isTaken(target)) return false;
    for (const auto suffix : sqliteCompanionSuffixes)
        if (isTaken(withSuffix(target, suffix))) return false;
    return true;
}

} // namespace

void KeyValueStore::DatabaseCloser::operator()(sqlite3* db) const {
    // The v2 close waits for statements that are not finalized yet, so the handle may be released
    // before them.
    sqlite3_close_v2(db);
}

void KeyValueStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

KeyValueStore::KeyValueStore(Database db, std::string location) : db_(std::move(db)), location_(std::move(location)) {}

KeyValueStore::~KeyValueStore() = default;

// Returns null, with the reason logged, when no usable store results. Only NotAStore moves the
// file; after Failed it stays where it is, since a locked or unreadable file may hold good data.
std::unique_ptr<KeyValueStore> KeyValueStore::open(const fs::path& file, std::chrono::milliseconds busyWait) {
    const std::string location = file.string();
    std::string problem;
    Database db = connect(location, busyWait);
    Check check = db ? checkOrCreate(db.get(), location, problem) : Check::Failed;
    if (check == Check::NotAStore) {
        db.reset(); // SQLite lets go of the file before it moves
        const auto moved = moveAside(file);
        if (!moved) return nullptr;
        Log::error("Key-value store " + location + " is not a valid store (" + problem + "); moved it to " +
                   moved->string() + " and started a fresh store");
        // There is one retry only: a second NotAStore is logged and ends the attempt, so files are
        // not moved aside in a loop.
        db = connect(location, busyWait);
        check = db ? checkOrCreate(db.get(), location, problem) : Check::Failed;
        if (check == Check::NotAStore)
            Log::error("Cannot start a fresh key-value store at " + location + ": " + problem);
    }
    if (check != Check::Usable) return nullptr;
    return start(std::move(db), location);
}

// Takes the same steps as a file: the new database is empty, so the check creates the table.
// Asking for WAL leaves an in-memory database in its own journal mode without an error.
std::unique_ptr<KeyValueStore> KeyValueStore::openInMemory() {
    const std::string location = ":memory:";
    Database db = connect(location, kBusyWait);
    std::string problem;
    if (!db || checkOrCreate(db.get(), location, problem) != Check::Usable) return nullptr;
    return start(std::move(db), location);
}

KeyValueStore::Database KeyValueStore::connect(const std::string& location, std::chrono::milliseconds busyWait) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(location.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Database db(raw); // SQLite hands out a handle even on failure, to carry the message
    if (rc != SQLITE_OK) {
        Log::error("Cannot open key-value store " + location + ": " + (raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)));
        return nullptr;
    }
    // Another process on the file (a second copy of the game) gets this long to finish its write.
    const auto waitMs =
        std::clamp<std::chrono::milliseconds::rep>(busyWait.count(), 0, std::numeric_limits<int>::max());
    // SQLite takes the wait as an int. A negative wait has become 0, with which a busy file fails
    // at once.
    sqlite3_busy_timeout(raw, static_cast<int>(waitMs));
    return db;
}

// NotAStore fills problem and leaves the logging to the caller, while Failed has logged its reason
// already. A database without any schema, such as a file just created, gets the table and is
// Usable.
KeyValueStore::Check KeyValueStore::checkOrCreate(sqlite3* db, const std::string& location, std::string& problem) {
    const auto failed = [&] {
        Log::error("Cannot open key-value store " + location + ": " + sqlite3_errmsg(db));
        return Check::Failed;
    };
    // Closing would otherwise fold a leftover journal into a file that may be moved aside, or delete it.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    std::vector<std::string> rows;
    // quick_check reads every page, so damage past the header is found as well.
    int rc = queryFirstColumn(db, "PRAGMA quick_check", rows);
    if (isDamage(rc)) {
        problem = sqlite3_errmsg(db);
        return Check::NotAStore;
    }
    if (rc != SQLITE_OK) return failed();
    // quick_check reports damage as rows of text while still succeeding; a sound file gives the
    // single row "ok".
    if (rows != std::vector<std::string>{"ok"}) {
        problem = "damaged: " + (rows.empty() ? std::string("no check result") : rows.front());
        return Check::NotAStore;
    }
    // Everything in the schema is listed, so an extra table, index or view makes the file foreign
    // too. coalesce keeps entries without SQL text in the list.
    rc = queryFirstColumn(db, "SELECT coalesce(sql, '') FROM sqlite_master", rows);
    if (isDamage(rc)) {
        problem = sqlite3_errmsg(db);
        return Check::NotAStore;
    }
    if (rc != SQLITE_OK) return failed();
    if (rows.empty()) {
        if (sqlite3_exec(db, createTableSql, nullptr, nullptr, nullptr) != SQLITE_OK) return failed();
    } else if (rows != std::vector<std::string>{createTableSql}) {
        problem = "its tables are not the store's";
        return Check::NotAStore;
    }
    // FULL makes every commit durable in WAL mode too: a value written is never lost.
    const char* durability = "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL";
    // This waits until the checks have passed, because switching to WAL writes to the file and a
    // foreign one is to be moved as it was found.
    if (sqlite3_exec(db, durability, nullptr, nullptr, nullptr) != SQLITE_OK) return failed();
    // The file is known to be a store now, so closing may fold the log into it again.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return Check::Usable;
}

std::optional<fs::path> KeyValueStore::moveAside(const fs::path& file) {
    const fs::path base = withSuffix(file, ".corrupt-" + utcStamp());
    fs::path target = base;
    // The stamped name is tried first, then the same with -2 up to -100, which makes 100 names at
    // most.
    for (int n = 2; !isFreeAsideName(target); ++n) {
        if (n > maxAsideNames) {
            Log::error("Cannot move aside invalid key-value store " + file.string() + ": no free name next to it");
            return std::nullopt;
        }
        target = withSuffix(withSuffix(base, "-"), std::to_string(n));
    }
    std::error_code ec;
    fs::rename(file, target, ec);
    // Companion files go along so that SQLite never applies an old journal to the fresh store.
    for (const auto suffix : sqliteCompanionSuffixes) {
        // Stopping here keeps the first error for the message; a later rename that succeeds would
        // clear it.
        if (ec) break;
        if (isTaken(withSuffix(file, suffix))) fs::rename(withSuffix(file, suffix), withSuffix(target, suffix), ec);
    }
    // This also catches a companion that stayed behind after the main file had moved. The caller
    // then starts no fresh store beside it.
    if (ec) {
        Log::error("Cannot move aside invalid key-value store " + file.string() + " to " + target.string() + ": " +
                   ec.message());
        return std::nullopt;
    }
    return target;
}

// The store is built before its statements so that logFailure has the handle and location to
// report with. Returning null destroys it and closes the database.
std::unique_ptr<KeyValueStore> KeyValueStore::start(Database db, std::string location) {
    std::unique_ptr<KeyValueStore> store(new KeyValueStore(std::move(db), std::move(location)));
    const auto prepareStatement = [&store](const char* sql, Statement& statement) {
        sqlite3_stmt* raw = nullptr;
        const int rc = sqlite3_prepare_v3(store->db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        statement.reset(raw);
        return rc == SQLITE_OK;
    };
    // The chain stops at the first failure, so SQLite's last message still belongs to it when it
    // is logged.
    if (!prepareStatement(selectSql, store->select_) || !prepareStatement(upsertSql, store->upsert_) ||
        !prepareStatement(selectAllSql, store->selectAll_) || !prepareStatement(beginSql, store->begin_) ||
        !prepareStatement(commitSql, store->commit_) || !prepareStatement(rollbackSql, store->rollback_)) {
        store->logFailure("prepare its statements");
        return nullptr;
    }
    return store;
}

// Sets value only when the answer is Found. Failed has been logged here, so callers do not log it
// again.
KeyValueStore::Lookup KeyValueStore::find(std::string_view key, std::int64_t fallback, Range range,
                                          std::int64_t& value) const {
    sqlite3_stmt* statement = select_.get();
    const ResetOnExit reset(statement);
    bindKey(statement, key);
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) {
        // A fallback is passed, so wholeNumber returns a number on every path and may be
        // dereferenced. A row holding text is therefore Found, with the fallback as its value.
        value = *wholeNumber(key, statement, 0, range, fallback);
        return Lookup::Found;
    }
    if (rc != SQLITE_DONE) {
        logFailure("read \"" + std::string(key) + "\"");
        return Lookup::Failed;
    }
    return Lookup::Absent;
}

// Without a fallback, a value that is no whole number comes back as nothing, which lets all() skip
// the entry. A fallback is returned as given, not brought into the range.
std::optional<std::int64_t> KeyValueStore::wholeNumber(std::string_view key, sqlite3_stmt* row, int column, Range range,
                                                       std::optional<std::int64_t> fallback) const {
    const std::string instead = fallback ? std::to_string(*fallback) : std::string("nothing");
    std::int64_t value = 0;
    std::string stored;
    switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER:
        value = sqlite3_column_int64(row, column);
        break;
    case SQLITE_FLOAT: {
        // The column's integer affinity leaves a real only where no 64-bit integer equals it.
        const double real = sqlite3_column_double(row, column);
        // 2.5 ends here with the fallback, while 1e19 goes on to be held at the largest 64-bit
        // integer.
        if (std::isnan(real) || (std::trunc(real) != real && std::abs(real) < kBeyondInt64)) {
            warnOnce(key, realText(real) + ", not a whole number", instead);
            return fallback;
        }
        // Casting such a real to an integer would be undefined, so the nearest end is chosen by
        // its sign.
        if (std::abs(real) >= kBeyondInt64) {
            value = real > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
            stored = realText(real) + ", beyond a 64-bit whole number";
        } else {
            value = static_cast<std::int64_t>(real);
        }
        break;
    }
    case SQLITE_TEXT:
        warnOnce(key, "text, not a whole number", instead);
        return fallback;
    case SQLITE_BLOB:
        warnOnce(key, "a blob, not a whole number", instead);
        return fallback;
    default:
        warnOnce(key, "no value", instead);
        return fallback;
    }
    const std::int64_t kept = within(value, range);
    // A real beyond 64 bits keeps the description it has, which shows the number really stored.
    // Otherwise 12 in a range of 0 to 10 is described as "12, more than 10" and read as 10.
    if (kept != value && stored.empty())
        stored = std::to_string(value) + (kept < value ? ", more than " + std::to_string(range.high)
                                                       : ", less than " + std::to_string(range.low));
    if (!stored.empty()) warnOnce(key, stored, std::to_string(kept));
    return kept;
}

// warned_ holds the last bad value described for a key. The same description again stays silent,
// so reading a key every frame does not flood the log, while a different bad value is reported.
void KeyValueStore::warnOnce(std::string_view key, const std::string& stored, const std::string& outcome) const {
    const auto found = warned_.find(key);
    if (found != warned_.end() && found->second == stored) return;
    warned_.insert_or_assign(std::string(key), stored);
    Log::warning("Key-value store " + location_ + ": \"" + std::string(key) + "\" holds " + stored + "; read as " +
                 outcome);
}

// An absent key and a failed read both give the fallback, and neither brings it into the range.
std::int64_t KeyValueStore::getInt(std::string_view key, std::int64_t fallback, Range range) const {
    std::int64_t value = fallback;
    return find(key, fallback, range, value) == Lookup::Found ? value : fallback;
}

// Asks only whether a row exists, so a key holding text counts as well. A failed read is logged
// and answers false.
bool KeyValueStore::has(std::string_view key) const {
    sqlite3_stmt* statement = select_.get();
    const ResetOnExit reset(statement);
    bindKey(statement, key);
    const int rc = sqlite3_step(statement);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) logFailure("read \"" + std::string(key) + "\"");
    return rc == SQLITE_ROW;
}

// For statements that return no rows and take no bindings, here those that begin, commit and roll
// back.
bool KeyValueStore::run(sqlite3_stmt* statement) {
    const ResetOnExit reset(statement);
    return sqlite3_step(statement) == SQLITE_DONE;
}

// Leaves the logging to the caller, which knows whether it was writing, adding or raising.
bool KeyValueStore::upsert(std::string_view key, std::int64_t value) {
    sqlite3_stmt* statement = upsert_.get();
    const ResetOnExit reset(statement);
    bindKey(statement, key);
    sqlite3_bind_int64(statement, 2, value);
    return sqlite3_step(statement) == SQLITE_DONE;
}

void KeyValueStore::committed(std::string_view key, std::int64_t value) {
    // The key holds a number now: a later bad value is news again.
    if (const auto found = warned_.find(key); found != warned_.end()) warned_.erase(found);
    // A copy, since an observer may add or remove observers.
    const auto observers = observers_;
    // An observer removed during this round still hears of this write, and one added first hears
    // of the next.
    for (const auto& entry : observers)
        entry.observer(key, value);
}

// Outside a transaction the single statement commits by itself, so the value is on disk before the
// observers hear of it.
bool KeyValueStore::setInt(std::string_view key, std::int64_t value) {
    if (!upsert(key, value)) {
        logFailure("write \"" + std::string(key) + "\"");
        return false;
    }
    committed(key, value);
    return true;
}

// Returns the new value, or nothing when nothing was changed. The stored value is brought into the
// range before the delta and the sum after it: with a range of 0 to 10, a stored 20 and a delta of
// -3 give 7, and a stored 8 and a delta of 5 give 10. An absent key starts from the fallback.
std::optional<std::int64_t> KeyValueStore::add(std::string_view key, std::int64_t delta, std::int64_t fallback,
                                               Range range) {
    const std::string what = "add to \"" + std::string(key) + "\"";
    if (!run(begin_.get())) {
        logFailure(what);
        return std::nullopt;
    }
    std::int64_t value = fallback;
    const Lookup lookup = find(key, fallback, range, value);
    const std::int64_t sum = within(saturatingAdd(lookup == Lookup::Found ? value : fallback, delta), range);
    // The order matters: a failed read stops before the write, and a failed write before the
    // commit.
    if (lookup == Lookup::Failed || !upsert(key, sum) || !run(commit_.get())) {
        // Logged before the rollback, which would replace SQLite's last message.
        if (lookup != Lookup::Failed) logFailure(what);
        // A failed statement may have ended the transaction already.
        if (!sqlite3_get_autocommit(db_.get())) run(rollback_.get());
        return std::nullopt;
    }
    committed(key, sum);
    return sum;
}

// Returns what the key holds afterwards. With 7 stored, raising to 5 returns 7 and tells no
// observer, while raising to 9 stores and returns 9. An absent key takes the value even when it is
// negative.
std::optional<std::int64_t> KeyValueStore::raise(std::string_view key, std::int64_t value) {
    const std::string what = "raise \"" + std::string(key) + "\"";
    if (!run(begin_.get())) {
        logFailure(what);
        return std::nullopt;
    }
    std::int64_t stored = 0;
    // A value that is no whole number reads as 0 here, so only a number above 0 replaces it.
    const Lookup lookup = find(key, 0, {}, stored);
    const bool higher = lookup == Lookup::Absent || (lookup == Lookup::Found && value > stored);
    // The commit runs even when nothing was written, because the transaction still holds the write
    // lock.
    if (lookup == Lookup::Failed || (higher && !upsert(key, value)) || !run(commit_.get())) {
        if (lookup != Lookup::Failed) logFailure(what);
        if (!sqlite3_get_autocommit(db_.get())) run(rollback_.get());
        return std::nullopt;
    }
    if (!higher) return stored;
    committed(key, value);
    return value;
}

// Entries that are not whole numbers are left out with a warning. If reading breaks off midway the
// result is empty, so that a partial list is not taken for the whole store.
std::map<std::string, std::int64_t, std::less<>> KeyValueStore::all() const {
    std::map<std::string, std::int64_t, std::less<>> entries;
    sqlite3_stmt* statement = selectAll_.get();
    const ResetOnExit reset(statement);
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        // Asked for after the text, so that it counts the bytes of that text. Using the length
        // keeps a key with a zero byte inside whole.
        const auto length = static_cast<std::size_t>(sqlite3_column_bytes(statement, 0));
        std::string name(key ? key : "", length);
        if (const auto value = wholeNumber(name, statement, 1, {}, std::nullopt))
            entries.emplace(std::move(name), *value);
    }
    if (rc != SQLITE_DONE) {
        logFailure("read the entries");
        return {};
    }
    return entries;
}

// Observers are called in the order they were added. Ids count up and are not given out again
// after a removal, so an old id cannot remove a newer observer.
int KeyValueStore::addWriteObserver(WriteObserver observer) {
    const int id = nextObserverId_++;
    observers_.push_back({id, std::move(observer)});
    return id;
}

// An id that is not registered changes nothing.
void KeyValueStore::removeWriteObserver(int id) {
    std::erase_if(observers_, [id](const ObserverEntry& entry) { return entry.id == id; });
}

// The message is that of the connection's latest failed call, so this has to run before any other
// SQLite call on it.
void KeyValueStore::logFailure(const std::string& what) const {
    Log::error("Cannot " + what + " in key-value store " + location_ + ": " + sqlite3_errmsg(db_.get()));
}

} // namespace engine
