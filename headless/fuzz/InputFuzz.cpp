#include "headless/fuzz/InputFuzz.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/UiSystem.hpp"
#include "game/ads/ADManager.hpp"
#include "game/campaign/SoccerGameplay.hpp"
#include "game/kick/Shoot.hpp"
#include "game/moments/GoalDetermineMoments.hpp"
#include "game/moments/ShootMoments.hpp"
#include "headless/balance/BodyPassWatch.hpp"
#include "headless/scenario/ScenarioSession.hpp"
#include "scenes/data/MessageText.hpp"
#include "scenes/data/SceneList.hpp"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <glm/gtc/quaternion.hpp>
#include <mutex>
#include <random>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace headless {

namespace {

// The scenario reader's limit for a pointer position.
constexpr float kFarthestPixel = 1e6f;

bool finite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
bool finite(glm::quat q) {
    return std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z);
}

std::string text(float v) {
    char out[32];
    std::snprintf(out, sizeof out, "%g", static_cast<double>(v));
    return out;
}

std::string text(glm::vec3 v) {
    char out[96];
    std::snprintf(out, sizeof out, "(%g, %g, %g)", static_cast<double>(v.x), static_cast<double>(v.y),
                  static_cast<double>(v.z));
    return out;
}

// What a crash prints: the run in progress, kept where a signal handler can reach it without
// allocating. Each thread notes its own run; a crash is reported on the thread that crashed.
struct CrashNote {
    static inline thread_local char run[200] = {};
    static inline thread_local volatile std::sig_atomic_t frame = 0;
    static inline std::atomic<bool> installed{false};

    static void write() {
        char line[300];
        // snprintf is not promised to be signal-safe, but the process is dying either way and
        // the line is what makes the crash replayable.
        const int n = std::snprintf(line, sizeof line, "\n%s frame %d crashed\n", run, static_cast<int>(frame));
        if (n > 0) [[maybe_unused]]
            auto written = ::write(2, line, static_cast<std::size_t>(std::min(n, 299)));
    }
    static void onSignal(int signal) {
        write();
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }
    static void install() {
        if (installed.exchange(true)) return;
#if defined(__SANITIZE_ADDRESS__)
        // The sanitizer owns the fatal signals and reports first; it calls this before it exits.
        __sanitizer_set_death_callback(&CrashNote::write);
#else
        for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
            std::signal(signal, &CrashNote::onSignal);
#endif
    }
    static void begin(const std::string& name) {
        std::snprintf(run, sizeof run, "%s", name.c_str());
        frame = 0;
    }
    static void end() {
        run[0] = '\0';
    }
};

// Standard error stays quiet while any run plays, on any thread: the first run to start silences
// it and the last to end gives it back, so that one run ending cannot open it under the others.
class QuietStandardError {
public:
    QuietStandardError() {
        const std::lock_guard lock(mutex_);
        if (playing_++ == 0) engine::Log::setStandardErrorEnabled(false);
    }
    ~QuietStandardError() {
        const std::lock_guard lock(mutex_);
        if (--playing_ == 0) engine::Log::setStandardErrorEnabled(true);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    static inline std::mutex mutex_;
    static inline int playing_ = 0;
};

class Driver {
public:
    Driver(const InputFuzz::Settings& settings, InputFuzz::Report& report)
        : settings_(settings), report_(report), random_(settings.seed) {}

    void run();

private:
    enum class Gesture { None, Swipe, Drag, WidgetPress };

    // Random draws.
    bool chance(double p) { return std::bernoulli_distribution(p)(random_); }
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    float between(float a, float b) { return std::uniform_real_distribution<float>(a, b)(random_); }

    engine::World& world() { return session_->world(); }
    // The scenes the driver plays in; any other (the menus) sends it back to where it started.
    bool isPlayScene(const engine::SceneManager::SceneInfo& scene) {
        return world().service<scenes::SceneList>().isPlayScene(scene.name);
    }
    glm::vec2 screen() { return {world().screen().width(), world().screen().height()}; }
    glm::vec2 clamped(glm::vec2 p) const {
        return glm::clamp(p, glm::vec2(-kFarthestPixel), glm::vec2(kFarthestPixel));
    }

    // Each input as a command of the frame about to be played.
    template <class C>
    void act(C command) {
        command.frame = session_->frame();
        session_->act(command);
    }
    void press(glm::vec2 at);
    void move(glm::vec2 at);
    void release();

    void chooseInput();
    void startGesture();
    void continueGesture();
    std::optional<glm::vec2> ballOnScreen();
    glm::vec2 anywhere();
    void resize();
    void widgetAction();
    void returnHomeWhenDue();

    void onSceneActivated(const engine::SceneManager::SceneInfo& scene);
    void onKick();
    void onVerdict();
    void onNewTurn();
    void check();
    void checkPlacements();
    void fail(const std::string& what);

    const InputFuzz::Settings& settings_;
    InputFuzz::Report& report_;
    std::mt19937 random_;
    std::unique_ptr<ScenarioSession> session_;
    std::optional<int> homeIndex_; // the scene the run starts in, once built
    std::string homeName_;
    int playing_ = 0;             // the frame being played
    std::optional<int> returnAt_; // the frame to go back to the starting scene

    Gesture gesture_ = Gesture::None;
    int gestureFrames_ = 0; // left in the gesture's current phase
    bool bendPhase_ = false;
    glm::vec2 at_{0.0f};
    glm::vec2 pace_{0.0f}; // pixels a frame
    bool held_ = false;

    engine::Handle<BodyPassWatch> watch_;
    int watchEntries_ = 0;
    int watchEntriesElsewhere_ = 0; // entries into anything but the keeper
    bool kickPending_ = false;
    double kickTime_ = 0.0;
    int kickFrame_ = 0;
    bool newTurnThisFrame_ = false;
    std::string scene_; // the scene playing now
};

void Driver::press(glm::vec2 at) {
    at_ = clamped(at);
    act(command::Pointer{0, command::Pointer::Phase::Down, at_});
    held_ = true;
    ++report_.presses;
}

void Driver::move(glm::vec2 at) {
    at_ = clamped(at);
    act(command::Pointer{0, command::Pointer::Phase::Move, at_});
}

void Driver::release() {
    act(command::Pointer{0, command::Pointer::Phase::Up, std::nullopt});
    held_ = false;
}

std::optional<glm::vec2> Driver::ballOnScreen() {
    game::Shoot* shoot = game::Shoot::share.get();
    if (!shoot || !shoot->ballObject() || !shoot->mainCamera()) return std::nullopt;
    const glm::vec3 p = shoot->mainCamera()->worldToScreenPoint(shoot->ballObject()->position());
    if (!finite(p) || p.z <= 0.0f) return std::nullopt;
    return glm::vec2(p);
}

glm::vec2 Driver::anywhere() {
    const glm::vec2 size = screen();
    switch (below(20)) {
    case 0: // anywhere a driver may put it
        return {between(-kFarthestPixel, kFarthestPixel), between(-kFarthestPixel, kFarthestPixel)};
    case 1:
    case 2: // just off the screen
        return {between(-60.0f, size.x + 60.0f), between(-60.0f, size.y + 60.0f)};
    default:
        return {between(0.0f, size.x), between(0.0f, size.y)};
    }
}

void Driver::resize() {
    static constexpr std::array<std::array<int, 2>, 16> kSizes{{{1, 1},
                                                                {1, 2},
                                                                {2, 1},
                                                                {9, 16},
                                                                {16, 9},
                                                                {320, 480},
                                                                {480, 320},
                                                                {540, 960},
                                                                {960, 540},
                                                                {640, 960},
                                                                {1080, 2400},
                                                                {2400, 1080},
                                                                {16384, 16384},
                                                                {16384, 1},
                                                                {1, 16384},
                                                                {4096, 3}}};
    int w, h;
    if (chance(0.5)) {
        const auto& size = kSizes[static_cast<std::size_t>(below(static_cast<int>(kSizes.size())))];
        w = size[0];
        h = size[1];
    } else { // spread evenly over the scale of sizes, 1 to 16384
        w = std::clamp(static_cast<int>(std::exp2(between(0.0f, 14.0f))), 1, 16384);
        h = std::clamp(static_cast<int>(std::exp2(between(0.0f, 14.0f))), 1, 16384);
    }
    act(command::Screen{0, {w, h}});
    ++report_.resizes;
}

void Driver::widgetAction() {
    // Shown widgets by their objects, as a script names them.
    struct Named {
        std::string name;
        engine::UiWidget* widget;
    };
    std::vector<Named> shown;
    for (const auto& object : world().objects()) {
        if (!object || object->isDestroyed() || !object->activeInHierarchy()) continue;
        for (engine::UiWidget* w : std::initializer_list<engine::UiWidget*>{object->getComponent<engine::Button>(),
                                                                            object->getComponent<engine::Toggle>(),
                                                                            object->getComponent<engine::Slider>()})
            if (w && w->isActiveAndEnabled()) shown.push_back({object->name(), w});
    }
    if (shown.empty()) return;
    const Named& pick = shown[static_cast<std::size_t>(below(static_cast<int>(shown.size())))];
    ++report_.widgetActions;
    if (auto* slider = dynamic_cast<engine::Slider*>(pick.widget)) {
        const float low = slider->minValue(), high = slider->maxValue(), span = std::max(high - low, 1.0f);
        static constexpr std::array<float, 5> kOdd{-3.4e38f, 3.4e38f, 0.0f, -1.0f, 1e-30f};
        float value;
        switch (below(4)) {
        case 0:
            value = kOdd[static_cast<std::size_t>(below(static_cast<int>(kOdd.size())))];
            break;
        case 1:
            value = between(low - span, high + span);
            break;
        default:
            value = between(low, high);
            break;
        }
        act(command::Slider{0, pick.name, value});
    } else if (dynamic_cast<engine::Toggle*>(pick.widget) && chance(0.5)) {
        act(command::Toggle{0, pick.name, chance(0.5)});
    } else {
        act(command::Click{0, pick.name});
    }
}

void Driver::startGesture() {
    const int kind = below(20);
    if (kind < 9) {
        // A swipe from the ball: up the screen, some way across, over a few frames, then perhaps
        // bending the ball in flight before letting go.
        const auto ball = ballOnScreen();
        const glm::vec2 size = screen();
        const glm::vec2 jitter{between(-0.04f, 0.04f) * size.x, between(-0.04f, 0.04f) * size.y};
        press(ball && chance(0.9) ? *ball + jitter : anywhere());
        gesture_ = Gesture::Swipe;
        ++report_.swipes;
        gestureFrames_ = 1 + below(10);
        const glm::vec2 reach{between(-0.6f, 0.6f) * size.x, between(-0.1f, 1.3f) * size.y};
        pace_ = reach / static_cast<float>(gestureFrames_);
        bendPhase_ = false;
        if (chance(0.05)) release(); // a tap on the ball
    } else if (kind < 13) {
        press(anywhere());
        gesture_ = Gesture::Drag;
        gestureFrames_ = below(40);
        pace_ = {between(-40.0f, 40.0f), between(-40.0f, 40.0f)};
    } else if (kind < 17) {
        // A press on a shown widget that takes it, wherever on its rectangle, dragged a little or off it.
        std::vector<engine::UiWidget*> pressable;
        for (engine::UiWidget* w : world().service<engine::UiSystem>().widgets())
            if (w->takesPress(w->screenRect().center())) pressable.push_back(w);
        if (pressable.empty()) return;
        const engine::ScreenRect rect =
            pressable[static_cast<std::size_t>(below(static_cast<int>(pressable.size())))]->screenRect();
        press(rect.min + rect.size * glm::vec2(between(0.0f, 1.0f), between(0.0f, 1.0f)));
        gesture_ = Gesture::WidgetPress;
        gestureFrames_ = below(20);
        pace_ = chance(0.3) ? glm::vec2(between(-60.0f, 60.0f), between(-60.0f, 60.0f)) : glm::vec2(0.0f);
        if (chance(0.3)) release();
    } else {
        widgetAction();
    }
}

void Driver::continueGesture() {
    if (!held_) {
        gesture_ = Gesture::None;
        return;
    }
    if (gestureFrames_-- > 0) {
        move(at_ + pace_);
        return;
    }
    if (gesture_ == Gesture::Swipe && !bendPhase_ && chance(0.5)) {
        // On with the finger while the ball flies: the kick bends it.
        bendPhase_ = true;
        gestureFrames_ = 5 + below(60);
        pace_ = {between(-30.0f, 30.0f), between(-15.0f, 15.0f)};
        return;
    }
    release();
    gesture_ = Gesture::None;
}

void Driver::chooseInput() {
    if (chance(1.0 / 600.0)) resize();
    const bool paused = world().application().paused();
    if (chance(paused ? 1.0 / 20.0 : 1.0 / 500.0)) {
        act(command::Pause{0, !paused});
        report_.pauses += paused ? 0 : 1;
    }
    if (chance(1.0 / 150.0)) {
        static constexpr std::array<int, 8> kTouches{0, 0, 1, 1, 2, 2, 3, 10};
        act(command::Touches{0, kTouches[static_cast<std::size_t>(below(static_cast<int>(kTouches.size())))]});
        ++report_.touchChanges;
    }
    if (gesture_ == Gesture::None) {
        if (chance(1.0 / 12.0)) startGesture();
    } else {
        continueGesture();
    }
    // Stray edges: a second press while held, a release of nothing.
    if (chance(1.0 / 400.0)) press(anywhere());
    if (chance(1.0 / 400.0)) release();
}

void Driver::returnHomeWhenDue() {
    if (!returnAt_ || session_->frame() < *returnAt_) return;
    returnAt_.reset();
    act(command::Scene{0, homeName_});
}

void Driver::onSceneActivated(const engine::SceneManager::SceneInfo& scene) {
    if (!scene_.empty()) ++report_.sceneLoads;
    scene_ = scene.name;
    kickPending_ = false; // a new scene is a new turn
    watch_ = nullptr;
    watchEntries_ = 0;
    watchEntriesElsewhere_ = 0;
    if (!homeIndex_) {
        homeIndex_ = scene.index;
        homeName_ = scene.name;
    }
    if (scene.index == *homeIndex_) {
        returnAt_.reset();
    } else {
        // Some frames of another play scene, fewer of a menu, then back.
        returnAt_ = playing_ + (isPlayScene(scene) ? 60 + below(600) : 1 + below(30));
    }
    if (!isPlayScene(scene)) return;
    if (game::Shoot* shoot = game::Shoot::share.get()) {
        auto& watch = world().createObject("InputFuzzBodyWatch").addComponent<BodyPassWatch>();
        watch._ball = shoot->ballObject();
        watch_ = &watch;
    }
    if (settings_.tamper) settings_.tamper(world());
}

void Driver::onKick() {
    ++report_.kicks;
    if (const glm::vec3 ball = game::Shoot::share->ballObject()->position(); ball.z >= 0.0f)
        fail("a kick launched from on or behind the goal line, the ball at " + text(ball));
    // The computer's shot takes the ball wherever it lies in front of the goal, a kick in flight
    // too, whose judging it replaces: that kick ends there, as at a new turn.
    if (kickPending_) ++report_.replacedKicks;
    kickPending_ = true;
    kickTime_ = world().time().time();
    kickFrame_ = playing_;
}

void Driver::onVerdict() {
    ++report_.verdicts;
    if (!kickPending_) fail("a verdict with no kick waiting for one (judged twice, or never kicked)");
    kickPending_ = false;
}

void Driver::onNewTurn() {
    ++report_.newTurns;
    kickPending_ = false;
    newTurnThisFrame_ = true;
    // A turn's spot is the one "Same spot" and a replay go back to.
    if (const game::Shoot& shoot = *game::Shoot::share; shoot.BallPositionZ() >= 0.0f)
        fail("a new turn put the ball on or behind the goal line, at (" + text(shoot.BallPositionX()) + ", " +
             text(shoot.BallPositionZ()) + ")");
    if (BodyPassWatch* watch = watch_.get()) watch->restart(); // the ball was put there, it did not fly
}

void Driver::checkPlacements() {
    for (const auto& object : world().objects()) {
        if (!object || object->isDestroyed()) continue;
        if (!finite(object->position()) || !finite(object->rotation()) || !finite(object->localScale()))
            return fail("object " + scenes::MessageText::quoted(object->name()) + " is placed at " +
                        text(object->position()) + ", scale " + text(object->localScale()));
        if (const auto* body = object->getComponent<engine::RigidBody>();
            body && (!finite(body->velocity()) || !finite(body->angularVelocity())))
            return fail("the rigid body of " + scenes::MessageText::quoted(object->name()) + " moves at " +
                        text(body->velocity()) + ", spins at " + text(body->angularVelocity()));
    }
}

void Driver::check() {
    checkPlacements();
    if (kickPending_ && world().time().time() - kickTime_ > InputFuzz::kVerdictWithin)
        fail("the kick of frame " + std::to_string(kickFrame_) + " has had no verdict for " +
             std::to_string(static_cast<int>(InputFuzz::kVerdictWithin)) + " s of game time");
    if (newTurnThisFrame_) {
        newTurnThisFrame_ = false;
        const float scale = world().time().timeScale();
        if (scale != 1.0f) {
            const game::SoccerGameplay* level = game::SoccerGameplay::instance.get();
            std::string holder;
            if (level && level->levelOver())
                for (const auto* panel : {&level->winpanel, &level->failpanel})
                    if (*panel && (*panel)->activeInHierarchy()) holder = "the campaign's " + (*panel)->name();
            if (const game::ADManager* ads = game::ADManager::instance.get();
                holder.empty() && ads && ads->holdingTime())
                holder =
                    ads->Ads_Break && ads->Ads_Break->activeInHierarchy() ? "the ad break panel" : "a full-screen ad";
            if (holder.empty()) {
                fail("the clock runs at " + text(scale) + " after a new turn");
            } else {
                ++report_.clockHolds[holder];
            }
        }
    }
    if (BodyPassWatch* watch = watch_.get(); watch && watch->totalEntries() > watchEntries_) {
        watchEntries_ = watch->totalEntries();
        const int keeper = watch->entries(BodyPassWatch::Keeper);
        if (watchEntries_ - keeper > watchEntriesElsewhere_) {
            fail(watch->lastFault());
        } else {
            ++report_.keeperOverlaps;
            if (report_.keeperOverlapAt.empty())
                report_.keeperOverlapAt =
                    InputFuzz::runName(settings_.scene, settings_.seed, playing_) + ": " + watch->lastFault();
        }
        watchEntriesElsewhere_ = watchEntries_ - keeper;
    }
    if (BodyPassWatch* watch = watch_.get()) {
        const float share = watch->deepestShare(BodyPassWatch::Keeper);
        report_.deepestKeeperOverlap = std::max(report_.deepestKeeperOverlap, share);
        if (share >= InputFuzz::kKeeperOverrun)
            fail("the ball's centre went " + std::to_string(static_cast<int>(share * 100.0f)) +
                 " % of the way to the middle of a keeper bone; it came in where " + watch->lastFault());
    }
}

void Driver::fail(const std::string& what) {
    if (report_.failure) return;
    report_.failure = InputFuzz::runName(settings_.scene, settings_.seed, playing_) + " in " +
                      scenes::MessageText::quoted(scene_) + ": " + what;
}

void Driver::run() {
    Scenario scenario;
    scenario.scene = settings_.scene;
    scenario.seed = settings_.seed;
    scenario.frames = settings_.frames;
    // Mostly the window's pace; some runs slower or faster, a few past the longest step the clock
    // takes (0.2 s), where every frame runs the most physics steps.
    static constexpr std::array<double, 10> kSteps{1.0 / 60, 1.0 / 60, 1.0 / 60,  1.0 / 60, 1.0 / 60,
                                                   1.0 / 60, 1.0 / 30, 1.0 / 120, 0.1,      0.25};
    scenario.frame = kSteps[static_cast<std::size_t>(below(static_cast<int>(kSteps.size())))];
    scenario.screen = chance(0.7) ? glm::ivec2(640, 960) : glm::ivec2(960, 640);

    session_ = std::make_unique<ScenarioSession>(std::move(scenario), settings_.trace);
    // A traced run can be played again from its trace alone (setpiece run --replay).
    session_->recordCommands(settings_.trace != nullptr);
    auto& scenes = world().service<engine::SceneManager>();
    const auto activated = scenes.sceneActivated.subscribe([this](const auto& info) { onSceneActivated(info); });
    const auto kicks = game::moments::Shoot::EventShoot.subscribe([this] { onKick(); });
    const auto verdicts =
        game::moments::GoalDetermine::EventFinishShoot.subscribe([this](bool, game::Area) { onVerdict(); });
    const auto turns = game::moments::Shoot::EventDidPrepareNewTurn.subscribe([this] { onNewTurn(); });

    // The trace keeps the log; a run of thousands of resizes would flood the terminal.
    const QuietStandardError quiet;
    const int errors = engine::Log::addSink([this](engine::LogLevel level, std::string_view line) {
        constexpr std::size_t kTextsKept = 20;
        auto& kept = report_.loggedErrors;
        if (level != engine::LogLevel::Error) return;
        if (auto found = kept.find(std::string(line)); found != kept.end()) {
            ++found->second;
        } else if (kept.size() < kTextsKept) {
            kept.emplace(line, 1);
        }
    });
    CrashNote::install();
    CrashNote::begin("input fuzz " + scenes::MessageText::quoted(settings_.scene) + " seed " +
                     std::to_string(settings_.seed));
    if (auto error = session_->prepare()) {
        report_.failure = InputFuzz::runName(settings_.scene, settings_.seed, 0) + ": " + *error;
    } else {
        bool more = true;
        while (more && !report_.failure) {
            playing_ = session_->frame();
            CrashNote::frame = playing_;
            returnHomeWhenDue();
            chooseInput();
            more = session_->step();
            ++report_.frames;
            check();
        }
        // Where the run stopped, for a replay that should stop there too.
        if (settings_.trace) session_->writeEnd();
    }
    game::moments::Shoot::EventDidPrepareNewTurn.unsubscribe(turns);
    game::moments::GoalDetermine::EventFinishShoot.unsubscribe(verdicts);
    game::moments::Shoot::EventShoot.unsubscribe(kicks);
    scenes.sceneActivated.unsubscribe(activated);
    session_.reset();
    CrashNote::end();
    engine::Log::removeSink(errors);
}

} // namespace

InputFuzz::Report InputFuzz::run(const Settings& settings) {
    Report report;
    Driver(settings, report).run();
    return report;
}

std::string InputFuzz::runName(const std::string& scene, unsigned seed, int frame) {
    return "input fuzz " + scenes::MessageText::quoted(scene) + " seed " + std::to_string(seed) + " frame " +
           std::to_string(frame);
}

} // namespace headless
