/*
 * Checks how JSON values reach the fields of described components, both from config files and
 * through the tunables service directly. A small component with a float, a bool and an int is
 * registered under a name, values are applied or merely checked, and the tests look at the error
 * text and at the fields themselves. An empty result means success, and a refused set must leave
 * the component as it was.
 */
#include "scenes/data/SceneConfig.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"
#include "scenes/data/Describe.hpp"
#include "scenes/data/Descriptions.hpp"
#include "scenes/data/Tunables.hpp"
#include "tests/support/TempDir.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// One field for each kind of value. The initial values matter: a later test compares against them
// to show that refused input changed nothing.
struct Tuned : engine::Component {
    float speed = 1.0f;
    bool enabledFlag = false;
    int count = 0;
};

// A world whose one described component is a Tuned.
struct TunedWorld {
    TunedWorld() {
        world.service<scenes::Descriptions>().add(scenes::Describe<Tuned>(tuned, "Tuned")
                                                      .field("speed", &Tuned::speed)
                                                      .field("enabledFlag", &Tuned::enabledFlag)
                                                      .field("count", &Tuned::count));
    }
    // Must stay declared before tuned, whose initializer creates an object in it. Both are ready
    // when the constructor body runs, although they are declared below it.
    engine::World world;
    Tuned& tuned = world.createObject("t").addComponent<Tuned>();
};

} // namespace

TEST(SceneConfig, AppliesFieldsAndNamesTheFileAndFieldOfEveryProblem) {
    testsupport::TempDir assets;
    std::filesystem::create_directories(assets.path() / "config");
    const auto write = [&](const char* name, const char* text) {
        std::ofstream(assets.path() / "config" / name) << text;
    };
    // Uses both spellings in one file, a nested object and a dotted key.
    write("good.json", R"({"Tuned": {"speed": 2.5}, "Tuned.enabledFlag": true})");
    write("unknown.json", R"({"Tuned": {"sped": 2.5}})");
    write("type.json", R"({"Tuned": {"speed": "fast"}})");
    // The speed is valid but count is one past the largest int. If values were written as they
    // were checked, a speed of 9 could remain behind.
    write("late.json", R"({"Tuned": {"speed": 9, "count": 2147483648}})");
    // The text ends after 10 characters, so the syntax error is reported at column 11, where the
    // value should begin.
    write("broken.json", R"({"Tuned": )");

    TunedWorld t;
    t.world.resources().setRoot(assets.path());

    EXPECT_FALSE(scenes::applySceneConfig(t.world, "config/good"));
    EXPECT_FLOAT_EQ(t.tuned.speed, 2.5f);
    EXPECT_TRUE(t.tuned.enabledFlag);

    engine::LogCapture log;
    const std::pair<const char*, const char*> cases[] = {
        {"config/unknown", "Tuned.sped: unknown field \"Tuned.sped\""},
        {"config/type", "Tuned.speed: expected a number"},
        {"config/late", "Tuned.count: expected a whole number -2147483648–2147483647, got 2147483648"},
        {"config/broken", "broken.json:1:11: syntax error"},
        {"config/missing", "config/missing.json was not found"}};
    for (const auto& [path, expected] : cases) {
        const auto error = scenes::applySceneConfig(t.world, path);
        ASSERT_TRUE(error) << path;
        EXPECT_NE(error->find(expected), std::string::npos) << *error;
        if (std::string(path) != "config/missing") {
            EXPECT_NE(error->find(std::string(path) + ".json"), std::string::npos);
        }
        // The returned error must also reach the log at error level.
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, expected));
    }
    EXPECT_FLOAT_EQ(t.tuned.speed, 2.5f) << "a refused file leaves every field alone, those before the bad one too";
}

TEST(SceneConfig, FieldsTakeTheirTypesWholeRangeAndNothingPastIt) {
    // The large integers would look harmless if narrowed first: 4294967297 wraps to 1, and
    // 18446744073709551615, which is 2^64 - 1, becomes -1 as a signed number. A bool is not
    // accepted as a number, nor 0 as a bool. The long string is quoted up to 40 characters,
    // counting its opening quote, and then cut with an ellipsis.
    const std::pair<const char*, const char*> refused[] = {
        {R"({"Tuned.count": 2147483648})", "[\"Tuned.count\"]: expected a whole number"},
        {R"({"Tuned.count": -2147483649})", "got -2147483649"},
        {R"({"Tuned.count": 4294967297})", "got 4294967297"},
        {R"({"Tuned.count": 18446744073709551615})", "got 18446744073709551615"},
        {R"({"Tuned.count": 1.5})", "got 1.5"},
        {R"({"Tuned.count": true})", "got true"},
        {R"({"Tuned.speed": 10000.5})", "expected a number within ±10000, got 10000.5"},
        {R"({"Tuned.speed": -3.5e38})", "got -3.5e+38"},
        {R"({"Tuned.speed": [1]})", "got [1]"},
        {R"({"Tuned.enabledFlag": 0})", "expected true or false, got 0"},
        {R"({"Tuned": {"enabledFlag": "true"}})", "Tuned.enabledFlag: expected true or false, got \"true\""},
        {R"({"Tuned.speed": "a very long string that goes on well past what one line of a message shows"})",
         "got \"a very long string that goes on well pa…"},
    };
    TunedWorld t;
    auto& tunables = t.world.service<scenes::Tunables>();
    for (const auto& [text, expected] : refused) {
        const auto error = tunables.setAll(nlohmann::json::parse(text));
        ASSERT_TRUE(error) << text;
        EXPECT_NE(error->find(expected), std::string::npos) << text << " -> " << *error;
    }
    // After all the refusals the fields still hold their initial values.
    EXPECT_EQ(t.tuned.count, 0);
    EXPECT_FLOAT_EQ(t.tuned.speed, 1.0f);

    // Both ends of each range are accepted, and a whole number is fine for a float field.
    const std::pair<const char*, float> accepted[] = {
        {R"({"Tuned.count": 2147483647, "Tuned.speed": 10000})", 10000.0f},
        {R"({"Tuned.count": -2147483648, "Tuned.speed": -10000})", -10000.0f},
        {R"({"Tuned.count": 0, "Tuned.speed": 7})", 7.0f},
    };
    for (const auto& [text, speed] : accepted) {
        const auto values = nlohmann::json::parse(text);
        ASSERT_FALSE(tunables.setAll(values)) << text;
        EXPECT_EQ(t.tuned.count, values["Tuned.count"].get<int>()) << text;
        EXPECT_FLOAT_EQ(t.tuned.speed, speed) << text;
    }
}

TEST(SceneConfig, AFieldOfADestroyedComponentNoLongerResolves) {
    TunedWorld t;
    auto& tunables = t.world.service<scenes::Tunables>();
    // Shows that the name resolves while the component lives, so the later refusal can be put down
    // to its destruction.
    ASSERT_FALSE(tunables.check(nlohmann::json::parse(R"({"Tuned.speed": 2})")));
    t.tuned.sceneObject().destroy();
    // Runs a frame so that the destruction takes effect; t.tuned must not be read after this.
    t.world.frame(0.0f);
    const auto error = tunables.check(nlohmann::json::parse(R"({"Tuned.speed": 2})"));
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("unknown field \"Tuned.speed\""), std::string::npos) << *error;
}
