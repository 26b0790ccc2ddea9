#include "app/desktop/LiveGame.hpp"

#include "app/desktop/InputMapper.hpp"
#include "engine/core/Pacing.hpp"
#include "engine/store/DataFolder.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "engine/ui/UiSystem.hpp"
#include "scenes/data/PacingConfig.hpp"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <limits>

namespace app {

namespace {

headless::Scenario freePlay(const std::string& scene, glm::ivec2 screen) {
    headless::Scenario scenario;
    scenario.scene = scene;
    scenario.screen = screen;
    scenario.frames = std::numeric_limits<int>::max();
    // A new game each launch; the seed goes into every code with the other settings.
    scenario.seed = static_cast<unsigned>(SDL_GetPerformanceCounter());
    // The window's pacing setting, said in the scenario so that a code carries it.
    engine::World settings;
    scenes::readPacingConfig(settings);
    scenario.classic = settings.service<engine::Pacing>().classic;
    return scenario;
}

} // namespace

LiveGame::LiveGame(std::string scene, std::filesystem::path dataDir, bool panelsOpen)
    : scene_(std::move(scene)), dataDir_(std::move(dataDir)), panelsOpen_(panelsOpen),
      session_(std::make_unique<headless::ScenarioSession>(headless::Scenario{})) {}

std::optional<std::string> LiveGame::start(glm::ivec2 screen) {
    session_ = std::make_unique<headless::ScenarioSession>(freePlay(scene_, screen));
    // A player's links open in the browser (a session would only log them).
    session_->world().application().setUrlOpener(engine::openUrlInDesktopBrowser);
    // Nothing reads the trace: no line of it is kept.
    session_->trace().setKeepLines(false);
    // A store that cannot be opened is logged and play goes on with one in memory.
    if (auto file = engine::DataFolder::prepareStoreFile(dataDir_))
        if (engine::KeyValueStore::open(*file)) session_->useDataFolder(file->parent_path());
    session_->world().service<engine::UiSystem>().panelsOpen = panelsOpen_;
    return session_->prepare();
}

void LiveGame::listen(InputMapper& input) {
    input.setSink([this](const headless::Command& command) { session_->act(command); });
}

bool LiveGame::step(float realSeconds) {
    engine::FrameDrawer* drawer = world().drawer();
    const double fixed = session_->scenario().frame;
    int steps = 1;
    if (world().application().paused()) {
        // A paused world only draws: one frame, and the time away is not made up afterwards.
        unplayed_ = 0.0;
    } else {
        unplayed_ = std::min(unplayed_ + std::max(0.0, static_cast<double>(realSeconds)), kMostStepsPerFrame * fixed);
        // A thousandth of a step of tolerance, so that a 60 Hz display's frames make one step each.
        steps = static_cast<int>(std::floor(unplayed_ / fixed + 1e-3));
        // The scene starts in its first frame, before the window hands over any event.
        if (session_->frame() == 0) steps = std::max(steps, 1);
        unplayed_ = std::max(0.0, unplayed_ - steps * fixed);
    }
    if (steps == 0) {
        // A display faster than the step: the same frame again.
        if (drawer) drawer->draw();
        return !session_->world().application().quitRequested();
    }
    bool running = true;
    for (int i = 0; i < steps && running; ++i) {
        // Only the last step of a drawn frame draws.
        world().setDrawer(i + 1 == steps ? drawer : nullptr);
        running = session_->step();
    }
    world().setDrawer(drawer);
    return running && !session_->world().application().quitRequested();
}

} // namespace app
