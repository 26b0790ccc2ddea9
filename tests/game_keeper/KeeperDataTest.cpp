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
        shipped = nlohmann::json::parse(std::ifstream(engine::Resources().root() / "config/keeper.json"));
    }

    std::variant<scenes::KeeperData, std::string> load(const nlohmann::json& data) {
        std::ofstream(folder.path() / "config/keeper.json") << data.dump();
        return scenes::KeeperData::load(world, "config/keeper");
    }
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
    EXPECT_LT(data.dives[12].diveTime, data.dives[0].diveTime) << "the expert dives faster";
    EXPECT_GT(data.dives[12].reach, data.dives[0].reach) << "and farther";
    EXPECT_GT(data.dives[12].hands, data.dives[0].hands) << "and with surer hands";
    EXPECT_GT(data.dives[12].stretchAt, data.dives[0].stretchAt) << "where the beginner has to hurry";
}

TEST_F(KeeperDataFile, ProblemsNameTheFileAndTheEntry) {
    const std::string file = (folder.path() / "config/keeper.json").string();
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> spoil;
        std::string message;
    };
    const Case cases[] = {
        {"a level short", [](auto& d) { d["levels"].erase(13); },
         "needs \"levels\": a list of 14 dive designs, level 0 first"},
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
        nlohmann::json data = shipped;
        c.spoil(data);
        EXPECT_EQ(error(data), file + ": " + c.message) << c.what;
    }

    std::ofstream(folder.path() / "config/keeper.json") << "{ \"curves\": ";
    EXPECT_EQ(std::get<std::string>(scenes::KeeperData::load(world, "config/keeper")).rfind(file + ":1:13: ", 0), 0u);
    std::filesystem::remove(folder.path() / "config/keeper.json");
    EXPECT_NE(std::get<std::string>(scenes::KeeperData::load(world, "config/keeper"))
                  .find("config/keeper.json was not found"),
              std::string::npos);
}
