#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The persistent key-value store: 32-bit integers by string key in one SQLite file. Every write is its
// own transaction, committed (and synced) before setInt returns. Problems are logged with the file path
// and reported through return values; nothing throws. Used from one thread.
class KeyValueStore {
public:
    using WriteObserver = std::function<void(std::string_view key, int value)>;

    // Opens or creates the store at the file. A file that is not a store (not SQLite, damaged, or
    // holding other tables) is moved aside to "<name>.corrupt-<UTC time>", logged at error level, and a
    // fresh store is started in its place. Returns null, with an error logged, when that cannot be done.
    static std::unique_ptr<KeyValueStore> open(const std::filesystem::path& file);
    // A store that lives only as long as the object, for headless runs that must not touch the disk.
    static std::unique_ptr<KeyValueStore> openInMemory();

    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // An absent key (or a failed read, which is logged) gives the fallback.
    int getInt(std::string_view key, int fallback = 0) const;
    bool has(std::string_view key) const;
    // Returns false, with an error logged, when the write was not committed; observers then hear nothing.
    bool setInt(std::string_view key, int value);
    // Every entry, ordered by key.
    std::map<std::string, int, std::less<>> all() const;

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

    KeyValueStore(Database db, std::string location);

    static Database connect(const std::string& location);
    static Check checkOrCreate(sqlite3* db, const std::string& location, std::string& problem);
    static std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file);
    static std::unique_ptr<KeyValueStore> start(Database db, std::string location);
    std::optional<int> find(std::string_view key) const;
    void logFailure(const std::string& what) const;

    Database db_;
    std::string location_;
    Statement select_;
    Statement upsert_;
    Statement selectAll_;
    std::vector<ObserverEntry> observers_;
    int nextObserverId_ = 1;
};

} // namespace engine
