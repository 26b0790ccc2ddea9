#include "engine/core/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/FillImage.hpp"
#include "engine/ui/TextLabel.hpp"
#include "game/daily/DailyCalendar.hpp"
#include "game/daily/DailyChallenge.hpp"
#include "game/daily/DailyDraw.hpp"
#include "game/keeper/GoalKeeperLevel.hpp"
#include "game/screens/Loader.hpp"
#include "scenes/data/Describe.hpp"
#include "scenes/data/Descriptions.hpp"
#include "scenes/data/LevelTable.hpp"
#include "scenes/data/SceneConfig.hpp"
#include "scenes/data/SceneOrder.hpp"
#include "scenes/data/ShippedConfig.hpp"
#include "scenes/menus/ScreenWidgets.hpp"
#include "scenes/parts/PanelWidgets.hpp"
#include "scenes/parts/PlaySceneBuilder.hpp"
#include "scenes/parts/ResultFeedbackBuilder.hpp"

#include <string>
#include <variant>

namespace scenes {

namespace {

constexpr glm::vec2 kCentre{0.5f, 0.5f};
// The tuning and turn panels would let a kick be moved or the keeper changed in play.
constexpr const char* kHiddenPanels[] = {"ShootDebugPanel", "GKDebugPanel", "GKControlPanel", "ShootAIDebugPanel",
                                         "TurnPanel",       "SceneBar",     "TuneBar"};

// The campaign's levels as this build ships them, so that a date draws the same kicks on every
// copy of the game whatever its own levels file says; the played table if a keeper table too
// short for them refuses the shipped one.
std::vector<game::LevelSetting> dailyLevels(engine::World& world, int highestKeeper) {
    if (const nlohmann::json* shipped = ShippedConfig::find("config/levels")) {
        auto read = LevelTable::fromJson(*shipped, "config/levels", highestKeeper);
        if (auto* table = std::get_if<LevelTable>(&read)) return table->levels;
    }
    return LevelTable::load(world, highestKeeper).levels;
}

void buildScreen(engine::World& world, game::DailyChallenge& daily) {
    auto& hud = world.createObject("DailyHud");
    hud.setTag("Panel");
    const auto left = engine::TextAlignment::MiddleLeft;
    daily.dateText = &addLabel(world, hud, "DailyDateLabel", kTopLeft, {12, -12}, {320, 30}, "", left);
    daily.kickText = &addLabel(world, hud, "DailyKickLabel", kTopLeft, {12, -44}, {320, 30}, "", left);
    daily.goalsText = &addLabel(world, hud, "DailyGoalsLabel", kTopLeft, {12, -76}, {320, 30}, "", left);
    daily.spotText = &addLabel(world, hud, "DailySpotLabel", kTopLeft, {12, -108}, {420, 30}, "", left);
    daily.kickText->fontSize = 24;

    auto& panel = world.createObject("DailyResultPanel");
    panel.setTag("Panel");
    constexpr glm::vec2 size{420, 400};
    auto& backdrop = addWidget<engine::FillImage>(world, panel, "DailyResultBackdrop", kCentre, {0, 0}, size);
    backdrop.color = {0.05f, 0.12f, 0.08f, 0.88f};
    backdrop.roundEnds = false;
    const auto middle = engine::TextAlignment::MiddleCenter;
    addLabel(world, panel, "DailyResultTitle", kCentre, {0, 150}, {400, 48}, "Daily challenge", middle).fontSize = 36;
    daily.scoreText = &addLabel(world, panel, "DailyScoreLabel", kCentre, {0, 90}, {400, 48}, "", middle);
    daily.scoreText->fontSize = 40;
    daily.bestText = &addLabel(world, panel, "DailyBestLabel", kCentre, {0, 40}, {400, 36}, "", middle);
    const engine::Handle<game::DailyChallenge> d(daily);
    addWidget<engine::Button>(world, panel, "DailyAgainButton", kCentre, {0, -40}, {220, 56}, "Play again")
        .onClick.subscribe([d] {
            if (d) d->playAgain();
        });
    addWidget<engine::Button>(world, panel, "DailyMenuButton", kCentre, {0, -110}, {220, 56}, "Menu")
        .onClick.subscribe([d] {
            if (d) d->menu();
        });
    panel.setActive(false);
    daily.resultPanel = &panel;
    daily.againLoading = &addLoadingPanel(world, "DailyAgainLoadingPanel", SceneOrder::kDaily).sceneObject();
    daily.menuLoading = &addLoadingPanel(world, "DailyMenuLoadingPanel", SceneOrder::kMainMenu).sceneObject();
}

} // namespace

// The daily challenge: five kicks against the AI keeper, each kick's spot, wall and keeper drawn
// from the date (the scenario's, or today's in UTC); a goal scores one, and the date's best is
// kept as "daily-best-YYYY-MM-DD". No new turn comes by itself: the challenge places each kick.
void buildDailyScene(engine::World& world) {
    const PlayScene scene =
        buildPlayScene(world, {.name = SceneOrder::kDailyName, .turnCycle = false, .replay = false});
    applySceneConfig(world, "config/swipe");
    for (const char* name : kHiddenPanels)
        if (engine::SceneObject* panel = world.find(name)) panel->setActive(false);

    auto& daily = world.createObject("DailyChallenge").addComponent<game::DailyChallenge>();
    daily.date = world.service<game::DailyCalendar>().date();
    daily.kicks =
        game::DailyDraw::draw(*daily.date, dailyLevels(world, scene.keeper.levels->_table.lastComputerLevel()));
    buildScreen(world, daily);
    buildResultFeedback(world, {});

    using game::DailyChallenge;
    world.service<Descriptions>().add(Describe<DailyChallenge>(daily, "DailyChallenge", [] {
                                          return DailyChallenge::share.get();
                                      }).operation("playAgain", [](DailyChallenge& d) {
                                            d.playAgain();
                                        }).operation("menu", [](DailyChallenge& d) { d.menu(); }));
}

} // namespace scenes
