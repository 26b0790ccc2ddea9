#include "FlowFixture.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/Toggle.hpp"
#include "game/presentation/SlowMotion.hpp"
#include "game/sound/SoundManager.hpp"

namespace {

// Every play scene, for what they all hold.
class PlayScene : public FlowFixture, public ::testing::WithParamInterface<const char*> {
protected:
    PlayScene() : FlowFixture(GetParam()) {}
};

} // namespace

TEST_P(PlayScene, HoldsSlowMotionSoundTheSettingsAndTheTurnControls) {
    ASSERT_TRUE(game::SlowMotion::share);
    EXPECT_EQ(game::SlowMotion::share->_mode, "Sometimes");
    ASSERT_TRUE(game::SoundManager::share);
    EXPECT_EQ(game::SoundManager::share->currentTheme(), game::SOUND_NAME::BG_Crowd);
    EXPECT_EQ(lines("sound").front()["name"], game::SoundManager::soundPath(game::SOUND_NAME::BG_Crowd));
    for (const char* toggle : {"MusicToggle", "SFXToggle", "WallKickToggle"})
        widget<engine::Toggle>(toggle);
    for (const char* button : {"NewTurnRandomButton", "NewTurnSameButton"})
        widget<engine::Button>(button);
    int sceneButtons = 0;
    for (const char* other : {"SceneButton-swipe", "SceneButton-computer-kicks", "SceneButton-player-keeps"})
        sceneButtons += engine::findWidget<engine::Button>(world(), other) != nullptr;
    EXPECT_EQ(sceneButtons, 2) << "one for each other scene";
    EXPECT_EQ(engine::findWidget<engine::Button>(world(), (std::string("SceneButton-") + GetParam()).c_str()), nullptr);
}

TEST_P(PlayScene, ANewTurnDuringSlowMotionRestoresNormalSpeedAtOnce) {
    game::SlowMotion::share->_slowMotionAfterCount = 0; // every kick
    turn().Reset(true);
    striker().willBeShootByUser = false;
    striker().shoot();
    for (int i = 0; i < 120 && world().time().timeScale() == 1.0f; ++i)
        frames(1);
    ASSERT_FLOAT_EQ(world().time().timeScale(), 0.1f) << "the kick slowed near the goal";
    widget<engine::Button>("NewTurnRandomButton").click();
    EXPECT_FLOAT_EQ(world().time().timeScale(), 1.0f);
    EXPECT_FALSE(game::SlowMotion::share->_slowMotionActive);
}

INSTANTIATE_TEST_SUITE_P(Scenes, PlayScene, ::testing::Values("swipe", "computer-kicks", "player-keeps"),
                         [](const auto& param) {
                             std::string name = param.param;
                             std::erase(name, '-');
                             return name;
                         });
