#include "headless/scenario/GameTrace.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/store/StoreService.hpp"
#include "engine/ui/TextLabel.hpp"
#include "engine/ui/UiSystem.hpp"
#include "game/judging/GoalDetermine.hpp"
#include "game/keeper/GoalKeeper.hpp"
#include "game/keeper/GoalKeeperHorizontalFly.hpp"
#include "game/keeper/GoalKeeperLevel.hpp"
#include "game/kick/Shoot.hpp"
#include "game/presentation/CameraManager.hpp"

#include <algorithm>

namespace scenes {

namespace {
using Line = TraceWriter::Line;

Line none() {
    return Line::object();
}
Line value(float v) {
    return Line{{"value", v}};
}
Line flag(bool v) {
    return Line{{"value", v}};
}
} // namespace

GameTrace::GameTrace(engine::World& world, TraceWriter& writer) : world_(world), writer_(writer) {
    watchGameCallbacks();
    watchEngine();
}

GameTrace::~GameTrace() {
    for (auto& unsubscribe : unsubscribers_)
        unsubscribe();
}

bool GameTrace::reports(const std::string& event) const {
    static const std::vector<std::string> notices{"log",   "timeScale", "store", "text",
                                                  "shown", "hidden",    "sound", "scene"};
    return std::find(names_.begin(), names_.end(), event) != names_.end() ||
           std::find(notices.begin(), notices.end(), event) != notices.end();
}

void GameTrace::watchGameCallbacks() {
    using game::Shoot;
    watch(Shoot::EventShoot, "Shoot.EventShoot", none);
    watch(Shoot::EventDidPrepareNewTurn, "Shoot.EventDidPrepareNewTurn", none);
    watch(Shoot::EventOnCollisionEnter, "Shoot.EventOnCollisionEnter", [](const engine::Collision& c) {
        const engine::SceneObject* other = c.object.get();
        return Line{{"tag", other ? other->tag() : ""}, {"other", other ? other->name() : ""}};
    });
    watch(Shoot::EventChangeSpeedZ, "Shoot.EventChangeSpeedZ", value);
    watch(Shoot::EventChangeBallZ, "Shoot.EventChangeBallZ", value);
    watch(Shoot::EventChangeBallX, "Shoot.EventChangeBallX", value);
    watch(Shoot::EventChangeBallLimit, "Shoot.EventChangeBallLimit", value);
    watch(game::GoalDetermine::EventFinishShoot, "GoalDetermine.EventFinishShoot", [](bool isGoal, game::Area area) {
        return Line{{"isGoal", isGoal}, {"area", game::areaName(area)}};
    });
    watch(game::GoalKeeper::EventBallHitGK, "GoalKeeper.EventBallHitGK", none);
    watch(game::GoalKeeperLevel::EventChangeLevel, "GoalKeeperLevel.EventChangeLevel",
          [](game::LevelGK row, int index) {
              return Line{{"index", index},
                          {"responsive", row._responsive},
                          {"moveSpeed", row._moveSpeed},
                          {"flyDistance", row._flyDistance}};
          });
    watch(game::GoalKeeperHorizontalFly::EventChangeFlyDistance, "GoalKeeperHorizontalFly.EventChangeFlyDistance",
          value);
    watch(game::GoalKeeperHorizontalFly::EventChangeIsAIControl, "GoalKeeperHorizontalFly.EventChangeIsAIControl",
          flag);
    watch(game::CameraManager::EventReset, "CameraManager.EventReset", none);
    watch(game::CameraManager::EventBeginIntroMovement, "CameraManager.EventBeginIntroMovement", none);
    watch(game::CameraManager::EventEndIntroMovement, "CameraManager.EventEndIntroMovement", none);
}

void GameTrace::watchEngine() {
    const int sink = engine::Log::addSink([this](engine::LogLevel level, std::string_view text) {
        writer_.write("log", Line{{"level", engine::logLevelName(level)}, {"text", text}});
    });
    unsubscribers_.push_back([sink] { engine::Log::removeSink(sink); });

    watch(world_.time().timeScaleChanged, "timeScale", value);
    names_.pop_back(); // engine notices, not game callbacks

    auto& store = world_.service<engine::StoreService>().store();
    const int observer = store.addWriteObserver([this](std::string_view key, int v) {
        writer_.write("store", Line{{"key", key}, {"value", v}});
    });
    unsubscribers_.push_back(
        [this, observer] { world_.service<engine::StoreService>().store().removeWriteObserver(observer); });

    // Panels are the objects tagged "Panel"; other objects come and go too often to be news.
    const auto shown = world_.activationChanged.subscribe([this](engine::SceneObject& object, bool active) {
        if (object.compareTag("Panel")) writer_.write(active ? "shown" : "hidden", Line{{"object", object.name()}});
    });
    unsubscribers_.push_back([this, shown] { world_.activationChanged.unsubscribe(shown); });

    auto& ui = world_.service<engine::UiSystem>();
    const auto text = ui.textChanged.subscribe([this](engine::TextLabel& label) {
        writer_.write("text", Line{{"object", label.sceneObject().name()}, {"value", label.text()}});
    });
    unsubscribers_.push_back([this, text] { world_.service<engine::UiSystem>().textChanged.unsubscribe(text); });

    // Looping sources carry music and ambience ("theme"); one-shots are effects ("sfx").
    auto& audio = world_.service<engine::AudioSystem>();
    const auto sound = audio.played.subscribe([this](const engine::AudioSource& source) {
        const auto& clip = source.clip();
        writer_.write("sound", Line{{"name", clip ? clip->name() : ""}, {"kind", source.loop ? "theme" : "sfx"}});
    });
    unsubscribers_.push_back([this, sound] { world_.service<engine::AudioSystem>().played.unsubscribe(sound); });

    auto& scenes = world_.service<engine::SceneManager>();
    watch(scenes.sceneActivated, "scene", [](const engine::SceneManager::SceneInfo& info) {
        return Line{{"index", info.index}, {"name", info.name}};
    });
    names_.pop_back();
}

} // namespace scenes
