#include "scenes/data/SceneList.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/World.hpp"
#include "engine/store/StoreService.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/UiLookup.hpp"
#include "scenes/catalog/SceneCatalog.hpp"
#include "scenes/data/SceneOrder.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using scenes::SceneOrder;
using scenes::SceneRow;

constexpr int kTestPitch = 10;

// A scene no build has: one object to show that its builder ran.
void buildTestPitch(engine::World& world) {
    world.createObject("TestPitch");
}

// The game's scenes and one more, in a world of its own.
void standInTestPitch(engine::World& world) {
    std::vector<SceneRow> rows(SceneOrder::kScenes.begin(), SceneOrder::kScenes.end());
    rows.push_back({kTestPitch,
                    "test-pitch",
                    buildTestPitch,
                    SceneRow::Preparation::None,
                    SceneRow::Kind::Play,
                    "Test pitch",
                    {7, "ModeTestPitch", "Test mode", "TestPitchLoadingPanel"}});
    world.service<scenes::SceneList>().use(std::move(rows));
}

bool hasObject(const engine::World& world, std::string_view name) {
    for (const auto& object : world.objects())
        if (object->name() == name) return true;
    return false;
}

// Frames until the active scene is `name`, at most a few seconds of them.
bool playUntilActive(engine::World& world, std::string_view name) {
    const auto& scenes = world.service<engine::SceneManager>();
    for (int i = 0; i < 600; ++i) {
        if (scenes.activeScene() && scenes.activeScene()->name == name) return true;
        world.frame(1.0f / 60.0f);
    }
    return false;
}

} // namespace

// A scene that is one more row reaches the catalog, the mode panel (a button after the others,
// whose loading panel leads to it) and every play scene's bar, with nothing else changed.
TEST(SceneList, ARowOfItsOwnMakesASceneTheMenuAndTheSceneBarLeadTo) {
    engine::World world;
    standInTestPitch(world);
    auto& scenes = scenes::SceneCatalog::openNow(world, SceneOrder::kMainMenu);
    EXPECT_EQ(scenes.indexOf("test-pitch"), kTestPitch);

    auto* play = engine::findWidget<engine::Button>(world, "PlayButton");
    ASSERT_NE(play, nullptr);
    play->click();
    world.frame(1.0f / 60.0f);
    auto* mode = engine::findWidget<engine::Button>(world, "ModeTestPitch");
    ASSERT_NE(mode, nullptr) << "the mode panel has a button for the new row";
    EXPECT_EQ(mode->label, "Test mode");
    EXPECT_TRUE(mode->interactable());
    EXPECT_TRUE(hasObject(world, "TestPitchLoadingPanel"));
    // Its place is after the others (mode 6 is the daily challenge), as its mode number says.
    const auto* twoPlayers = engine::findWidget<engine::Button>(world, "ModeDuelTwoPlayers");
    ASSERT_NE(twoPlayers, nullptr);
    EXPECT_LT(mode->layout.position.y, twoPlayers->layout.position.y);
    mode->click();
    ASSERT_TRUE(playUntilActive(world, "test-pitch")) << "the mode's loading panel loads the new scene";
    EXPECT_EQ(world.service<engine::StoreService>().store().getInt("mode"), 7);
    EXPECT_TRUE(hasObject(world, "TestPitch"));

    scenes.activateNow(SceneOrder::kComputerKicks);
    auto* onBar = engine::findWidget<engine::Button>(world, "SceneButton-test-pitch");
    ASSERT_NE(onBar, nullptr) << "the scene bar offers the new play scene";
    EXPECT_EQ(onBar->label, "Test pitch");
    onBar->click();
    EXPECT_TRUE(playUntilActive(world, "test-pitch"));
}
