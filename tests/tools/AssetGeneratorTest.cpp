/*
 * Checks the asset generator from two sides: the finished folder that SETPIECE_ASSETS names, and
 * fresh runs of the library into a scratch folder. The finished folder is compared with the
 * hand-written lists in ExpectedAssets.hpp, then byte for byte with a new run. The last two tests
 * provoke failures and look for the offending path in the error text.
 */
#include "tests/tools/ExpectedAssets.hpp"

#include "tools/assetgen/lib/AssetGenerator.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <set>
#include <unistd.h>

namespace {

// A file that cannot be opened gives an empty string, so callers have to check for emptiness
// themselves.
std::string contents(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

class AssetGeneratorTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep tests that run in parallel out of each other's
        // folders.
        folder_ =
            std::filesystem::temp_directory_path() / ("setpiece-assetgen-" + std::to_string(getpid()) + "-" +
                                                      testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was cut short may have left a folder with the same name.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path folder_;
};

TEST_F(AssetGeneratorTest, IndexListsEveryAssetTheGameLoads) {
    // With exceptions turned off, a missing or malformed index becomes a discarded value, which
    // the next line can report.
    const auto index = nlohmann::json::parse(contents(expected::assetRoot() / "index.json"), nullptr, false);
    ASSERT_FALSE(index.is_discarded());
    std::set<std::string> listed;
    for (const auto& entry : index.at("assets")) {
        const std::string path = entry.at("path");
        const std::string kind = entry.at("kind");
        const std::string file = entry.at("file");
        EXPECT_EQ(file, path + (kind == "sound" ? ".wav" : ".png")) << path;
        EXPECT_TRUE(std::filesystem::is_regular_file(expected::assetRoot() / file)) << file;
        // insert() returns false in its second member for a path already present; the set alone
        // would hide duplicates.
        EXPECT_TRUE(listed.insert(path).second) << "listed twice: " << path;
    }
    std::set<std::string> wanted(expected::sounds().begin(), expected::sounds().end());
    for (const std::string& t : expected::textures())
        wanted.insert(t);
    // Comparing whole sets catches both a missing asset and one that nobody expects.
    EXPECT_EQ(listed, wanted);
}

TEST_F(AssetGeneratorTest, RunningAgainWritesTheSameBytes) {
    // The build's assets came from the executable; the library run here must reproduce them exactly.
    const auto result = assetgen::AssetGenerator().generate(folder_);
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.written.size(), expected::sounds().size() + expected::textures().size());
    for (const auto& asset : result.written) {
        SCOPED_TRACE(asset.file);
        const std::string again = contents(folder_ / asset.file);
        // Without this, two unreadable files would compare as equal.
        EXPECT_FALSE(again.empty());
        // Comparing inside EXPECT_TRUE keeps binary contents out of the failure message.
        EXPECT_TRUE(again == contents(expected::assetRoot() / asset.file));
    }
    EXPECT_EQ(contents(folder_ / "index.json"), contents(expected::assetRoot() / "index.json"));
}

TEST_F(AssetGeneratorTest, MissingFontIsReportedByNameAndNothingIsIndexed) {
    const std::filesystem::path font = folder_ / "no-such-font.ttf";
    const auto result = assetgen::AssetGenerator(font).generate(folder_ / "out");
    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.error.find(font.string()), std::string::npos) << result.error;
    EXPECT_FALSE(std::filesystem::exists(folder_ / "out" / "index.json"));
}

TEST_F(AssetGeneratorTest, UnwritableOutputIsReportedByName) {
    // A regular file where the asset root's folder should be.
    const std::filesystem::path blocker = folder_ / "blocker";
    std::ofstream(blocker) << "x";
    const auto result = assetgen::AssetGenerator().generate(blocker / "assets");
    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.error.find(blocker.string()), std::string::npos) << result.error;
}

} // namespace
