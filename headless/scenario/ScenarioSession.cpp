#include "headless/scenario/ScenarioSession.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Pacing.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Sharing.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/store/DataFolder.hpp"
#include "engine/store/StoreService.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/TextField.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/UiLookup.hpp"
#include "engine/ui/UiSystem.hpp"
#include "game/daily/DailyCalendar.hpp"
#include "game/keeper/GoalKeeper.hpp"
#include "game/kick/Shoot.hpp"
#include "game/wall/Wall.hpp"
#include "headless/scenario/CommandPlayer.hpp"
#include "headless/scenario/ScenarioOperations.hpp"
#include "headless/scenario/ShareCode.hpp"
#include "scenes/catalog/SceneCatalog.hpp"
#include "scenes/data/MessageText.hpp"
#include "scenes/data/Tunables.hpp"

#include <limits>
#include <map>
#include <type_traits>

namespace headless {

namespace {

using Line = TraceWriter::Line;

Line vec(glm::vec3 v) {
    return Line::array({v.x, v.y, v.z});
}

// Some object of that name, shown or not, with one of these widgets (none: any object).
template <class... Widget>
bool hasObject(const engine::World& world, const std::string& name) {
    for (const auto& o : world.objects())
        if (o->name() == name && (sizeof...(Widget) == 0 || ((o->getComponent<Widget>() != nullptr) || ...)))
            return true;
    return false;
}

// The objects of every scene a run can reach: the scene it starts in, and the others of the
// build. Those are built and set up once a process, each on a world of its own (which touches
// nothing of the running one), the first time a name is not in the start scene; their objects'
// names and widget kinds are kept.
class ReachableScenes {
public:
    explicit ReachableScenes(engine::World& start) : start_(start) {}

    template <class... Widget>
    bool has(const std::string& name) const {
        if (hasObject<Widget...>(start_, name)) return true;
        const auto& names = otherScenes();
        const auto found = names.find(name);
        if (found == names.end()) return false;
        return sizeof...(Widget) == 0 || ((found->second & kindOf<Widget>()) || ...);
    }

private:
    template <class Widget>
    static unsigned kindOf() {
        if constexpr (std::is_same_v<Widget, engine::Button>) return 1u;
        if constexpr (std::is_same_v<Widget, engine::Toggle>) return 2u;
        if constexpr (std::is_same_v<Widget, engine::TextField>) return 8u;
        return 4u;
    }

    // Object name -> the widget kinds objects of that name carry, over every scene of the build.
    static const std::map<std::string, unsigned>& otherScenes() {
        static const std::map<std::string, unsigned> names = [] {
            std::map<std::string, unsigned> all;
            engine::World catalogue;
            scenes::SceneCatalog::registerAll(catalogue.service<engine::SceneManager>());
            for (const auto& info : catalogue.service<engine::SceneManager>().registered()) {
                engine::World world;
                auto& scenes = world.service<engine::SceneManager>();
                scenes::SceneCatalog::registerAll(scenes);
                scenes.activateNow(info.index);
                for (const auto& o : world.objects()) {
                    unsigned& kinds = all[o->name()];
                    if (o->getComponent<engine::Button>()) kinds |= kindOf<engine::Button>();
                    if (o->getComponent<engine::Toggle>()) kinds |= kindOf<engine::Toggle>();
                    if (o->getComponent<engine::Slider>()) kinds |= kindOf<engine::Slider>();
                    if (o->getComponent<engine::TextField>()) kinds |= kindOf<engine::TextField>();
                }
            }
            return all;
        }();
        return names;
    }

    engine::World& start_;
};

} // namespace

ScenarioSession::ScenarioSession(Scenario scenario, std::ostream* traceOut)
    : scenario_(std::move(scenario)), traceOut_(traceOut), writer_(world_, traceOut) {
    if (scenario_.until) writer_.countEvent(*scenario_.until);
    // A scripted run starts no browser: the address it would open is logged, so the trace shows it.
    world_.application().setUrlOpener([](const std::string& url) {
        engine::Log::info("Opening " + url + " in the browser");
        return true;
    });
}

ScenarioSession::~ScenarioSession() = default;

std::optional<std::string> ScenarioSession::prepare() {
    // What the session does, it does in its own world, whichever this thread drove last.
    world_.makeCurrent();
    // Nothing may be lost before the trace begins: what is logged until then is kept for it.
    auto early = std::make_unique<engine::LogCapture>();
    auto& scenes = world_.service<engine::SceneManager>();
    scenes::SceneCatalog::registerAll(scenes);
    const auto index = scenes.indexOf(scenario_.scene);
    if (!index) return "unknown scene " + scenes::MessageText::quoted(scenario_.scene);
    if (scenario_.classic) world_.service<engine::Pacing>().classic = *scenario_.classic;
    if (scenario_.date) world_.service<game::DailyCalendar>().fixed = game::DailyDate::parse(*scenario_.date);
    if (scenario_.tune) world_.service<engine::UiSystem>().panelsOpen = *scenario_.tune;

    world_.random().seed(scenario_.seed);
    world_.screen().setSize(scenario_.screen.x, scenario_.screen.y);
    if (!dataFolder_.empty()) {
        auto file = engine::DataFolder::prepareStoreFile(dataFolder_);
        auto opened = file ? engine::KeyValueStore::open(*file) : nullptr;
        if (!opened) {
            // The run is refused in one line, so the reasons logged on the way belong to it.
            std::string reasons;
            for (const auto& line : early->lines())
                reasons += (reasons.empty() ? ": " : "; ") + line.text;
            return "cannot open the store in " + scenes::MessageText::quoted(dataFolder_.string()) + reasons;
        }
        world_.service<engine::StoreService>().use(std::move(opened));
    }
    auto& store = world_.service<engine::StoreService>().store();
    if (scenario_.store)
        for (const auto& [key, value] : scenario_.store->items())
            store.setInt(key, value.get<int>());
    unshareable_ = shareSettings();
    // Room for a long session's verdicts, so that a verdict in play allocates nothing.
    judged_.reserve(kJudgedTurnsReserved);
    writer_.setEventObserver([this](std::string_view event) { followTurns(event); });
    world_.service<engine::Sharing>().setSource([this] {
        engine::Sharing::Result result;
        if (judged_.empty()) {
            result.refusal = "no kick judged yet";
        } else {
            result.code = shareCode(judged_.back(), &result.refusal);
        }
        return result;
    });
    world_.service<engine::Sharing>().setWatcher([this](const std::string& code) { return startWatching(code); });

    std::optional<std::string> error;
    scenes.activateNow(*index, [&](engine::World&) {
        // The scene is built: what it logged is the last of the early lines (the check below may
        // build every other scene once, which logs what their own loads will log again).
        earlyLog_ = early->lines();
        early.reset();
        // The panels as the run has them (a window's driver may have opened them).
        shared_.tune = world_.service<engine::UiSystem>().panelsOpen;
        error = checkAgainstScene();
        if (!error) error = world_.service<scenes::Tunables>().setAll(scenario_.set);
        // Tracing starts here, so the scene's set-up and start belong to the trace of frame 0.
        if (!error) trace_ = std::make_unique<GameTrace>(world_, writer_);
        if (trace_ && scenario_.until && !trace_->reports(*scenario_.until)) {
            error = "unknown event " + scenes::MessageText::quoted(*scenario_.until) + " in \"until\"";
            trace_.reset();
        }
        if (trace_ && recordCommands_) writer_.write("scenario", Line{{"scenario", scenarioSettingsJson(scenario_)}});
        if (trace_)
            for (const auto& line : earlyLog_)
                trace_->log(line.level, line.text);
    });
    if (error) over_ = true;
    return error;
}

namespace {

template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

} // namespace

std::optional<std::string> ScenarioSession::checkAgainstScene() {
    const ScenarioOperations ops(world_);
    const scenes::Tunables& tunables = world_.service<scenes::Tunables>();
    const ReachableScenes scenes(world_);
    const auto& sceneManager = world_.service<engine::SceneManager>();
    if (auto e = tunables.check(scenario_.set, "set")) return e;
    for (const ScriptEntry& entry : scenario_.script) {
        const std::string path = "script[" + std::to_string(entry.index) + "]";
        const int frame = frameOf(entry.command);
        // Components start during frame 0, after its script entries: what reaches into them
        // must wait for frame 1. A recorded run's driver may have pressed a widget then anyway.
        const auto tooEarly = [&](const char* kind) -> std::optional<std::string> {
            if (frame != 0 || (scenario_.recordedEnd && std::string_view(kind) != "call")) return std::nullopt;
            return path + ": \"" + kind + "\" at frame 0: the scene starts during frame 0, so use frame 1 or later";
        };
        // A widget action names an object of some scene of the build, of the right kind: on the
        // wrong kind it would only find nothing at run time.
        const auto widget = [&](const char* kind, const std::string& name, bool rightKind,
                                const char* kindName) -> std::optional<std::string> {
            if (auto e = tooEarly(kind)) return e;
            if (!scenes.has(name)) return path + "." + kind + ": unknown object " + scenes::MessageText::quoted(name);
            if (!rightKind) return path + "." + kind + ": " + scenes::MessageText::quoted(name) + " is " + kindName;
            return std::nullopt;
        };
        const auto error = std::visit(
            Overloaded{
                [&](const command::Call& c) -> std::optional<std::string> {
                    if (auto e = ops.check(c, path)) return e;
                    return tooEarly("call");
                },
                [&](const command::Set& c) { return tunables.check(c.tunables, path + ".set"); },
                [&](const command::Scene& c) -> std::optional<std::string> {
                    if (sceneManager.indexOf(c.name)) return std::nullopt;
                    return path + ".scene: unknown scene " + scenes::MessageText::quoted(c.name);
                },
                [&](const command::Click& c) {
                    return widget("click", c.object, scenes.has<engine::Button, engine::Toggle>(c.object),
                                  "neither a button nor a toggle");
                },
                [&](const command::Slider& c) {
                    return widget("slider", c.object, scenes.has<engine::Slider>(c.object), "not a slider");
                },
                [&](const command::Toggle& c) {
                    return widget("toggle", c.object, scenes.has<engine::Toggle>(c.object), "not a toggle");
                },
                [&](const command::Type& c) {
                    return widget("type", c.object, scenes.has<engine::TextField>(c.object), "not a text field");
                },
                [](const auto&) -> std::optional<std::string> { return std::nullopt; },
            },
            entry.command);
        if (error) return error;
    }
    return std::nullopt;
}

void ScenarioSession::apply(const Command& command) {
    world_.makeCurrent();
    if (recordCommands_ && trace_) writer_.write("command", Line{{"command", commandJson(command)}});
    // Kept at the frame it takes effect in, whatever frame a driver's command named.
    Command kept = command;
    std::visit([this](auto& c) { c.frame = frame_; }, kept);
    applied_.push_back(std::move(kept));
    CommandPlayer(world_).apply(command);
}

// The settings a share code starts the run from: the scenario's, with its pacing said, and a
// store file's content as the store the run starts with. Called before the scene is built, it
// makes no service: the services' order is the scene's own.
std::optional<std::string> ScenarioSession::shareSettings() {
    shared_ = scenario_;
    shared_.script.clear();
    shared_.recordedEnd.reset();
    // A session reads no pacing file: the scenario's pacing, else the player's.
    shared_.classic = scenario_.classic.value_or(false);
    if (dataFolder_.empty()) return std::nullopt;
    nlohmann::json store = nlohmann::json::object();
    for (const auto& [key, value] : world_.service<engine::StoreService>().store().all()) {
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
            return "the store holds " + key + " = " + std::to_string(value) + ", which a code cannot carry";
        store[key] = value;
    }
    shared_.store = store;
    return std::nullopt;
}

// A kick's turn begins at the last new turn (or scene start) before it and ends at its verdict.
void ScenarioSession::followTurns(std::string_view event) {
    const int frame = writer_.frame();
    if (event == "Shoot.EventDidPrepareNewTurn" || event == "scene") {
        turnStart_ = frame;
        if (event == "scene") kickTurnStart_.reset();
    } else if (event == "Shoot.EventShoot") {
        kickTurnStart_ = turnStart_;
    } else if (event == "GoalDetermine.EventFinishShoot" && kickTurnStart_) {
        judged_.push_back({*kickTurnStart_, frame});
        kickTurnStart_.reset();
    }
}

std::optional<std::string> ScenarioSession::shareCode(const JudgedTurn& turn, std::string* why) const {
    if (unshareable_) {
        if (why) *why = *unshareable_;
        return std::nullopt;
    }
    return ShareCode::encode(shared_, applied_, turn.firstFrame, turn.lastFrame);
}

// Called from the watching run's frame (a click's handler): the turn starts playing at the next step.
std::optional<std::string> ScenarioSession::startWatching(const std::string& code) {
    if (watching_) return "a code is playing already";
    auto decoded = ShareCode::decode(code);
    if (auto* refused = std::get_if<std::string>(&decoded)) return *refused;
    auto watched = std::make_unique<ScenarioSession>(std::get<ShareCode::Turn>(std::move(decoded)).scenario, traceOut_);
    watched->trace().setKeepLines(writer_.keepsLines());
    auto error = watched->prepare();
    // Back to this run's world, whose frame is still going on.
    world_.makeCurrent();
    if (error) return "this code's run cannot be played: " + *error;
    watching_ = std::move(watched);
    return std::nullopt;
}

void ScenarioSession::act(const Command& command) {
    writer_.setFrame(frame_);
    apply(command);
}

bool ScenarioSession::step() {
    if (watching_) {
        if (!watching_->step()) {
            watching_->writeEnd();
            watching_.reset();
            world_.makeCurrent();
        }
        return true;
    }
    if (over_ || frame_ >= scenario_.frames) {
        over_ = true;
        return false;
    }
    world_.makeCurrent();
    writer_.setFrame(frame_);
    const int countedBefore = writer_.counted();
    while (nextEntry_ < scenario_.script.size() && frameOf(scenario_.script[nextEntry_].command) <= frame_)
        apply(scenario_.script[nextEntry_++].command);
    world_.frame(static_cast<float>(scenario_.frame));
    untilSeen_ += writer_.counted() - countedBefore;
    if (scenario_.until && untilSeen_ >= scenario_.untilCount) over_ = true;
    ++frame_;
    if (frame_ >= scenario_.frames || (scenario_.recordedEnd && frame_ > *scenario_.recordedEnd)) over_ = true;
    return !over_;
}

void ScenarioSession::run() {
    while (step()) {}
    writeEnd();
}

void ScenarioSession::writeEnd() {
    world_.makeCurrent();
    Line end;
    if (game::Shoot* shoot = game::Shoot::share.get()) {
        end["ball"] =
            Line{{"position", vec(shoot->ballObject()->position())}, {"velocity", vec(shoot->ballBody()->velocity())}};
    }
    if (game::GoalKeeper* keeper = game::GoalKeeper::share.get()) {
        end["keeper"] = Line{{"position", vec(keeper->sceneObject().position())},
                             {"state", std::string(keeper->animator()->currentStateName())}};
    }
    if (game::Wall* wall = game::Wall::share.get(); wall && wall->IsWall() && !wall->_bodies.empty()) {
        Line players = Line::array();
        for (const glm::vec3& p : wall->playerPositions())
            players.push_back(vec(p));
        end["wall"] = players;
    }
    end["timeScale"] = world_.time().timeScale();
    Line store = Line::object();
    for (const auto& [key, value] : world_.service<engine::StoreService>().store().all())
        store[key] = value;
    end["store"] = store;
    writer_.setFrame(std::max(0, frame_ - 1));
    writer_.write("end", end);
}

} // namespace headless
