/*
 * Checks which folder is chosen for the game's data and how it is made ready to hold a store file.
 * A table of cases covers the choice between flag and environment, with EnvironmentOverride
 * setting the process-wide variables for the length of one test. The other tests call
 * prepareStoreFile, with a folder or without one, and expect either a path or nullopt plus a
 * logged error. Two of them also demand that a refused folder leaves the temporary directory
 * empty.
 */
#include "engine/store/DataFolder.hpp"

#include "engine/core/Log.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "tests/support/TempDir.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <string>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Sets the three variables the resolver reads (null unsets) and puts the old values back afterwards.
class EnvironmentOverride {
public:
    // The old value is copied into a string before the variable is changed, because setenv may
    // invalidate the pointer getenv returned. A variable that was unset is kept as nullopt, so the
    // destructor unsets it again instead of leaving it empty.
    EnvironmentOverride(const char* dataDir, const char* xdgDataHome, const char* home) {
        const std::array<const char*, 3> values{dataDir, xdgDataHome, home};
        for (std::size_t i = 0; i < names.size(); ++i) {
            const char* old = std::getenv(names[i]);
            saved_[i] = old ? std::optional<std::string>(old) : std::nullopt;
            set(names[i], values[i]);
        }
    }
    ~EnvironmentOverride() {
        for (std::size_t i = 0; i < names.size(); ++i)
            set(names[i], saved_[i] ? saved_[i]->c_str() : nullptr);
    }
    // A copy would put the old values back a second time, at the end of its own life.
    EnvironmentOverride(const EnvironmentOverride&) = delete;
    EnvironmentOverride& operator=(const EnvironmentOverride&) = delete;

private:
    static void set(const char* name, const char* value) {
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }

    // In the order of the constructor's parameters; names, values and saved_ are matched by index.
    static constexpr std::array<const char*, 3> names{"SETPIECE_DATA_DIR", "XDG_DATA_HOME", "HOME"};
    std::array<std::optional<std::string>, 3> saved_;
};

// One row of the table. The flag is passed to resolve, the next three go into the environment,
// where null means unset and "" means set but empty. An expected nullopt means that no rule yields
// a folder.
struct ResolveCase {
    const char* name;
    const char* flag;
    const char* dataDir;
    const char* xdgDataHome;
    const char* home;
    std::optional<fs::path> expected;
};

class DataFolderResolveTest : public ::testing::TestWithParam<ResolveCase> {};

TEST_P(DataFolderResolveTest, PicksTheFirstRuleThatApplies) {
    const auto& c = GetParam();
    // Must stay alive until resolve has returned, since its destructor restores the variables.
    const EnvironmentOverride environment(c.dataDir, c.xdgDataHome, c.home);
    EXPECT_EQ(DataFolder::resolve(c.flag), c.expected);
}

// The flag and the first variable are used as they stand, while the XDG and home folders get a
// subfolder appended. The row's name becomes part of the test's name, so it has to be unique and
// free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Precedence, DataFolderResolveTest,
    ::testing::Values(
        ResolveCase{"FlagOverEverything", "/flag", "/env", "/xdg", "/home", fs::path("/flag")},
        ResolveCase{"EnvironmentOverXdg", "", "/env", "/xdg", "/home", fs::path("/env")},
        ResolveCase{"XdgOverHome", "", nullptr, "/xdg", "/home", fs::path("/xdg/setpiece")},
        ResolveCase{"HomeLast", "", nullptr, nullptr, "/home", fs::path("/home/.local/share/setpiece")},
        ResolveCase{"EmptyValuesCountAsUnset", "", "", "", "/home", fs::path("/home/.local/share/setpiece")},
        ResolveCase{"RelativeXdgIgnored", "", nullptr, "relative", "/home", fs::path("/home/.local/share/setpiece")},
        ResolveCase{"NothingApplies", "", nullptr, nullptr, nullptr, std::nullopt}),
    [](const ::testing::TestParamInfo<ResolveCase>& c) { return c.param.name; });

TEST(DataFolderTest, CreatesAMissingFolderForAWorkingStore) {
    const testsupport::TempDir temporary;
    // The path string dies at the end of this statement, which is fine because setenv copies it.
    // HOME names another folder, so falling through to it would show in the returned path.
    const EnvironmentOverride environment((temporary / "data" / "nested").c_str(), nullptr, "/nonexistent-home");
    const auto file = DataFolder::prepareStoreFile();
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(*file, temporary / "data" / "nested" / "store.sqlite");

    // SQLite does not create missing folders, so a successful open shows that both levels were
    // made.
    auto store = KeyValueStore::open(*file);
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(store->setInt("level", 2));
    EXPECT_TRUE(fs::is_regular_file(*file));
}

TEST(DataFolderTest, FolderThatCannotBeCreatedIsReported) {
    const testsupport::TempDir temporary;
    // A regular file where a parent folder should be makes creation fail even for root, which
    // permission bits would not.
    testsupport::writeBytes(temporary / "blocker", "not a folder");
    const fs::path folder = temporary / "blocker" / "data";
    LogCapture log;
    EXPECT_EQ(DataFolder::prepareStoreFile(folder), std::nullopt);
    EXPECT_TRUE(log.contains(LogLevel::Error, folder.string()));
}

// A store file whose full path SQLite would not open is refused before any folder is made; the
// longest one allowed is a store SQLite opens.
TEST(DataFolderTest, StorePathsUpToSqlitesLimitAreKeptAndLongerOnesRefusedLeavingNothingBehind) {
    for (const std::size_t length : {DataFolder::longestStorePath(), DataFolder::longestStorePath() + 1}) {
        const testsupport::TempDir temporary;
        // Parts that each fit a file name, making a store file's full path exactly this long.
        const fs::path outer = fs::canonical(temporary.path()) / "made" / std::string(200, 'a') / std::string(200, 'b');
        // Pads the path to the wanted length. If outer were 430 bytes and length 511, then 511 -
        // 431 - 13 = 67 bytes remain for the last folder. The subtraction is unsigned, so the
        // limit must exceed the other parts together.
        const std::size_t rest = length - (outer.string() + "/").size() - std::string("/store.sqlite").size();
        const fs::path folder = outer / std::string(rest, 'c');
        ASSERT_EQ((folder / "store.sqlite").string().size(), length);
        LogCapture log;
        const auto file = DataFolder::prepareStoreFile(folder);
        if (length <= DataFolder::longestStorePath()) {
            ASSERT_TRUE(file.has_value()) << length;
            auto store = KeyValueStore::open(*file);
            ASSERT_NE(store, nullptr) << length;
            EXPECT_TRUE(store->setInt("coins", 50));
        } else {
            EXPECT_EQ(file, std::nullopt) << length;
            // One line only: the refusal must not be followed by further errors.
            EXPECT_EQ(log.lines().size(), 1u) << length;
            EXPECT_TRUE(log.contains(LogLevel::Error, "over the " + std::to_string(DataFolder::longestStorePath()) +
                                                          " bytes SQLite can open"));
            EXPECT_TRUE(fs::is_empty(temporary.path())) << length;
        }
    }
}

TEST(DataFolderTest, FolderThatCannotBeMadeWholeLeavesNothingBehind) {
    const testsupport::TempDir temporary;
    // Short enough for SQLite, but its last part is longer than a file name may be.
    const fs::path folder = temporary / "made" / "inner" / std::string(300, 'n');
    LogCapture log;
    // The parents "made" and "inner" could be created before the last part fails, so the check for
    // an empty directory also covers them.
    EXPECT_EQ(DataFolder::prepareStoreFile(folder), std::nullopt);
    EXPECT_TRUE(log.contains(LogLevel::Error, "File name too long"));
    EXPECT_TRUE(fs::is_empty(temporary.path()));
}

TEST(DataFolderTest, NoFolderAtAllIsReported) {
    const EnvironmentOverride environment(nullptr, nullptr, nullptr);
    LogCapture log;
    EXPECT_EQ(DataFolder::prepareStoreFile(), std::nullopt);
    EXPECT_TRUE(log.contains(LogLevel::Error, "data folder"));
}

} // namespace
} // namespace engine
