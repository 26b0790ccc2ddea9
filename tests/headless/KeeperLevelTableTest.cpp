/*
 * Plays whole headless scenarios against a copy of the assets whose keeper table has one more row,
 * and checks that the new level reaches the places that use levels. OneMoreLevel edits the copy on
 * disk, play() runs a scene from it and gathers the outcome in a Played, and the tests compare
 * that with the row's own numbers. The copy must outlive the runs that read it, so each test keeps
 * its table as a local. The balance test instead starts the game's binary as a separate process
 * pointed at the same copy.
 */
#include "engine/anim/Animator.hpp"
#include "engine/core/Log.hpp"
#include "game/keeper/GoalKeeper.hpp"
#include "game/keeper/GoalKeeperLevel.hpp"
#include "headless/scenario/Scenario.hpp"
#include "headless/scenario/ScenarioSession.hpp"
#include "tests/support/AssetCopy.hpp"
#include "tests/support/TempDir.hpp"

#include <cstdlib>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

// A keeper level is one row of config/keeper.json: a table with one more computer level plays it
// everywhere the levels reach, with nothing else changed.

namespace {

using testsupport::AssetCopy;
using Lines = std::vector<headless::TraceWriter::Line>;

// The shipped assets with a level 13 stronger than 12 before the player's, who moves to 14.
struct OneMoreLevel {
    // The player's row is copied out before its place is overwritten, then appended again as 14.
    // Row order therefore still matches level number, from 0 to 14. The assets member is
    // initialised before this body runs, so the copy exists by the time its config is read and
    // rewritten.
    OneMoreLevel() {
        nlohmann::json data = nlohmann::json::parse(std::ifstream(assets.config("keeper")));
        nlohmann::json& levels = data["levels"];
        nlohmann::json player = levels.back();
        player["level"] = 14;
        levels.back() = {{"level", 13},      {"responsive", 4.2}, {"walkSpeed", 3.2}, {"flyDistance", 2.2},
                         {"delayFactor", 1}, {"hands", 0.42},     {"diveTime", 0.47}, {"farDiveTime", 0.62},
                         {"reach", 2.05},    {"jump", 0.36},      {"stretchAt", 0.8}};
        levels.push_back(player);
        testsupport::writeBytes(assets.config("keeper"), data.dump());
    }
    AssetCopy assets;
};

// The outcome of one scenario. When the scenario is refused, only the error is set and the
// remaining fields keep their defaults, so tests assert on the error before reading anything else.
struct Played {
    std::optional<std::string> error;  // the scenario's, when it was refused
    std::vector<std::string> problems; // warnings and errors logged
    Lines levelChanges;                // GoalKeeperLevel.EventChangeLevel lines
    bool dived = false;
    int controllers = 0;
    // After the last frame.
    int level = -1;
    int maxLevel = -1;
    float hands = -1.0f;
    bool levelsController = false; // the keeper plays the level's own controllers
};

// Both script and set are pasted into the scenario as raw JSON, an array and an object, so they
// must be valid JSON themselves. A refusal by the parser and one by the session's preparation come
// back the same way, in Played::error.
Played play(const std::string& scene, const AssetCopy& assets, const std::string& script, int frames,
            const std::string& set = "{}") {
    const std::string text = R"({"scene": ")" + scene + R"(", "seed": 4, "frames": )" + std::to_string(frames) +
                             R"(, "set": )" + set + R"(, "script": )" + script + "}";
    Played played;
    // Capturing starts before the scenario is parsed, so that warnings from loading the altered
    // tables count as problems too.
    engine::LogCapture log;
    auto parsed = headless::parseScenario(text, "s.json");
    if (auto* error = std::get_if<headless::ScenarioError>(&parsed)) {
        played.error = error->message;
        return played;
    }
    headless::ScenarioSession session(std::get<headless::Scenario>(std::move(parsed)));
    // The root has to be switched before prepare(), or the scene would be set up from the shipped
    // tables instead of the copy.
    session.world().resources().setRoot(assets.root());
    if (auto error = session.prepare()) {
        played.error = *error;
        return played;
    }
    while (session.step()) {
        const game::GoalKeeper* keeper = game::GoalKeeper::share.get();
        // Sampled after every step and kept once true, because the keeper may have left the save
        // animation by the last frame. A missing keeper counts as not diving.
        played.dived = played.dived || (keeper && keeper->animator()->currentStateName().starts_with("save"));
    }
    for (const auto& line : session.trace().lines())
        if (line["event"] == "GoalKeeperLevel.EventChangeLevel") played.levelChanges.push_back(line);
    for (const auto& line : log.lines())
        if (line.level != engine::LogLevel::Info) played.problems.push_back(line.text);
    // The final state is read while the session is still alive, since the shared level and keeper
    // objects belong to its world.
    const game::GoalKeeperLevel& levels = *game::GoalKeeperLevel::share;
    played.controllers = static_cast<int>(levels._animatorControllers.size());
    played.level = levels.level();
    played.maxLevel = levels.getMaxLevel();
    played.hands = game::GoalKeeper::share->handReach();
    const auto index = static_cast<std::size_t>(played.level);
    // The bound is tested first, so a level outside the table gives false instead of an
    // out-of-range read; -1 turns into a huge index and fails it as well.
    played.levelsController = index < levels._animatorControllers.size() &&
                              game::GoalKeeper::share->animator()->controller() == levels._animatorControllers[index];
    return played;
}

std::vector<int> indices(const Lines& changes) {
    std::vector<int> out;
    for (const auto& line : changes)
        out.push_back(line["index"].get<int>());
    return out;
}

// A swipe a little right of the keeper, who stands at the level set at frame 2.
constexpr const char* kLevelThenKick = R"([
    {"frame": 2, "call": "GoalKeeperLevel.setLevel", "args": [13]},
    {"frame": 3, "call": "Shoot.reset", "args": [0, -18]},
    {"frame": 4, "pointer": "down", "at": [320, 200]},
    {"frame": 5, "pointer": "move", "at": [340, 280]},
    {"frame": 6, "pointer": "move", "at": [365, 360]},
    {"frame": 7, "pointer": "up"}])";

} // namespace

TEST(KeeperLevelTable, ANewComputerLevelPlaysItsOwnRow) {
    const OneMoreLevel table;
    // The swipe is released at frame 7; the rest of the 240 frames leave time for the shot and the
    // dive that answers it.
    const Played played = play("swipe", table.assets, kLevelThenKick, 240);
    ASSERT_FALSE(played.error) << *played.error;
    // The message is built only when the check fails, so front() is never called on an empty list.
    EXPECT_TRUE(played.problems.empty()) << played.problems.front();
    EXPECT_EQ(played.controllers, 15) << "a pair of controllers for every row";
    EXPECT_EQ(played.maxLevel, 14);
    // The AI takes over, then the panel and the turn controller pick level 1, as shipped.
    ASSERT_THAT(indices(played.levelChanges), ::testing::ElementsAre(0, 1, 1, 13));
    // The last change is the script's own setLevel(13); its values must be those written by
    // OneMoreLevel, not a neighbouring row's.
    const auto& change = played.levelChanges.back();
    EXPECT_FLOAT_EQ(change["responsive"].get<float>(), 4.2f);
    EXPECT_FLOAT_EQ(change["moveSpeed"].get<float>(), 3.2f);
    EXPECT_FLOAT_EQ(change["flyDistance"].get<float>(), 2.2f);
    EXPECT_EQ(played.level, 13);
    EXPECT_FLOAT_EQ(played.hands, 0.42f);
    EXPECT_TRUE(played.levelsController) << "the keeper dives with the new row's design";
    EXPECT_TRUE(played.dived);
}

TEST(KeeperLevelTable, ThePanelsSliderAndThePlayersLevelCoverTheNewTable) {
    const OneMoreLevel table;
    // The slider's top is the player's level, now 14; the new level sits just below it.
    const Played slid = play("swipe", table.assets, R"([
        {"frame": 2, "slider": "GKLevelSlider", "value": 1.0},
        {"frame": 3, "slider": "GKLevelSlider", "value": 0.93},
        {"frame": 4, "call": "GoalKeeperLevel.setGKControlByHuman"},
        {"frame": 5, "call": "GoalKeeperLevel.setGKPreviousLevel"}])",
                             8);
    ASSERT_FALSE(slid.error) << *slid.error;
    // After the three changes at start-up come the script's four: full slider gives 14, 0.93 of 14
    // is 13.02 and gives 13, human control goes to 14, and the previous level is 13 again.
    EXPECT_THAT(indices(slid.levelChanges), ::testing::ElementsAre(0, 1, 1, 14, 13, 14, 13));
    EXPECT_FLOAT_EQ(slid.levelChanges[3]["moveSpeed"].get<float>(), 2.6f) << "the player's row, moved down one";

    const Played player = play("player-keeps", table.assets, "[]", 3);
    ASSERT_FALSE(player.error) << *player.error;
    EXPECT_EQ(player.level, 14) << "the player keeps at the player's level";
    EXPECT_TRUE(player.levelsController);

    // Scenario calls and the turn controller's first level are bounded by the table too.
    const Played past =
        play("swipe", table.assets, R"([{"frame": 2, "call": "GoalKeeperLevel.setLevel", "args": [15]}])", 3);
    // Level 15 is one past the last row. The message must give the range of the enlarged table,
    // which shows that the limit follows the row count.
    ASSERT_TRUE(past.error);
    EXPECT_THAT(*past.error, ::testing::HasSubstr("0–14"));
    // The top level itself is accepted as a starting level, while 15 below is refused: the two
    // sides of the same bound.
    const Played first = play("swipe", table.assets, "[]", 2, R"({"DemoShoot.initialGKLevel": 14})");
    ASSERT_FALSE(first.error) << *first.error;
    EXPECT_EQ(first.level, 14);
    const Played beyond = play("swipe", table.assets, "[]", 2, R"({"DemoShoot.initialGKLevel": 15})");
    ASSERT_TRUE(beyond.error);
    EXPECT_THAT(*beyond.error, ::testing::HasSubstr("0–14"));
}

TEST(KeeperLevelTable, TheCampaignMayNameTheNewLevel) {
    const OneMoreLevel table;
    // Every campaign level gets keeper 13, so the check holds whichever of them the scene opens
    // on. The file is rewritten in the same copy before the scene loads.
    nlohmann::json levels = nlohmann::json::parse(std::ifstream(table.assets.config("levels")));
    for (auto& level : levels["levels"])
        level["keeper"] = 13;
    testsupport::writeBytes(table.assets.config("levels"), levels.dump());
    const Played played = play("campaign", table.assets, "[]", 3);
    ASSERT_FALSE(played.error) << *played.error;
    EXPECT_TRUE(played.problems.empty()) << played.problems.front();
    EXPECT_EQ(played.level, 13);
    EXPECT_TRUE(played.levelsController);
}

TEST(KeeperLevelTable, TheBalanceReportListsEveryComputerLevelOfTheTable) {
    const OneMoreLevel table;
    const testsupport::TempDir folder;
    const std::string out = (folder / "out.txt").string();
    // Paths are quoted for the shell, and both output streams go to the file so that a failed
    // run's errors appear in the assertion message.
    const std::string command =
        "SETPIECE_ASSETS='" + table.assets.root().string() + "' " + SETPIECE_BINARY + " balance >'" + out + "' 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << testsupport::readBytes(out);
    std::istringstream text(testsupport::readBytes(out));
    std::vector<int> levels;
    for (std::string line; std::getline(text, line);) {
        std::istringstream row(line);
        int level = 0, goals = 0;
        // Only lines that begin with two whole numbers count as table rows; headings and other
        // text fail the extraction and are passed over.
        if (row >> level >> goals) levels.push_back(level);
    }
    std::vector<int> expected;
    // Levels 0 to 13 in ascending order, so a missing, repeated or misplaced row fails the
    // comparison too.
    for (int level = 0; level <= 13; ++level)
        expected.push_back(level);
    EXPECT_EQ(levels, expected) << "level 13 is listed, the player's 14 is not";
}
