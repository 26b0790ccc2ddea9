#include "FlowFixture.hpp"

#include "engine/render/Camera.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectLayout.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/UiWidget.hpp"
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

TEST_P(PlayScene, TheSceneBarLeadsBackToTheMainMenu) {
    widget<engine::Button>("SceneButton-menu").click();
    frames(2);
    const auto loaded = lines("scene");
    ASSERT_FALSE(loaded.empty());
    EXPECT_EQ(loaded.back()["name"], "menu");
    widget<engine::Button>("PlayButton");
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

namespace {

// The ball's spot on the screen and the square around it where a finger lands to swipe.
struct BallOnScreen {
    glm::vec2 centre;
    engine::ScreenRect startArea;
};

BallOnScreen ballOnScreen(engine::World& world) {
    const game::Shoot& ball = *game::ShootAI::shareAI;
    const glm::vec3 at = ball.mainCamera()->worldToScreenPoint(ball.ballObject()->position());
    const glm::vec2 screen{static_cast<float>(world.screen().width()), static_cast<float>(world.screen().height())};
    // A fingertip and more in reference pixels: the ball itself stands well inside it.
    const float half = 60.0f * engine::RectLayout::scaleFor(screen);
    return {{at.x, at.y}, {{at.x - half, at.y - half}, {2 * half, 2 * half}}};
}

bool overlaps(const engine::ScreenRect& a, const engine::ScreenRect& b) {
    return a.min.x < b.max().x && b.min.x < a.max().x && a.min.y < b.max().y && b.min.y < a.max().y;
}

} // namespace

// Upright and lying down, on the screens the game is played on, nothing the scenes show lies over
// the ball or where a swipe from it begins: neither the controls, nor the captions, hints and
// scoreboards, for every spot a new turn puts the ball on.
TEST(PlaySceneLayout, NoWidgetCoversTheBallOrWhereASwipeFromItBegins) {
    const glm::ivec2 screens[] = {{540, 960}, {640, 960}, {700, 394}, {960, 540}};
    for (const char* scene : {"swipe", "computer-kicks", "duel", "duel-2p", "campaign"}) {
        for (const glm::ivec2 screen : screens) {
            SCOPED_TRACE(std::string(scene) + " at " + std::to_string(screen.x) + "x" + std::to_string(screen.y));
            headless::Scenario scenario;
            scenario.scene = scene;
            scenario.screen = screen;
            scenario.frames = 1 << 30;
            headless::ScenarioSession session(scenario);
            ASSERT_FALSE(session.prepare().has_value());
            for (int spot = 0; spot < 4; ++spot) {
                // A new random spot; the duels' turn comes from their match, with the ball in play.
                if (spot > 0) game::DemoShoot::share->Reset(true);
                for (int i = 0; i < 3; ++i)
                    session.step();
                const BallOnScreen ball = ballOnScreen(session.world());
                for (const auto& object : session.world().objects()) {
                    if (!object || object->isDestroyed() || !object->activeInHierarchy()) continue;
                    for (const auto& component : object->components()) {
                        const auto* widget = dynamic_cast<const engine::UiWidget*>(component.get());
                        if (!widget || !widget->isActiveAndEnabled() || widget->overlay()) continue;
                        const engine::ScreenRect rect = widget->screenRect();
                        EXPECT_FALSE(overlaps(rect, ball.startArea))
                            << object->name() << " at (" << rect.min.x << ", " << rect.min.y << ") size ("
                            << rect.size.x << ", " << rect.size.y << ") by the ball at (" << ball.centre.x << ", "
                            << ball.centre.y << ")";
                    }
                }
            }
        }
    }
}
