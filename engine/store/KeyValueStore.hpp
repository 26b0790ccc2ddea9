#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The values a stored key may take, both ends included. Callers that know a key give its range.
struct StoreRange {
    std::int64_t low = std::numeric_limits<std::int64_t>::min();
    std::int64_t high = std::numeric_limits<std::int64_t>::max();
};

// The persistent key-value store: 64-bit integers by string key in one SQLite file. Every write is its
// own transaction, committed (and synced) before setInt or add returns. Problems are logged with the
// file path and reported through return values; nothing throws. Used from one thread; other processes
// may use the same file at once.
class KeyValueStore {
public:
    using WriteObserver = std::function<void(std::string_view key, std::int64_t value)>;

    using Range = StoreRange;
    static constexpr Range kIntRange{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};

    // How long a write waits for another process's transaction on the file before it fails.
    static constexpr std::chrono::milliseconds kBusyWait{10000};

    // Opens or creates the store at the file. A file that is not a store (not SQLite, damaged, or
    // holding other tables) is moved aside to "<name>.corrupt-<UTC time>", logged at error level, and a
    // fresh store is started in its place. Returns null, with an error logged, when that cannot be done.
    static std::unique_ptr<KeyValueStore> open(const std::filesystem::path& file,
                                               std::chrono::milliseconds busyWait = kBusyWait);
    // A store that lives only as long as the object, for headless runs that must not touch the disk.
    static std::unique_ptr<KeyValueStore> openInMemory();

    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // An absent key (or a failed read, which is logged) gives the fallback. So does a value in the
    // file that is not a whole number (text, a blob, a fraction); a number outside the range (a real
    // beyond 64 bits too) reads as the nearest end of it. Either is logged once at warning level,
    // naming the key and the file, however often the value is read.
    std::int64_t getInt(std::string_view key, std::int64_t fallback = 0, Range range = {}) const;
    bool has(std::string_view key) const;
    // Returns false, with an error logged, when the write was not committed; observers then hear nothing.
    bool setInt(std::string_view key, std::int64_t value);
    // Adds delta to the key's value, read as getInt reads it, and keeps the sum within the range,
    // all in one transaction that holds the file's write lock: two processes adding at once both
    // count. Returns the committed value, which observers hear; nothing, with an error logged, when
    // the write was not committed.
    std::optional<std::int64_t> add(std::string_view key, std::int64_t delta, std::int64_t fallback = 0,
                                    Range range = {});
    // Writes value when the key is absent or holds less, read as getInt reads it, in one
    // transaction that holds the file's write lock, so a record kept by two processes at once only
    // rises. Returns the value the key holds afterwards; nothing, with an error logged, when the
    // read or the write failed. Observers hear a write only.
    std::optional<std::int64_t> raise(std::string_view key, std::int64_t value);
    // Every entry holding a whole number, ordered by key; the others are left out, logged as getInt logs.
    std::map<std::string, std::int64_t, std::less<>> all() const;

    // Observers hear every committed write, in registration order. Returns an id for removeWriteObserver.
    int addWriteObserver(WriteObserver observer);
    void removeWriteObserver(int id);
    std::size_t observerCount() const { return observers_.size(); }

private:
    struct DatabaseCloser {
        void operator()(sqlite3* db) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;
    struct ObserverEntry {
        int id;
        WriteObserver observer;
    };
    enum class Check { Usable, NotAStore, Failed };
    enum class Lookup { Absent, Found, Failed };

    KeyValueStore(Database db, std::string location);

    static Database connect(const std::string& location, std::chrono::milliseconds busyWait);
    static Check checkOrCreate(sqlite3* db, const std::string& location, std::string& problem);
    static std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file);
    static std::unique_ptr<KeyValueStore> start(Database db, std::string location);
    // Reads the key's value as getInt does into `value`.
    Lookup find(std::string_view key, std::int64_t fallback, Range range, std::int64_t& value) const;
    // The whole number a stored value gives within the range, or the fallback for one that is not a
    // number; either fault warns once.
    std::optional<std::int64_t> wholeNumber(std::string_view key, sqlite3_stmt* row, int column, Range range,
                                            std::optional<std::int64_t> fallback) const;
    void warnOnce(std::string_view key, const std::string& stored, const std::string& outcome) const;
    bool upsert(std::string_view key, std::int64_t value);
    bool run(sqlite3_stmt* statement);
    void committed(std::string_view key, std::int64_t value);
    void logFailure(const std::string& what) const;

    Database db_;
    std::string location_;
    Statement select_;
    Statement upsert_;
    Statement selectAll_;
    Statement begin_;
    Statement commit_;
    Statement rollback_;
    std::vector<ObserverEntry> observers_;
    // The stored value each key was last warned about, so that a value read every frame warns once.
    mutable std::map<std::string, std::string, std::less<>> warned_;
    int nextObserverId_ = 1;
};

} // namespace engine
