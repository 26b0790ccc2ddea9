/*
 * Runs the program twice on a shared data folder and judges each run by its exit code and its JSON
 * trace. The helpers turn a trace file into parsed lines, then into the keys stored. The second
 * run relies on what the first saved, so their order matters.
 */
#include "ProgramRun.hpp"

#include "tests/support/TempDir.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

namespace {

// A file that cannot be opened gives an empty vector, while a line that is not valid JSON throws.
std::vector<nlohmann::json> traceOf(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line));
    return lines;
}

// Order and repeats are kept, so the comparisons below also catch a key written twice or out of
// turn.
std::vector<std::string> storeWrites(const std::vector<nlohmann::json>& lines) {
    std::vector<std::string> keys;
    for (const auto& line : lines)
        if (line["event"] == "store") keys.push_back(line["key"]);
    return keys;
}

} // namespace

// Two launches of the program on one data folder: what the first chose on the menus, the second
// finds, and the balance the first launch seeded is not seeded again.
TEST(SavedProgress, SurvivesARestartOfTheProgram) {
    testsupport::TempDir data;
    testsupport::TempDir files;
    const auto first = files / "first.json";
    std::ofstream(first) << R"({"scene": "loading", "frames": 12, "script": [
        {"frame": 6, "click": "PlayButton"}, {"frame": 7, "click": "ModeCampaign"}, {"frame": 8, "click": "Level4"}]})";
    const auto second = files / "second.json";
    std::ofstream(second) << R"({"scene": "loading", "frames": 6})";

    const ProgramRun one = ProgramRun::of(
        {"run", first.string(), "--trace", (files / "one.trace").string(), "--data-dir", data.path().string()});
    ASSERT_EQ(one.exitCode, 0) << one.output;
    const auto oneTrace = traceOf(files / "one.trace");
    EXPECT_EQ(storeWrites(oneTrace), (std::vector<std::string>{"launches", "coins", "mode", "level"}));

    const ProgramRun two = ProgramRun::of(
        {"run", second.string(), "--trace", (files / "two.trace").string(), "--data-dir", data.path().string()});
    ASSERT_EQ(two.exitCode, 0) << two.output;
    const auto twoTrace = traceOf(files / "two.trace");
    ASSERT_FALSE(twoTrace.empty());
    EXPECT_EQ(storeWrites(twoTrace), std::vector<std::string>{"launches"}) << "coins are there already";
    // The last trace line holds the whole store: the click on Level4 was kept as 3, and launches
    // counts both runs.
    EXPECT_EQ(twoTrace.back()["store"], (nlohmann::json{{"coins", 50}, {"launches", 2}, {"level", 3}, {"mode", 1}}));
}
