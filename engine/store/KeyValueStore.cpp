#include "engine/store/KeyValueStore.hpp"

#include "engine/core/Log.hpp"

#include <sqlite3.h>

#include <array>
#include <chrono>
#include <ctime>
#include <system_error>

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr const char* createTableSql =
    "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID";
constexpr const char* selectSql = "SELECT value FROM entries WHERE key = ?1";
constexpr const char* upsertSql =
    "INSERT INTO entries (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value";
constexpr const char* selectAllSql = "SELECT key, value FROM entries";

// Another process holding the file (a second copy of the game) gets this long to finish its write.
constexpr int busyTimeoutMs = 1000;
constexpr std::array<std::string_view, 3> sqliteCompanionSuffixes{"-journal", "-wal", "-shm"};
constexpr int maxAsideNames = 100;

// Leaves the statement ready for its next use and releases its read snapshot.
class ResetOnExit {
public:
    explicit ResetOnExit(sqlite3_stmt* statement) : statement_(statement) {}
    ~ResetOnExit() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    ResetOnExit(const ResetOnExit&) = delete;
    ResetOnExit& operator=(const ResetOnExit&) = delete;

private:
    sqlite3_stmt* statement_;
};

void bindKey(sqlite3_stmt* statement, std::string_view key) {
    // An empty view may have no data pointer, which SQLite would bind as NULL.
    sqlite3_bind_text(statement, 1, key.empty() ? "" : key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
}

bool isDamage(int rc) {
    return rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT;
}

int collectFirstColumn(void* rows, int, char** values, char**) {
    static_cast<std::vector<std::string>*>(rows)->emplace_back(values[0] ? values[0] : "");
    return 0;
}

int queryFirstColumn(sqlite3* db, const char* sql, std::vector<std::string>& rows) {
    rows.clear();
    return sqlite3_exec(db, sql, collectFirstColumn, &rows, nullptr);
}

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
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

fs::path withSuffix(fs::path path, std::string_view suffix) {
    path += std::string(suffix);
    return path;
}

bool isFreeAsideName(const fs::path& target) {
    if (isTaken(target)) return false;
    for (const auto suffix : sqliteCompanionSuffixes)
        if (isTaken(withSuffix(target, suffix))) return false;
    return true;
}

} // namespace

void KeyValueStore::DatabaseCloser::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

void KeyValueStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

KeyValueStore::KeyValueStore(Database db, std::string location) : db_(std::move(db)), location_(std::move(location)) {}

KeyValueStore::~KeyValueStore() = default;

std::unique_ptr<KeyValueStore> KeyValueStore::open(const fs::path& file) {
    const std::string location = file.string();
    std::string problem;
    Database db = connect(location);
    Check check = db ? checkOrCreate(db.get(), location, problem) : Check::Failed;
    if (check == Check::NotAStore) {
        db.reset(); // SQLite lets go of the file before it moves
        const auto moved = moveAside(file);
        if (!moved) return nullptr;
        Log::error("Key-value store " + location + " is not a valid store (" + problem + "); moved it to " +
                   moved->string() + " and started a fresh store");
        db = connect(location);
        check = db ? checkOrCreate(db.get(), location, problem) : Check::Failed;
        if (check == Check::NotAStore)
            Log::error("Cannot start a fresh key-value store at " + location + ": " + problem);
    }
    if (check != Check::Usable) return nullptr;
    return start(std::move(db), location);
}

std::unique_ptr<KeyValueStore> KeyValueStore::openInMemory() {
    const std::string location = ":memory:";
    Database db = connect(location);
    std::string problem;
    if (!db || checkOrCreate(db.get(), location, problem) != Check::Usable) return nullptr;
    return start(std::move(db), location);
}

KeyValueStore::Database KeyValueStore::connect(const std::string& location) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(location.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Database db(raw); // SQLite hands out a handle even on failure, to carry the message
    if (rc != SQLITE_OK) {
        Log::error("Cannot open key-value store " + location + ": " + (raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)));
        return nullptr;
    }
    sqlite3_busy_timeout(raw, busyTimeoutMs);
    return db;
}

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
    if (rows != std::vector<std::string>{"ok"}) {
        problem = "damaged: " + (rows.empty() ? std::string("no check result") : rows.front());
        return Check::NotAStore;
    }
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
    if (sqlite3_exec(db, durability, nullptr, nullptr, nullptr) != SQLITE_OK) return failed();
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return Check::Usable;
}

std::optional<fs::path> KeyValueStore::moveAside(const fs::path& file) {
    const fs::path base = withSuffix(file, ".corrupt-" + utcStamp());
    fs::path target = base;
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
        if (ec) break;
        if (isTaken(withSuffix(file, suffix))) fs::rename(withSuffix(file, suffix), withSuffix(target, suffix), ec);
    }
    if (ec) {
        Log::error("Cannot move aside invalid key-value store " + file.string() + " to " + target.string() + ": " +
                   ec.message());
        return std::nullopt;
    }
    return target;
}

std::unique_ptr<KeyValueStore> KeyValueStore::start(Database db, std::string location) {
    std::unique_ptr<KeyValueStore> store(new KeyValueStore(std::move(db), std::move(location)));
    const auto prepareStatement = [&store](const char* sql, Statement& statement) {
        sqlite3_stmt* raw = nullptr;
        const int rc = sqlite3_prepare_v3(store->db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        statement.reset(raw);
        return rc == SQLITE_OK;
    };
    if (!prepareStatement(selectSql, store->select_) || !prepareStatement(upsertSql, store->upsert_) ||
        !prepareStatement(selectAllSql, store->selectAll_)) {
        store->logFailure("prepare its statements");
        return nullptr;
    }
    return store;
}

std::optional<int> KeyValueStore::find(std::string_view key) const {
    sqlite3_stmt* statement = select_.get();
    const ResetOnExit reset(statement);
    bindKey(statement, key);
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) return sqlite3_column_int(statement, 0);
    if (rc != SQLITE_DONE) logFailure("read \"" + std::string(key) + "\"");
    return std::nullopt;
}

int KeyValueStore::getInt(std::string_view key, int fallback) const {
    return find(key).value_or(fallback);
}

bool KeyValueStore::has(std::string_view key) const {
    return find(key).has_value();
}

bool KeyValueStore::setInt(std::string_view key, int value) {
    {
        sqlite3_stmt* statement = upsert_.get();
        const ResetOnExit reset(statement);
        bindKey(statement, key);
        sqlite3_bind_int(statement, 2, value);
        if (sqlite3_step(statement) != SQLITE_DONE) {
            logFailure("write \"" + std::string(key) + "\"");
            return false;
        }
    }
    // A copy, since an observer may add or remove observers.
    const auto observers = observers_;
    for (const auto& entry : observers)
        entry.observer(key, value);
    return true;
}

std::map<std::string, int, std::less<>> KeyValueStore::all() const {
    std::map<std::string, int, std::less<>> entries;
    sqlite3_stmt* statement = selectAll_.get();
    const ResetOnExit reset(statement);
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        const auto length = static_cast<std::size_t>(sqlite3_column_bytes(statement, 0));
        entries.emplace(std::string(key ? key : "", length), sqlite3_column_int(statement, 1));
    }
    if (rc != SQLITE_DONE) {
        logFailure("read the entries");
        return {};
    }
    return entries;
}

int KeyValueStore::addWriteObserver(WriteObserver observer) {
    const int id = nextObserverId_++;
    observers_.push_back({id, std::move(observer)});
    return id;
}

void KeyValueStore::removeWriteObserver(int id) {
    std::erase_if(observers_, [id](const ObserverEntry& entry) { return entry.id == id; });
}

void KeyValueStore::logFailure(const std::string& what) const {
    Log::error("Cannot " + what + " in key-value store " + location_ + ": " + sqlite3_errmsg(db_.get()));
}

} // namespace engine
