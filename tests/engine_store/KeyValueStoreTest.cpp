/*
 * Checks a store of string keys and 64-bit integers kept in a SQLite file: persistence, observers,
 * locks held by other connections, values written by other programs and files that are no valid
 * store. The fixture gives each test its own folder and store path. Tests go around the store with
 * raw sqlite3 connections or plain byte writes to set up locks, odd values and damage, then judge
 * it by return values, observer calls, captured log lines and the files left in the folder. Inner
 * blocks around a store close its connection before the file is used again.
 */
#include "engine/store/KeyValueStore.hpp"

#include "engine/core/Log.hpp"
#include "tests/support/TempDir.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <set>
#include <thread>

namespace engine {
namespace {

namespace fs = std::filesystem;
using Entries = std::map<std::string, std::int64_t, std::less<>>;
constexpr std::int64_t kInt64Min = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();
// Short enough that a test of a failing wait does not idle.
constexpr std::chrono::milliseconds kShortWait{100};

class KeyValueStoreTest : public ::testing::Test {
protected:
    // The files an invalid store was moved to; SQLite's companion files are left out.
    std::vector<fs::path> movedAside() const {
        // Leaving out the companions makes a database moved together with its journal count once.
        // Directory order is unspecified, so callers use front() only after checking that there is
        // exactly one.
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder_.path())) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("store.sqlite.corrupt-") && !name.ends_with("-wal") && !name.ends_with("-shm") &&
                !name.ends_with("-journal"))
                found.push_back(entry.path());
        }
        return found;
    }

    testsupport::TempDir folder_;
    // Must be declared after folder_, whose path it is built from. The fixture does not create the
    // file.
    fs::path file_ = folder_ / "store.sqlite";
};

// Works on the file through a connection of its own, bypassing the store. It returns void because
// ASSERT macros need that, and a failed ASSERT leaves only this helper, not the calling test. A
// failing statement is reported with EXPECT so that the handle is still closed.
void runSql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// The sequence of mt19937 is fixed by the standard, so a seed yields the same bytes on each run.
// The cast keeps the low eight bits of each number.
std::string randomBytes(unsigned seed, std::size_t count) {
    std::mt19937 generator(seed);
    std::string bytes(count, '\0');
    for (auto& byte : bytes)
        byte = static_cast<char>(generator());
    return bytes;
}

TEST_F(KeyValueStoreTest, ValuesSurviveCloseAndReopen) {
    // Holds values that a 32-bit step on the way would spoil: 2147483648 is one past INT32_MAX,
    // and 4294967346 is 2^32 + 50, which would come back as 50.
    const Entries written{{"coins", 550},           {"level", 3},         {"zero", 0},
                          {"minus one", -1},        {"min", INT32_MIN},   {"max", INT32_MAX},
                          {"past int", 2147483648}, {"wide", 4294967346}, {"min64", kInt64Min},
                          {"max64", kInt64Max}};
    {
        auto store = KeyValueStore::open(file_);
        ASSERT_NE(store, nullptr);
        for (const auto& [key, value] : written)
            ASSERT_TRUE(store->setInt(key, value));
    }
    auto store = KeyValueStore::open(file_);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->all(), written);
    for (const auto& [key, value] : written) {
        EXPECT_TRUE(store->has(key)) << key;
        // The fallback 7 is none of the written values, so a key that was not found would show up
        // here.
        EXPECT_EQ(store->getInt(key, 7), value) << key;
    }
}

TEST_F(KeyValueStoreTest, WriteIsCommittedWhenTheCallReturns) {
    // Both connections stay open. SQLite hides uncommitted changes from other connections, so the
    // reader can see 50 only if setInt has committed, without help from closing the writer.
    auto writer = KeyValueStore::open(file_);
    auto reader = KeyValueStore::open(file_);
    ASSERT_NE(writer, nullptr);
    ASSERT_NE(reader, nullptr);
    ASSERT_TRUE(writer->setInt("coins", 50));
    EXPECT_EQ(reader->getInt("coins"), 50);
}

TEST_F(KeyValueStoreTest, AbsentKeyReadsZeroUntilWrittenEvenWithZero) {
    auto store = KeyValueStore::open(file_);
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(store->has("coins"));
    EXPECT_EQ(store->getInt("coins"), 0);
    // A fallback other than 0 tells an absent key from a stored zero: the same call gives 50 here
    // and 0 after the write.
    EXPECT_EQ(store->getInt("coins", 50), 50);

    ASSERT_TRUE(store->setInt("coins", 0));
    EXPECT_TRUE(store->has("coins"));
    EXPECT_EQ(store->getInt("coins", 50), 0);
}

TEST_F(KeyValueStoreTest, OverwriteKeepsOnlyTheLastValue) {
    {
        auto store = KeyValueStore::open(file_);
        ASSERT_NE(store, nullptr);
        ASSERT_TRUE(store->setInt("level", 1));
        ASSERT_TRUE(store->setInt("level", -4));
        EXPECT_EQ(store->getInt("level"), -4);
    }
    auto store = KeyValueStore::open(file_);
    ASSERT_NE(store, nullptr);
    // Comparing the whole content also shows that the first write left no second row behind.
    EXPECT_EQ(store->all(), (Entries{{"level", -4}}));
}

TEST_F(KeyValueStoreTest, KeysWithSqlMetacharactersArePlainData) {
    const std::vector<std::string> keys{"'; DROP TABLE entries; --",
                                        "x' OR '1'='1",
                                        "it's",
                                        "\"double\"",
                                        "?1",
                                        "a%",
                                        "_",
                                        "back\\slash",
                                        "line\nbreak",
                                        "tür ⚽",
                                        ""};
    Entries expected;
    {
        auto store = KeyValueStore::open(file_);
        ASSERT_NE(store, nullptr);
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // Counting from 1 keeps 0 out of the expected values, since 0 is also what getInt
            // returns for an absent key.
            const int value = static_cast<int>(i) + 1;
            ASSERT_TRUE(store->setInt(keys[i], value)) << keys[i];
            expected[keys[i]] = value;
        }
    }
    auto store = KeyValueStore::open(file_);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->all(), expected);
    for (const auto& [key, value] : expected)
        EXPECT_EQ(store->getInt(key), value) << key;
    // Pattern characters match only themselves.
    EXPECT_FALSE(store->has("%"));
    // As patterns, the stored keys "a%" and "_" would both match "a".
    EXPECT_FALSE(store->has("a"));
}

TEST_F(KeyValueStoreTest, ObserversHearEveryCommittedWriteUntilRemoved) {
    auto store = KeyValueStore::open(file_);
    ASSERT_NE(store, nullptr);
    using Heard = std::vector<std::pair<std::string, std::int64_t>>;
    Heard first;
    Heard second;
    // Filled by reading the store from inside the callback, so it equals what was heard only if
    // the new value is already readable when observers are called.
    Heard storedWhenHeard;
    // The returned id is the handle for removal. The second observer's id is dropped because it
    // stays registered to the end.
    const int firstId =
        store->addWriteObserver([&](std::string_view key, std::int64_t value) { first.emplace_back(key, value); });
    store->addWriteObserver([&](std::string_view key, std::int64_t value) {
        second.emplace_back(key, value);
        storedWhenHeard.emplace_back(key, store->getInt(key));
    });

    ASSERT_TRUE(store->setInt("coins", 50));
    // Observers are given the resulting value, here 100, not the amount added.
    ASSERT_EQ(store->add("coins", 50), 100);
    store->removeWriteObserver(firstId);
    ASSERT_TRUE(store->setInt("level", 2));

    EXPECT_EQ(first, (Heard{{"coins", 50}, {"coins", 100}}));
    EXPECT_EQ(second, (Heard{{"coins", 50}, {"coins", 100}, {"level", 2}}));
    EXPECT_EQ(storedWhenHeard, second);
}

TEST_F(KeyValueStoreTest, WriteBlockedLongerThanTheWaitIsReportedAndNotObserved) {
    auto store = KeyValueStore::open(file_, kShortWait);
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(store->setInt("coins", 50));
    int heard = 0;
    store->addWriteObserver([&](std::string_view, std::int64_t) { ++heard; });

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file_.c_str(), &other), SQLITE_OK);
    // Takes the write lock at once but leaves reading possible, so it is the store's writes that
    // run into the wait.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        LogCapture log;
        EXPECT_FALSE(store->setInt("coins", 550));
        // A failed add yields nullopt, not the old value, so a caller can tell that nothing was
        // granted.
        EXPECT_EQ(store->add("coins", 500), std::nullopt);
        // One error for each failed call, naming both the file and the key.
        EXPECT_EQ(log.lines().size(), 2u);
        for (const auto& line : log.lines()) {
            EXPECT_EQ(line.level, LogLevel::Error);
            EXPECT_NE(line.text.find(file_.string()), std::string::npos) << line.text;
            EXPECT_NE(line.text.find("\"coins\""), std::string::npos) << line.text;
        }
    }
    // The other connection has changed nothing; ending its transaction only frees the lock.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_EQ(heard, 0);
    EXPECT_EQ(store->getInt("coins"), 50);
    EXPECT_TRUE(store->setInt("coins", 550));
    EXPECT_EQ(store->add("coins", 500), 1050);
    // Counts the two writes made after the lock was freed. The first setInt came before the
    // observer was added.
    EXPECT_EQ(heard, 2);
}

// A second copy of the game may hold the file for a while; a write waits for it instead of failing.
TEST_F(KeyValueStoreTest, WritesWaitForALockHeldWellOverASecond) {
    auto store = KeyValueStore::open(file_);
    ASSERT_NE(store, nullptr);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file_.c_str(), &other), SQLITE_OK);
    // An exclusive transaction lasts until its COMMIT, which the thread below issues after 1.5
    // seconds. Until then setInt has to wait; the add after it finds the file free again.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    std::thread holder([other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    });
    LogCapture log;
    // Results are stored now and checked after the join, because leaving the test with a thread
    // still joinable would end the process. The handle is likewise closed only once the thread is
    // done with it.
    const bool written = store->setInt("coins", 50);
    const auto added = store->add("coins", 50);
    holder.join();
    sqlite3_close(other);
    EXPECT_TRUE(written);
    EXPECT_EQ(added, 100);
    EXPECT_TRUE(log.lines().empty());
}

// Grants through add from two connections at once, as two copies of the game make them.
TEST_F(KeyValueStoreTest, AddsFromTwoConnectionsAtOnceAllCount) {
    constexpr int kAdds = 200;
    auto first = KeyValueStore::open(file_);
    auto second = KeyValueStore::open(file_);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(first->setInt("coins", 7));
    int failed = 0;
    const auto grant = [&failed](KeyValueStore& store) {
        for (int i = 0; i < kAdds; ++i)
            if (!store.add("coins", 50)) ++failed;
    };
    // Thread arguments are copied by default; std::ref passes the store itself. Each thread works
    // through its own connection, so the two meet only at the file.
    std::thread other(grant, std::ref(*second));
    grant(*first);
    other.join();
    EXPECT_EQ(failed, 0);
    // 7 + 2 * 200 * 50 = 20007. If reading and writing in add were separate transactions, both
    // sides could start from the same value and the total would fall short by 50 each time.
    EXPECT_EQ(first->getInt("coins"), 7 + 2 * kAdds * 50);
}

TEST_F(KeyValueStoreTest, AddStartsAnAbsentKeyFromTheFallbackAndKeepsTheSumInTheRange) {
    auto store = KeyValueStore::open(file_);
    ASSERT_NE(store, nullptr);
    constexpr KeyValueStore::Range kCoins = KeyValueStore::kIntRange;
    struct Case {
        // No value means the key is absent when add is called, so the sum starts from the fallback
        // 0.
        std::optional<std::int64_t> stored;
        std::int64_t delta;
        KeyValueStore::Range range;
        std::int64_t committed;
    };
    // With 2147483600 stored, adding 50 gives 2147483650: kept as it is in the default range, cut
    // to 2147483647 in kCoins. Near the 64-bit ends the plain sum would overflow, so the result
    // must stop at the limit instead of wrapping round. In the last case 5 - 50 = -45 is raised to
    // the lower bound 0.
    for (const Case c : {
             Case{std::nullopt, 50, {}, 50},
             Case{1234, 50, {}, 1284},
             Case{2147483600, 50, kCoins, 2147483647},
             Case{2147483600, 50, {}, 2147483650},
             Case{-2147483600, -50, kCoins, -2147483648},
             Case{kInt64Max - 10, 50, {}, kInt64Max},
             Case{kInt64Min + 10, -50, {}, kInt64Min},
             Case{5, -50, {0, 100}, 0},
         }) {
        LogCapture log;
        if (c.stored) {
            ASSERT_TRUE(store->setInt("k", *c.stored));
        } else {
            // Deletes the row through another connection while the store stays open, so the add
            // that follows must look at the file and not at a remembered value.
            runSql(file_, "DELETE FROM entries");
        }
        EXPECT_EQ(store->add("k", c.delta, 0, c.range), c.committed) << c.committed;
        EXPECT_EQ(store->getInt("k"), c.committed);
        // Stopping at a bound counts as a normal result and is not logged.
        EXPECT_TRUE(log.lines().empty()) << c.committed;
    }
}

struct ForeignValue {
    const char* name;
    const char* sql;                  // how another program wrote "coins"
    std::int64_t asInt;               // read as an int, fallback 7
    std::optional<std::int64_t> wide; // read in the whole 64-bit range; none for what is no number
    const char* warning;              // what the warning says the file holds
};

// Takes WithParamInterface and not TestWithParam, which would bring in a second ::testing::Test
// base beside the fixture's.
class ForeignValueTest : public KeyValueStoreTest, public ::testing::WithParamInterface<ForeignValue> {};

// The store's own writes are whole numbers; a hand-edited file or another program may hold anything.
TEST_P(ForeignValueTest, ReadsWithinTheRangeOrAsTheFallbackWithOneWarning) {
    const ForeignValue& v = GetParam();
    // Opened only to create the table; the returned store is gone again at the end of the
    // statement, before the row is inserted.
    ASSERT_NE(KeyValueStore::open(file_), nullptr);
    // The value is spliced in as an SQL literal, which lets a case insert a real, a text or a blob
    // that setInt could not write.
    runSql(file_, (std::string("INSERT INTO entries (key, value) VALUES ('coins', ") + v.sql + ")").c_str());
    auto store = KeyValueStore::open(file_);
    ASSERT_NE(store, nullptr);

    // Capturing starts after the open, so the single line expected below must come from the reads.
    LogCapture log;
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_EQ(store->getInt("coins", 7, KeyValueStore::kIntRange), v.asInt);
    // Read again without the narrow range: a large whole number now comes back in full, while
    // text, blobs and fractions still give the fallback 7.
    EXPECT_EQ(store->getInt("coins", 7), v.wide.value_or(7));
    const Entries listed = v.wide ? Entries{{"coins", *v.wide}} : Entries{};
    EXPECT_EQ(store->all(), listed) << "only whole numbers are listed";
    EXPECT_TRUE(store->has("coins"));
    ASSERT_EQ(log.lines().size(), 1u) << "one warning, however often read";
    const auto& line = log.lines().front();
    EXPECT_EQ(line.level, LogLevel::Warning);
    EXPECT_NE(line.text.find(file_.string()), std::string::npos) << line.text;
    EXPECT_NE(line.text.find("\"coins\" holds " + std::string(v.warning)), std::string::npos) << line.text;

    // A grant over it starts from what was read; the key then holds a number and reads quietly.
    const std::int64_t granted = std::min<std::int64_t>(v.asInt + 50, INT32_MAX);
    // Traced for three cases: PastInt reads as 2147483647 and stays there, BelowInt gives
    // -2147483648 + 50 = -2147483598, and Fraction starts from the fallback, 7 + 50 = 57.
    EXPECT_EQ(store->add("coins", 50, 7, KeyValueStore::kIntRange), granted);
    EXPECT_EQ(store->getInt("coins", 7, KeyValueStore::kIntRange), granted);
    EXPECT_EQ(log.lines().size(), 1u);
}

// Numbers outside the range are pulled to its nearer end, never cut to their low bits: 4294967346
// reads as 2147483647, not as 50. Past 64 bits the sign decides which end, as with 1e30 and -1e30.
// A fraction is not rounded but treated like text, as no number at all.
INSTANTIATE_TEST_SUITE_P(
    Values, ForeignValueTest,
    ::testing::Values(
        ForeignValue{"PastInt", "2147483648", 2147483647, 2147483648, "2147483648, more than 2147483647"},
        ForeignValue{"LowBitsFifty", "4294967346", 2147483647, 4294967346, "4294967346, more than 2147483647"},
        ForeignValue{"BelowInt", "-2147483649", -2147483648, -2147483649, "-2147483649, less than -2147483648"},
        ForeignValue{"Huge", "1e30", 2147483647, kInt64Max, "1e+30, beyond a 64-bit whole number"},
        ForeignValue{"HugeNegative", "-1e30", -2147483648, kInt64Min, "-1e+30, beyond a 64-bit whole number"},
        ForeignValue{"Fraction", "1.5", 7, std::nullopt, "1.5, not a whole number"},
        ForeignValue{"Text", "'many'", 7, std::nullopt, "text, not a whole number"},
        ForeignValue{"Blob", "X'0032'", 7, std::nullopt, "a blob, not a whole number"}),
    [](const ::testing::TestParamInfo<ForeignValue>& v) { return v.param.name; });

TEST_F(KeyValueStoreTest, StoreLockedByAnotherProcessIsReportedNotMovedAside) {
    {
        auto store = KeyValueStore::open(file_);
        ASSERT_NE(store, nullptr);
        ASSERT_TRUE(store->setInt("coins", 50));
    }
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file_.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(other, "PRAGMA locking_mode = EXCLUSIVE; SELECT count(*) FROM entries", nullptr, nullptr, nullptr),
        SQLITE_OK);
    {
        LogCapture log;
        // A file that is merely busy must not be taken for a damaged one: moving it aside would
        // pull it away from the process using it.
        EXPECT_EQ(KeyValueStore::open(file_, kShortWait), nullptr);
        EXPECT_TRUE(log.contains(LogLevel::Error, file_.string()));
    }
    sqlite3_close(other);

    EXPECT_TRUE(movedAside().empty());
    auto store = KeyValueStore::open(file_);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getInt("coins"), 50);
}

// A way to produce a file the store must reject; make writes it at the path it is given.
struct InvalidFile {
    const char* name;
    std::function<void(const fs::path&)> make;
};

class InvalidStoreFileTest : public KeyValueStoreTest, public ::testing::WithParamInterface<InvalidFile> {};

TEST_P(InvalidStoreFileTest, IsMovedAsideIntactAndAFreshStoreStarts) {
    GetParam().make(file_);
    // Read before the store is opened, for comparison with the copy that was moved away.
    const std::string original = testsupport::readBytes(file_);
    // SQLite takes an empty file for a new database, so such a file would not test the rejection.
    ASSERT_FALSE(original.empty());

    LogCapture log;
    auto store = KeyValueStore::open(file_);
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->all().empty());

    const auto aside = movedAside();
    ASSERT_EQ(aside.size(), 1u);
    // Compared inside EXPECT_TRUE so that a failure does not print kilobytes of binary data.
    EXPECT_TRUE(testsupport::readBytes(aside.front()) == original);
    EXPECT_TRUE(log.contains(LogLevel::Error, aside.front().string()));

    ASSERT_TRUE(store->setInt("coins", 50));
    // Closes the connection, so the values checked next come from a new one.
    store.reset();
    auto reopened = KeyValueStore::open(file_);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->all(), (Entries{{"coins", 50}}));
    // Still one: the fresh file was accepted as valid on the second open.
    EXPECT_EQ(movedAside().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Files, InvalidStoreFileTest,
    ::testing::Values(InvalidFile{"RandomBytes",
                                  [](const fs::path& file) { testsupport::writeBytes(file, randomBytes(1, 4096)); }},
                      InvalidFile{"ForeignSchema",
                                  [](const fs::path& file) {
                                      // A sound SQLite database that simply belongs to something
                                      // else, so being readable is not enough for a file to be
                                      // accepted.
                                      runSql(file, "CREATE TABLE scores (name TEXT, points INTEGER);"
                                                   "INSERT INTO scores VALUES ('me', 3)");
                                  }},
                      InvalidFile{"SameTableNameOtherColumns",
                                  [](const fs::path& file) {
                                      // Here even the table name matches, so the check has to look
                                      // at the columns as well.
                                      runSql(file, "CREATE TABLE entries (key TEXT, value TEXT);"
                                                   "INSERT INTO entries VALUES ('coins', 'many')");
                                  }},
                      // The header and schema page stay valid; only the table's own page is garbage.
                      InvalidFile{"DamagedTablePage",
                                  [](const fs::path& file) {
                                      {
                                          auto store = KeyValueStore::open(file);
                                          ASSERT_NE(store, nullptr);
                                          ASSERT_TRUE(store->setInt("coins", 50));
                                      }
                                      std::string bytes = testsupport::readBytes(file);
                                      // Two pages of 4096 bytes, the schema first and the table
                                      // second. If the layout ever differs, this stops the case
                                      // before it damages some other part.
                                      ASSERT_EQ(bytes.size(), 8192u);
                                      // Overwrites bytes 4096 to 8191, the whole second page, and
                                      // keeps the file's length.
                                      bytes.replace(4096, 4096, randomBytes(2, 4096));
                                      testsupport::writeBytes(file, bytes);
                                  }}),
    [](const ::testing::TestParamInfo<InvalidFile>& file) { return file.param.name; });

// A journal left beside a damaged file belongs to it; applied to the fresh store it would bring back old pages.
TEST_F(KeyValueStoreTest, LeftoverJournalMovesAsideWithTheInvalidFile) {
    const testsupport::TempDir elsewhere;
    std::string journal;
    {
        auto earlier = KeyValueStore::open(elsewhere / "store.sqlite");
        ASSERT_NE(earlier, nullptr);
        // A recognisable value: should the journal be replayed into the fresh store, "coins" would
        // turn up there.
        ASSERT_TRUE(earlier->setInt("coins", 999));
        // Read while the store is still open, because SQLite removes the -wal file when the last
        // connection closes normally.
        journal = testsupport::readBytes(elsewhere / "store.sqlite-wal");
    }
    ASSERT_FALSE(journal.empty());
    testsupport::writeBytes(file_, randomBytes(3, 4096));
    testsupport::writeBytes(fs::path(file_.string() + "-wal"), journal);

    auto store = KeyValueStore::open(file_);
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->all().empty());
    const auto aside = movedAside();
    ASSERT_EQ(aside.size(), 1u);
    // The journal takes the new name of its database plus "-wal", so the pair stays together.
    EXPECT_TRUE(testsupport::readBytes(aside.front().string() + "-wal") == journal);
}

TEST_F(KeyValueStoreTest, RepeatedInvalidFilesNeverOverwriteAnEarlierCopy) {
    std::set<std::string> originals;
    // The rounds follow each other so closely that they may fall within the same second, so a name
    // made from such a time alone could repeat. Different seeds give different contents, which
    // makes a lost copy visible.
    for (unsigned seed = 1; seed <= 3; ++seed) {
        const std::string bytes = randomBytes(seed, 1024);
        originals.insert(bytes);
        testsupport::writeBytes(file_, bytes);
        ASSERT_NE(KeyValueStore::open(file_), nullptr);
    }
    std::set<std::string> kept;
    for (const auto& file : movedAside())
        kept.insert(testsupport::readBytes(file));
    // Compared as sets of contents, so neither the names nor the order of the copies matter.
    EXPECT_EQ(kept, originals);
}

TEST_F(KeyValueStoreTest, UnopenableLocationIsReportedAndNothingIsMoved) {
    const fs::path inMissingFolder = folder_ / "missing" / "store.sqlite";
    const fs::path folderInPlace = folder_ / "folder.sqlite";
    // A directory placed where the database file is expected.
    fs::create_directory(folderInPlace);
    for (const auto& location : {inMissingFolder, folderInPlace}) {
        LogCapture log;
        EXPECT_EQ(KeyValueStore::open(location), nullptr) << location;
        EXPECT_TRUE(log.contains(LogLevel::Error, location.string())) << location;
    }
    // Opening a store must not create missing parent folders.
    EXPECT_FALSE(fs::exists(folder_ / "missing"));
    EXPECT_TRUE(fs::is_directory(folderInPlace));
    // The one entry left is the directory made above, so there is neither a moved copy nor a new
    // file.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_.path()), fs::directory_iterator()), 1);
}

TEST(InMemoryKeyValueStoreTest, StoresAreSeparateAndLeaveNoFile) {
    auto first = KeyValueStore::openInMemory();
    auto second = KeyValueStore::openInMemory();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(first->setInt("coins", 50));
    EXPECT_EQ(first->getInt("coins"), 50);
    EXPECT_FALSE(second->has("coins"));
    // Passed on as an ordinary file name, ":memory:" would have left a file of that name in the
    // working directory.
    EXPECT_FALSE(fs::exists(":memory:"));
}

TEST_F(KeyValueStoreTest, RaiseWritesOnlyAHigherValueAndKeepsItAcrossReopen) {
    {
        auto store = KeyValueStore::open(file_);
        ASSERT_NE(store, nullptr);
        std::vector<std::int64_t> heard;
        store->addWriteObserver([&](std::string_view, std::int64_t value) { heard.push_back(value); });
        // value offered, value held afterwards
        const std::pair<std::int64_t, std::int64_t> steps[] = {{0, 0}, {3, 3}, {2, 3}, {3, 3}, {5, 5}, {-1, 5}};
        // The value held is returned whether or not the offer was written, so offering 2 while 3
        // is held gives 3.
        for (const auto& [offered, held] : steps)
            EXPECT_EQ(store->raise("best", offered), held) << "offered " << offered;
        // The absent key's first write counts, even of 0; a value not above the record writes nothing.
        EXPECT_EQ(heard, (std::vector<std::int64_t>{0, 3, 5}));
    }
    auto store = KeyValueStore::open(file_);
    EXPECT_EQ(store->getInt("best"), 5);
    // On a new connection the comparison has to use the value in the file: 4 is below the stored 5
    // and is turned down.
    EXPECT_EQ(store->raise("best", 4), 5);
    EXPECT_EQ(store->getInt("best"), 5);
}

TEST_F(KeyValueStoreTest, RaiseBlockedLongerThanTheWaitIsReportedAndChangesNothing) {
    auto store = KeyValueStore::open(file_, kShortWait);
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(store->setInt("best", 2));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file_.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        LogCapture log;
        // 4 is above the stored 2, so the call needs the write lock it cannot get. Returning
        // nullopt and not 2 tells a failed write from a record that simply stands.
        EXPECT_EQ(store->raise("best", 4), std::nullopt);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].text.find("\"best\""), std::string::npos) << log.lines()[0].text;
    }
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(store->getInt("best"), 2);
    // The same offer succeeds once the lock is gone, so the failure has left the store usable.
    EXPECT_EQ(store->raise("best", 4), 4);
}

} // namespace
} // namespace engine
