#include "app/desktop/DesktopGame.hpp"

#include "app/desktop/AudioOutput.hpp"
#include "app/desktop/ExitCode.hpp"
#include "app/desktop/FrameLimiter.hpp"
#include "app/desktop/FrameTimeStats.hpp"
#include "app/desktop/ImGuiLayer.hpp"
#include "app/desktop/InputMapper.hpp"
#include "app/desktop/LiveGame.hpp"
#include "app/desktop/SceneChoice.hpp"
#include "app/desktop/SceneRenderer.hpp"
#include "app/desktop/Screenshot.hpp"
#include "app/desktop/ScriptedGame.hpp"
#include "app/desktop/UiDrawer.hpp"
#include "app/desktop/Window.hpp"
#include "app/desktop/WindowEvents.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/Sharing.hpp"
#include "engine/core/World.hpp"
#include "headless/scenario/ShareCode.hpp"
#include "scenes/data/MessageText.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <limits>
#include <sstream>

namespace app {

namespace {

// Shader compilation and first uploads happen in these; the benchmark leaves them out.
constexpr int kBenchWarmUpFrames = 10;
constexpr int kMultisamples = 4;
constexpr int kPausedRedrawMs = 500;
constexpr const char* kSoftwareRasterThreads = "2";
// The automatic render scale under a software renderer. At 0.75 the smaller scene barely pays
// for stretching it back to the window's size; 0.6 takes about a fifth off the frame (README,
// render figures).
constexpr float kSoftwareRenderScale = 0.6f;
// Three seconds at the usual step after a watched turn's verdict.
constexpr int kWatchFramesAfterTurn = 180;

// The 3D scene, then the UI over it: what the world asks for at the drawing step of its frame,
// so that both show the frame's own state.
class WindowDrawer final : public engine::FrameDrawer {
public:
    WindowDrawer(GameDriver& game, const Window& window, SceneRenderer& scene, ImGuiLayer& ui, UiDrawer& widgets)
        : game_(game), window_(window), scene_(scene), ui_(ui), widgets_(widgets) {}

    void draw() override {
        // The driver's world of the moment: a watched code's turn plays on a world of its own.
        engine::World& world = game_.world();
        if (sceneShown_) {
            scene_.render(world, window_.drawableSize());
        } else {
            SceneRenderer::clear(window_.drawableSize());
        }
        widgets_.draw(world);
        ui_.render();
        ++drawn_;
    }
    int drawn() const { return drawn_; }
    // Off: the frame is only cleared under the UI (the benchmark's floor).
    void showScene(bool shown) { sceneShown_ = shown; }

private:
    GameDriver& game_;
    const Window& window_;
    SceneRenderer& scene_;
    ImGuiLayer& ui_;
    UiDrawer& widgets_;
    int drawn_ = 0;
    bool sceneShown_ = true;
};

struct Driver {
    std::unique_ptr<GameDriver> game;
    glm::ivec2 windowSize;
};

// Free play, a scenario from a file, or (for screenshots and benchmarks) the scene as a
// scenario with an empty script, so that every run draws the same frames.
std::variant<Driver, int> makeDriver(const DesktopOptions& options) {
    if (!options.watch.empty()) {
        auto decoded = headless::ShareCode::decode(options.watch);
        if (auto* refused = std::get_if<std::string>(&decoded)) {
            std::cerr << "setpiece: " << scenes::MessageText::oneLine(*refused) << '\n';
            return kExitRefused;
        }
        headless::Scenario scenario = std::get<headless::ShareCode::Turn>(std::move(decoded)).scenario;
        // The turn plays exactly to its verdict; the scene then goes on a while with no input, so
        // the verdict is seen before the window closes.
        scenario.recordedEnd.reset();
        scenario.frames += kWatchFramesAfterTurn;
        const glm::ivec2 screen = scenario.screen;
        const bool panelsOpen = scenario.tune.value_or(true);
        return Driver{std::make_unique<ScriptedGame>(std::move(scenario), panelsOpen), screen};
    }
    if (!options.script.empty()) {
        auto loaded = ScriptedGame::fromFile(options.script, options.dataDir);
        if (auto* error = std::get_if<headless::ScenarioError>(&loaded)) {
            std::cerr << "setpiece: " << scenes::MessageText::oneLine(error->message) << '\n';
            return error->unreadable ? kExitFailed : kExitRefused;
        }
        auto game = std::get<std::unique_ptr<ScriptedGame>>(std::move(loaded));
        const glm::ivec2 screen = game->scenarioScreen();
        return Driver{std::move(game), screen};
    }
    std::string error;
    const auto scene = SceneChoice::resolve(options.scene, error);
    if (!scene) {
        std::cerr << "setpiece: " << scenes::MessageText::oneLine(error) << '\n';
        return kExitRefused;
    }
    if (options.screenshot.empty() && options.benchFrames == 0)
        return Driver{std::make_unique<LiveGame>(*scene, options.dataDir, options.tune), options.windowSize};
    headless::Scenario scenario;
    scenario.scene = *scene;
    scenario.screen = options.windowSize;
    scenario.frames = std::numeric_limits<int>::max();
    return Driver{std::make_unique<ScriptedGame>(std::move(scenario), options.tune, options.dataDir),
                  options.windowSize};
}

// The game may turn its screen itself (a scenario's "screen" entry); the window takes the new
// shape. Asked once per change, so a window manager that refuses is not asked every frame.
class ScreenFollower {
public:
    explicit ScreenFollower(const engine::Screen& screen) : asked_(screen.width(), screen.height()) {}
    void follow(const engine::Screen& screen, Window& window) {
        const glm::ivec2 wanted(screen.width(), screen.height());
        if (wanted == asked_) return;
        asked_ = wanted;
        if (wanted == window.drawableSize()) return;
        const glm::vec2 pointsPerPixel = glm::vec2(window.pointSize()) / glm::vec2(window.drawableSize());
        window.resize(glm::ivec2(glm::vec2(wanted) * pointsPerPixel));
    }

private:
    glm::ivec2 asked_;
};

int reportWindowError(const WindowError& error, const DesktopOptions& options) {
    std::cerr << "setpiece: " << error.message << '\n';
    switch (error.problem) {
    case WindowProblem::NoDisplay:
        std::cerr << "setpiece: the game needs a display; without one, run it headless:\n" << options.headlessCommands;
        return kExitNoDisplay;
    case WindowProblem::OpenGlTooOld:
        return kExitOpenGlTooOld;
    case WindowProblem::Failed:
        break;
    }
    return kExitFailed;
}

int samplesFor(MultisampleMode mode, const Window& window) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    const int available = std::min(kMultisamples, static_cast<int>(most));
    switch (mode) {
    case MultisampleMode::On:
        return available;
    case MultisampleMode::Off:
        return 0;
    case MultisampleMode::Auto:
        break;
    }
    // Under a software renderer four samples cost about three times the frame.
    return window.isSoftwareRenderer() ? 0 : available;
}

float renderScaleFor(float asked, const Window& window) {
    if (asked != DesktopOptions::kAutoScale) return asked;
    return window.isSoftwareRenderer() ? kSoftwareRenderScale : 1.0f;
}

// CPU time of the whole process, every thread (the software rasteriser's among them).
double processCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

std::string benchHeader(const Window& window, const SceneRenderer& scene) {
    const int samples = scene.samples();
    std::ostringstream line;
    const glm::ivec2 size = window.drawableSize();
    line << "setpiece bench: " << size.x << "x" << size.y << ", " << window.rendererName() << ", "
         << (samples ? std::to_string(samples) + "x multisampling" : "no multisampling") << ", 3D view at "
         << scene.renderScale() << " of it, after " << kBenchWarmUpFrames << " warm-up frames: ";
    return line.str();
}

} // namespace

int runDesktopCommand(const DesktopOptions& options) {
    auto made = makeDriver(options);
    if (auto* code = std::get_if<int>(&made)) return *code;
    Driver& driver = std::get<Driver>(made);
    GameDriver& game = *driver.game;

    // Mesa's software rasteriser starts a thread per core; a frame of this size gains little past
    // two, and each extra thread costs CPU time at every frame of an idle window. Whoever set
    // the number keeps it; other drivers do not read it.
    setenv("LP_NUM_THREADS", kSoftwareRasterThreads, 0);
    const Uint64 windowStart = SDL_GetPerformanceCounter();
    Uint64 firstFrameShown = 0;
    auto opened = Window::open(driver.windowSize, "Setpiece");
    if (auto* error = std::get_if<WindowError>(&opened)) return reportWindowError(*error, options);
    Window& window = *std::get<std::unique_ptr<Window>>(opened);

    const int samples = samplesFor(options.multisample, window);
    auto scene = SceneRenderer::create(samples, renderScaleFor(options.renderScale, window), options.stillLayer);
    if (!scene) {
        std::cerr << "setpiece: the renderer's shaders do not build on " << window.rendererName() << '\n';
        return kExitFailed;
    }
    ImGuiLayer ui(window.handle(), window.context());
    UiDrawer widgets;
    AudioOutput audio(std::cerr);

    // Play keeps to the display's rate: vsync where the driver gives it, and the limiter for the
    // drivers (software ones among them) that accept vsync and do not wait.
    const bool measuring = !options.screenshot.empty() || options.benchFrames > 0;
    const bool displayRate = options.fps == DesktopOptions::kDisplayRate;
    window.setVsync(displayRate && !measuring);
    FrameLimiter limiter(!displayRate ? options.fps : measuring ? 0 : window.displayRate());
    if (auto error = game.start(window.drawableSize())) {
        std::cerr << "setpiece: " << scenes::MessageText::oneLine(*error) << '\n';
        return kExitRefused;
    }
    engine::World& world = game.world();
    // "Share" puts its code on the desktop's clipboard too.
    world.service<engine::Sharing>().copy = [](const std::string& code) { SDL_SetClipboardText(code.c_str()); };
    InputMapper input(game.pausesOnFocusLoss());
    game.listen(input);
    input.setWindowSize(window.drawableSize(), window.pointSize());
    WindowDrawer drawer(game, window, *scene, ui, widgets);
    world.setDrawer(&drawer);
    ScreenFollower screenFollower(world.screen());

    // The benchmark draws its frames twice over: with the scene, then only clear, UI and present.
    const int lastFrame = !options.screenshot.empty() ? options.frames
                          : options.benchFrames > 0   ? 2 * options.benchFrames + kBenchWarmUpFrames
                                                      : std::numeric_limits<int>::max();
    FrameTimeStats stats;
    FrameTimeStats floorStats;
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 previous = SDL_GetPerformanceCounter();
    int exitCode = kExitOk;
    for (bool running = true; running;) {
        limiter.waitForNextFrame();
        const Uint64 start = SDL_GetPerformanceCounter();
        const double cpuStart = options.benchFrames > 0 ? processCpuSeconds() : 0.0;
        // The first frame starts the scene before any window event is taken: a pause that came in
        // while the window opened (the focus moved on meanwhile) would otherwise freeze a scene
        // that never started, its panels' labels still empty.
        if (drawer.drawn() > 0) pollWindowEvents(input, world, &ui);
        if (world.application().quitRequested()) break;

        ui.beginFrame();
        game.world().setDrawer(&drawer);
        const auto realStep = static_cast<float>(static_cast<double>(start - previous) / ticksPerSecond);
        previous = start;
        running = game.step(realStep) && drawer.drawn() < lastFrame;
        ui.discard();
        audio.pump(world.service<engine::AudioSystem>());
        screenFollower.follow(world.screen(), window);

        if (!running && !options.screenshot.empty()) {
            std::string error;
            if (drawer.drawn() == 0) {
                std::cerr << "setpiece: the scenario ended before drawing a frame; no screenshot\n";
                exitCode = kExitRefused;
            } else if (!Screenshot::save(options.screenshot, window.drawableSize(), error)) {
                std::cerr << "setpiece: " << error << '\n';
                exitCode = kExitFailed;
            } else {
                std::cout << "setpiece: saved " << options.screenshot.string() << " after " << drawer.drawn()
                          << " frames\n";
            }
            break;
        }
        window.swap();
        if (firstFrameShown == 0 && drawer.drawn() > 0) firstFrameShown = SDL_GetPerformanceCounter();
        if (options.benchFrames > 0 && drawer.drawn() > kBenchWarmUpFrames) {
            const double seconds = static_cast<double>(SDL_GetPerformanceCounter() - start) / ticksPerSecond;
            (stats.count() < static_cast<std::size_t>(options.benchFrames) ? stats : floorStats)
                .add(seconds, processCpuSeconds() - cpuStart);
            if (stats.count() == static_cast<std::size_t>(options.benchFrames)) drawer.showScene(false);
        }
        // Nobody sees a minimised window: spare the machine. A game the window paused shows a
        // frozen frame: it waits for the window's next event (a resume among them), redrawing
        // only a few times a second meanwhile.
        if (game.pausesOnFocusLoss() && input.paused())
            SDL_WaitEventTimeout(nullptr, kPausedRedrawMs);
        else if (window.isMinimized())
            SDL_Delay(50);
    }
    if (options.benchFrames > 0) {
        std::cout << benchHeader(window, *scene) << stats.summary() << '\n';
        std::cout << "setpiece bench: empty frames (clear, UI, present): " << floorStats.summary() << '\n';
        std::cout << "setpiece bench: first frame shown "
                  << std::lround(1e3 * static_cast<double>(firstFrameShown - windowStart) / ticksPerSecond)
                  << " ms after the window was asked for\n";
    }
    world.setDrawer(nullptr);
    game.world().setDrawer(nullptr);
    return exitCode;
}

} // namespace app
