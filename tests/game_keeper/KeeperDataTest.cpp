/*
 * Checks how config/keeper.json becomes the keeper's levels and curves. Each load writes a JSON
 * document into a temporary folder that serves as the world's resource root, then reads it through
 * KeeperData::load, which gives either the data or an error text. The shipped file is the good
 * case. The bad cases are copies of it with one thing spoiled, so an expected message can be
 * traced to that change. Text that breaks off and a file that is gone are tried last.
 */
#include "scenes/content/KeeperData.hpp"
#include "engine/core/World.hpp"
#include "tests/support/TempDir.hpp"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// Keeper data files in a folder of their own.
class KeeperDataFile : public ::testing::Test {
protected:
    KeeperDataFile() {
        std::filesystem::create_directories(folder.path() / "config");
        world.resources().setRoot(folder.path());
        // A separate Resources object finds the shipped file, since the world's own root already
        // points at the temporary folder, where no keeper.json has been written yet.
        shipped = nlohmann::json::parse(std::ifstream(engine::Resources().root() / "config/keeper.json"));
    }

    std::variant<scenes::KeeperData, std::string> load(const nlohmann::json& data) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the loader opens the file.
        std::ofstream(folder.path() / "config/keeper.json") << data.dump();
        return scenes::KeeperData::load(world, "config/keeper");
    }
    // Gives an empty text for data that loads, so a spoiled file that is accepted fails the
    // comparison with its expected message.
    std::string error(const nlohmann::json& data) {
        auto loaded = load(data);
        return std::holds_alternative<std::string>(loaded) ? std::get<std::string>(loaded) : "";
    }

    testsupport::TempDir folder;
    engine::World world;
    nlohmann::json shipped;
};

} // namespace

TEST_F(KeeperDataFile, TheShippedDataGivesEveryLevelADiveAndTheThreeCurves) {
    auto loaded = load(shipped);
    ASSERT_TRUE(std::holds_alternative<scenes::KeeperData>(loaded)) << std::get<std::string>(loaded);
    const auto& data = std::get<scenes::KeeperData>(loaded);
    EXPECT_FALSE(data.orrinFreeHitWeight.empty());
    EXPECT_FALSE(data.distanceWeight.empty());
    EXPECT_FALSE(data.flyCurve.empty());
    // Levels 0 to 12 are the computer's and 13 is the player's. The count is asserted because the
    // rows below are dereferenced.
    ASSERT_EQ(data.levels.count(), 14);
    EXPECT_EQ(data.levels.lastComputerLevel(), 12);
    EXPECT_EQ(data.levels.playerLevel(), 13);
    EXPECT_TRUE(data.levels.row(13)->player);
    const game::KeeperLevel& beginner = *data.levels.row(0);
    const game::KeeperLevel& expert = *data.levels.row(12);
    EXPECT_LT(expert.dive.diveTime, beginner.dive.diveTime) << "the expert dives faster";
    EXPECT_GT(expert.dive.reach, beginner.dive.reach) << "and farther";
    EXPECT_GT(expert.hands, beginner.hands) << "and with surer hands";
    EXPECT_GT(expert.dive.stretchAt, beginner.dive.stretchAt) << "where the beginner has to hurry";
    EXPECT_GT(expert.walkSpeed, beginner.walkSpeed) << "and walks faster";
    EXPECT_GT(expert.delayFactor, beginner.delayFactor) << "and is not late";
}

TEST_F(KeeperDataFile, ProblemsNameTheFileAndTheEntry) {
    const std::string file = (folder.path() / "config/keeper.json").string();
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> spoil;
        std::string message;
    };
    const Case cases[] = {
        {"no player's level", [](auto& d) { d["levels"][13].erase("player"); },
         "levels[13] must be the player's level (\"player\": true)"},
        {"a computer level after the player's",
         [](auto& d) {
             // The copy of row 12 gets a number of its own, as a row 14 still marked 12 would be a
             // second fault that could be reported instead.
             d["levels"].push_back(d["levels"][12]);
             d["levels"][14]["level"] = 14;
         },
         "levels[13] is the player's level, which must be the last"},
        {"two players", [](auto& d) { d["levels"][3]["player"] = true; },
         "levels[3] is the player's level, which must be the last"},
        {"a player mark not a flag", [](auto& d) { d["levels"][13]["player"] = 1; },
         "levels[13].player must be true or false"},
        {"the player alone",
         [](auto& d) {
             d["levels"] = nlohmann::json::array({d["levels"][13]});
             d["levels"][0]["level"] = 0;
         },
         "needs \"levels\": a list of 2 to 64 levels, level 0 first and the player's last"},
        {"too many levels",
         [](auto& d) {
             nlohmann::json rows = nlohmann::json::array();
             // That makes 65 rows, one over the limit: indices 0 to 63 copy level 5 and index 64
             // copies the player's, which thus stays last.
             for (int i = 0; i < 65; ++i)
                 rows.push_back(d["levels"][i < 64 ? 5 : 13]);
             // The copies are marked 5 or 13 whatever their index, so the marks go, leaving the
             // count as the fault to report.
             for (auto& row : rows)
                 row.erase("level");
             d["levels"] = rows;
         },
         "needs \"levels\": a list of 2 to 64 levels, level 0 first and the player's last"},
        {"no walk speed", [](auto& d) { d["levels"][6].erase("walkSpeed"); }, "levels[6].walkSpeed must be a number"},
        {"a late keeper past the limit", [](auto& d) { d["levels"][0]["delayFactor"] = 0.05; },
         "levels[0].delayFactor must lie between 0.1 and 3.0"},
        {"an unknown field", [](auto& d) { d["levels"][2]["speed"] = 1; }, "unknown field \"speed\" in levels[2]"},
        {"a reach out of range", [](auto& d) { d["levels"][3]["reach"] = 9; },
         "levels[3].reach must lie between 0.6 and 3.5"},
        {"a missing field", [](auto& d) { d["levels"][2].erase("jump"); }, "levels[2].jump must be a number"},
        {"no hands", [](auto& d) { d["levels"][7].erase("hands"); }, "levels[7].hands must be a number"},
        {"hands past full", [](auto& d) { d["levels"][5]["hands"] = 1.5; },
         "levels[5].hands must lie between 0.0 and 1.0"},
        {"a stretch before the dive", [](auto& d) { d["levels"][0]["stretchAt"] = 0.1; },
         "levels[0].stretchAt must lie between 0.2 and 1.0"},
        {"rows out of order", [](auto& d) { d["levels"][4]["level"] = 5; }, "levels[4] is marked as level 5"},
        {"falling key times",
         [](auto& d) {
             d["curves"]["GoalKeeperHorizontalFly._curve"] = {{0.5, 0}, {0.2, 1}};
         },
         "curves.\"GoalKeeperHorizontalFly._curve\": key times must rise"},
        {"an unknown curve",
         [](auto& d) {
             d["curves"]["GoalKeeper._weight"] = {{0, 1}};
         },
         "unknown curve \"GoalKeeper._weight\""},
        {"a missing curve", [](auto& d) { d["curves"].erase("GoalKeeper.distanceWeight"); },
         "needs curves.\"GoalKeeper.distanceWeight\""},
    };
    for (const Case& c : cases) {
        // Each case spoils a fresh copy, so the changes do not add up and the shipped data stays
        // whole for the next.
        nlohmann::json data = shipped;
        c.spoil(data);
        EXPECT_EQ(error(data), file + ": " + c.message) << c.what;
    }

    std::ofstream(folder.path() / "config/keeper.json") << "{ \"curves\": ";
    // A backward search from position 0 can match only at the start, so this tests the prefix and
    // leaves the parser's own wording open.
    EXPECT_EQ(std::get<std::string>(scenes::KeeperData::load(world, "config/keeper")).rfind(file + ":1:13: ", 0), 0u);
    std::filesystem::remove(folder.path() / "config/keeper.json");
    EXPECT_NE(std::get<std::string>(scenes::KeeperData::load(world, "config/keeper"))
                  .find("config/keeper.json was not found"),
              std::string::npos);
}
