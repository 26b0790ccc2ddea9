#include "engine/core/World.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/PhysicsLayers.hpp"
#include "engine/store/StoreService.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/FillImage.hpp"
#include "engine/ui/TextLabel.hpp"
#include "game/campaign/CoinsUpdate.hpp"
#include "game/campaign/GoalCounter.hpp"
#include "game/campaign/KickCounter.hpp"
#include "game/campaign/LevelSetup.hpp"
#include "game/campaign/SoccerGameplay.hpp"
#include "game/feedback/ResultFeedback.hpp"
#include "game/judging/AimGuide.hpp"
#include "game/keeper/GoalKeeperLevel.hpp"
#include "game/screens/Loader.hpp"
#include "scenes/data/Describe.hpp"
#include "scenes/data/Descriptions.hpp"
#include "scenes/data/LevelTable.hpp"
#include "scenes/data/SceneConfig.hpp"
#include "scenes/data/SceneOrder.hpp"
#include "scenes/menus/ScreenWidgets.hpp"
#include "scenes/parts/AdsBuilder.hpp"
#include "scenes/parts/AdsConfig.hpp"
#include "scenes/parts/GoalGeometry.hpp"
#include "scenes/parts/PanelWidgets.hpp"
#include "scenes/parts/PlaySceneBuilder.hpp"
#include "scenes/parts/ResultFeedbackBuilder.hpp"

#include <string>

namespace scenes {

namespace {

constexpr glm::vec2 kCentre{0.5f, 0.5f};
// The levels, from the first, on which the aim guide is on unless the player switched it.
constexpr int kGuidedLevels = 5;

// The tuning and turn panels of the other play scenes would let a level be changed in play.
constexpr const char* kHiddenPanels[] = {"ShootDebugPanel", "GKDebugPanel", "GKControlPanel", "ShootAIDebugPanel",
                                         "TurnPanel",       "SceneBar",     "TuneBar"};

engine::BoxCollider& addTriggerVolume(engine::World& world, const char* name, glm::vec3 centre, glm::vec3 size) {
    auto& object = world.createObject(name);
    object.setPosition(centre);
    auto& box = object.addComponent<engine::BoxCollider>();
    box.setSize(size);
    box.setTrigger(true);
    // The kick's launch ray looks through it.
    box.setLayer(engine::kIgnoreRaycastLayer);
    return box;
}

engine::SceneObject& addPanel(engine::World& world, const char* name, const char* title, glm::vec2 size) {
    auto& panel = world.createObject(name);
    panel.setTag("Panel");
    auto& backdrop =
        addWidget<engine::FillImage>(world, panel, (std::string(name) + "Backdrop").c_str(), kCentre, {0, 0}, size);
    backdrop.color = {0.05f, 0.12f, 0.08f, 0.88f};
    backdrop.roundEnds = false;
    auto& heading = addLabel(world, panel, (std::string(name) + "Title").c_str(), kCentre, {0, size.y / 2 - 50},
                             {size.x - 20, 48}, title, engine::TextAlignment::MiddleCenter);
    heading.fontSize = 36;
    panel.setActive(false);
    return panel;
}

template <auto Hook>
engine::Button& addHookButton(engine::World& world, engine::SceneObject& panel, const char* name, glm::vec2 at,
                              const char* text, game::SoccerGameplay& gameplay) {
    auto& button = addWidget<engine::Button>(world, panel, name, kCentre, at, {200, 56}, text);
    button.onClick.template add<Hook>(&gameplay);
    return button;
}

// A caption with its value to the right, at the top left.
engine::TextLabel& addCount(engine::World& world, engine::SceneObject& hud, const char* name, const char* caption,
                            float y) {
    addLabel(world, hud, (std::string(name) + "Caption").c_str(), kTopLeft, {12, y}, {150, 30}, caption,
             engine::TextAlignment::MiddleLeft);
    auto& value = addLabel(world, hud, name, kTopLeft, {162, y}, {60, 30}, "0", engine::TextAlignment::MiddleLeft);
    value.fontSize = 24;
    return value;
}

void buildScreen(engine::World& world, game::SoccerGameplay& gameplay, const LevelTable& table) {
    using game::SoccerGameplay;
    for (const Level& level : table.levels) {
        gameplay.NoOfGoalInLevel.push_back(level.goals);
        gameplay.NoOfkickInLevel.push_back(level.kicks);
    }

    auto& hud = world.createObject("CampaignHud");
    hud.setTag("Panel");
    gameplay.goalText = &addCount(world, hud, "GoalTargetLabel", "Goals to score", -12);
    gameplay.kickText = &addCount(world, hud, "KickLimitLabel", "Kicks allowed", -44);
    gameplay.kickDoneText = &addCount(world, hud, "KicksDoneLabel", "Kicks taken", -76);
    auto& goals = addCount(world, hud, "GoalsLabel", "Goals scored", -108);
    addLabel(world, hud, "CoinsCaption", kTopRight, {-76, -12}, {100, 30}, "Coins", engine::TextAlignment::MiddleRight);
    auto& coins =
        addLabel(world, hud, "CoinsLabel", kTopRight, {-12, -12}, {60, 30}, "", engine::TextAlignment::MiddleRight);
    auto& pause = addWidget<engine::Button>(world, hud, "PauseButton", kTopRight, {-12, -50}, {110, 44}, "Pause");
    pause.onClick.add<&SoccerGameplay::pause_btn_click>(&gameplay);
    gameplay.pauseButton = &pause.sceneObject();
    hud.addComponent<game::CoinsUpdate>().coinstext = &coins;

    auto& pausePanel = addPanel(world, "PausePanel", "Paused", {420, 360});
    addHookButton<&SoccerGameplay::resume_btn_click>(world, pausePanel, "ResumeButton", {0, 30}, "Resume", gameplay);
    addHookButton<&SoccerGameplay::restrat_btn_click>(world, pausePanel, "PauseRestartButton", {0, -40}, "Restart",
                                                      gameplay);
    addHookButton<&SoccerGameplay::home_btn_click>(world, pausePanel, "PauseHomeButton", {0, -110}, "Home", gameplay);

    auto& winPanel = addPanel(world, "WinPanel", "Level complete!", {420, 500});
    // What the win brought ("+50 coins, now"), the rewarded ad's 500 included once watched.
    gameplay.winCoinsText = &addLabel(world, winPanel, "WinCoinsCaption", kCentre, {-60, 80}, {200, 36}, "",
                                      engine::TextAlignment::MiddleRight);
    auto& winCoins = addLabel(world, winPanel, "WinCoinsLabel", kCentre, {100, 80}, {100, 36}, "",
                              engine::TextAlignment::MiddleLeft);
    winCoins.fontSize = 28;
    winPanel.addComponent<game::CoinsUpdate>().coinstext = &winCoins;
    addHookButton<&SoccerGameplay::Next_btn_click>(world, winPanel, "NextButton", {0, 10}, "Next level", gameplay);
    addHookButton<&SoccerGameplay::restrat_btn_click>(world, winPanel, "WinRestartButton", {0, -60}, "Play again",
                                                      gameplay);
    addHookButton<&SoccerGameplay::home_btn_click>(world, winPanel, "WinHomeButton", {0, -130}, "Home", gameplay);
    addRewardOffer(world, winPanel, {0, -200});

    auto& failPanel = addPanel(world, "FailPanel", "Level failed", {420, 360});
    addHookButton<&SoccerGameplay::restrat_btn_click>(world, failPanel, "FailRestartButton", {0, 30}, "Try again",
                                                      gameplay);
    addHookButton<&SoccerGameplay::home_btn_click>(world, failPanel, "FailHomeButton", {0, -40}, "Home", gameplay);

    auto& loadingPanel = addLoadingPanel(world, "LoadingPanel", SceneOrder::kMainMenu).sceneObject();
    auto& loadingGamePlay = addLoadingPanel(world, "LoadingGamePlayPanel", SceneOrder::kCampaign).sceneObject();

    gameplay.pausepanel = &pausePanel;
    gameplay.winpanel = &winPanel;
    gameplay.failpanel = &failPanel;
    gameplay.loadingpanel = &loadingPanel;
    gameplay.loadingGamePlay = &loadingGamePlay;

    // The goal volume fills the net from just behind the line (a ball touching it is wholly over
    // the line) to a few centimetres short of the side, roof and back nets, closer than the ball's
    // radius: a ball in the net cannot leave it to enter again, and one outside cannot touch it.
    constexpr float kInside = 0.03f;
    const float netHalf = GoalGeometry::kHalfWidth + GoalGeometry::kPostRadius + 0.1f - 0.025f - kInside;
    const float netTop = GoalGeometry::kBarHeight + 2 * GoalGeometry::kPostRadius - 0.025f - kInside;
    const float front = 0.22f;
    const float back = GoalGeometry::kNetDepth - 0.025f - kInside;
    auto& goalVolume = addTriggerVolume(world, "GoalVolume", {0.0f, netTop / 2, (front + back) / 2},
                                        {2 * netHalf, netTop, back - front});
    goalVolume.sceneObject().addComponent<game::GoalCounter>().goalText = &goals;
}

void describe(Descriptions& d, game::SoccerGameplay& gameplay, game::GoalCounter& goals, game::KickCounter& kicks) {
    using game::SoccerGameplay;
    d.add(Describe<SoccerGameplay>(gameplay, "SoccerGameplay", [] { return SoccerGameplay::instance.get(); })
              .operation("pause_btn_click", [](SoccerGameplay& g) { g.pause_btn_click(); })
              .operation("resume_btn_click", [](SoccerGameplay& g) { g.resume_btn_click(); })
              .operation("home_btn_click", [](SoccerGameplay& g) { g.home_btn_click(); })
              .operation("restrat_btn_click", [](SoccerGameplay& g) { g.restrat_btn_click(); })
              .operation("Next_btn_click", [](SoccerGameplay& g) { g.Next_btn_click(); })
              .operation("Gamewin", [](SoccerGameplay& g) { g.Gamewin(); })
              .operation("Gamefail", [](SoccerGameplay& g) { g.Gamefail(); }));
    d.add(Describe<game::GoalCounter>(goals, "GoalCounter").operation("CompleteGame", [](game::GoalCounter& c) {
        c.CompleteGame();
    }));
    d.add(Describe<game::KickCounter>(kicks, "KickCounter").operation("FailGame", [](game::KickCounter& c) {
        c.FailGame();
    }));
}

} // namespace

// The level campaign: the player kicks against the AI keeper to score the level's goals within
// its kicks. The level ("level" in the store) picks an entry of "config/levels": its ball spots,
// wall and keeper level; the goal and kick trigger volumes count, the labels show the counts and
// the coins, and the pause, win, fail and loading panels carry the buttons. The shared play-scene
// data "config/swipe" applies first.
void buildCampaignScene(engine::World& world) {
    // A replay starts a turn of its own and would carry the ball through the counting volumes again.
    const PlayScene scene = buildPlayScene(world, {.name = SceneOrder::kCampaignName, .replay = false});
    addAdOrchestrator(world, AdsConfig::read(world));
    applySceneConfig(world, "config/swipe");
    for (const char* name : kHiddenPanels)
        if (engine::SceneObject* panel = world.find(name)) panel->setActive(false);

    const LevelTable table = LevelTable::load(world, scene.keeper.levels->_table.lastComputerLevel());

    auto& gameplay = world.createObject("SoccerGameplay").addComponent<game::SoccerGameplay>();
    buildScreen(world, gameplay, table);
    // The labels at the top left keep the counts; the banner tells each kick, and a winning
    // goal's stays up until its panel.
    auto& feedback = buildResultFeedback(world, {});
    gameplay.winHeld.add<&game::ResultFeedback::keepBanner>(&feedback);

    // The kick volume is the whole field of play ahead of its front face, which the level stands
    // just ahead of the nearest spot: a kicked ball enters it once, and stays in it (or comes back
    // out behind the face, as a ball the wall sends back does) until the next turn places it behind.
    auto& kickVolume = addTriggerVolume(world, "KickVolume", {0.0f, 0.0f, 0.0f}, {300.0f, 80.0f, 200.0f});
    kickVolume.setCenter({0.0f, 30.0f, 100.0f});
    auto& kicks = kickVolume.sceneObject().addComponent<game::KickCounter>();
    // After the ball: the kick's set-up gives it its own spot range, which the level replaces.
    auto& setup = world.createObject("LevelSetup").addComponent<game::LevelSetup>();
    setup.levels = table.levels;
    setup.kickVolume = &kickVolume.sceneObject();
    describe(world.service<Descriptions>(), gameplay, *world.findComponent<game::GoalCounter>(), kicks);
    // The first levels teach the aim with the guide on.
    const int level = game::SoccerGameplay::tableIndex(
        world.service<engine::StoreService>().store().getInt(game::SoccerGameplay::kLevelKey),
        static_cast<int>(table.levels.size()));
    scene.aimGuide->_onByDefault = level >= 0 && level < kGuidedLevels;
}

} // namespace scenes
