#include "scenes/data/SceneConfig.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"
#include "scenes/data/Tunables.hpp"
#include "tests/support/TempDir.hpp"

#include <fstream>
#include <gtest/gtest.h>

namespace {

struct Tuned : engine::Component {
    float speed = 1.0f;
    bool enabledFlag = false;
};

} // namespace

TEST(SceneConfig, AppliesFieldsAndNamesTheFileAndFieldOfEveryProblem) {
    testsupport::TempDir assets;
    std::filesystem::create_directories(assets.path() / "config");
    const auto write = [&](const char* name, const char* text) {
        std::ofstream(assets.path() / "config" / name) << text;
    };
    write("good.json", R"({"Tuned": {"speed": 2.5}, "Tuned.enabledFlag": true})");
    write("unknown.json", R"({"Tuned": {"sped": 2.5}})");
    write("type.json", R"({"Tuned": {"speed": "fast"}})");
    write("broken.json", R"({"Tuned": )");

    engine::World world;
    world.resources().setRoot(assets.path());
    auto& tuned = world.createObject("t").addComponent<Tuned>();
    auto& tunables = world.service<scenes::Tunables>();
    tunables.add(tuned, "Tuned.speed", tuned.speed);
    tunables.add(tuned, "Tuned.enabledFlag", tuned.enabledFlag);

    EXPECT_FALSE(scenes::applySceneConfig(world, "config/good"));
    EXPECT_FLOAT_EQ(tuned.speed, 2.5f);
    EXPECT_TRUE(tuned.enabledFlag);

    engine::LogCapture log;
    const std::pair<const char*, const char*> cases[] = {{"config/unknown", "\"Tuned.sped\""},
                                                         {"config/type", "\"Tuned.speed\" takes a number"},
                                                         {"config/broken", "unexpected end of input"},
                                                         {"config/missing", "config/missing.json was not found"}};
    for (const auto& [path, expected] : cases) {
        const auto error = scenes::applySceneConfig(world, path);
        ASSERT_TRUE(error) << path;
        EXPECT_NE(error->find(expected), std::string::npos) << *error;
        if (std::string(path) != "config/missing") {
            EXPECT_NE(error->find(std::string(path) + ".json"), std::string::npos);
        }
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, expected));
    }
    EXPECT_FLOAT_EQ(tuned.speed, 2.5f) << "a refused value leaves the field alone";
}
