/*
 * Subscribes to the world's events and writes a trace line for each one that arrives. The
 * constructor watches the callbacks of the classes already described, then those described later,
 * then the engine's own notices. Every subscription leaves a function in unsubscribers_ that ends
 * it, and the destructor calls them all. The handlers hold this object's address and use the world
 * and the writer by reference, so both must outlive the trace.
 */
#include "headless/scenario/GameTrace.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/World.hpp"
#include "engine/store/StoreService.hpp"
#include "engine/ui/TextLabel.hpp"
#include "engine/ui/UiSystem.hpp"
#include "scenes/data/Descriptions.hpp"

#include <algorithm>

namespace headless {

namespace {
// Makes the fields for watch out of an event that carries one float, as timeScaleChanged does.
scenes::TraceFields value(float v) {
    return scenes::TraceFields{{"value", v}};
}
} // namespace

GameTrace::GameTrace(engine::World& world, TraceWriter& writer) : world_(world), writer_(writer) {
    auto& descriptions = world_.service<scenes::Descriptions>();
    // Classes described before the trace began raise no further `described` for it, so they are
    // gone through here and the subscription below sees to the rest.
    for (const scenes::ClassDescription& description : descriptions.all())
        watchCallbacks(description);
    const auto described =
        descriptions.described.subscribe([this](const scenes::ClassDescription& d) { watchCallbacks(d); });
    unsubscribers_.push_back(
        [this, described] { world_.service<scenes::Descriptions>().described.unsubscribe(described); });
    watchEngine();
}

GameTrace::~GameTrace() {
    // The functions run in the order of subscription and look their services up in the world
    // again, so the world must still have them at this point.
    for (auto& unsubscribe : unsubscribers_)
        unsubscribe();
}

bool GameTrace::reports(const std::string& event) const {
    // These are the names written by log and watchEngine. A notice added there needs its name here
    // too, or reports denies a line that can appear.
    static const std::vector<std::string> notices{"log",   "timeScale", "store", "text",
                                                  "shown", "hidden",    "sound", "scene"};
    return std::find(callbacks_.begin(), callbacks_.end(), event) != callbacks_.end() ||
           std::find(notices.begin(), notices.end(), event) != notices.end();
}

void GameTrace::log(engine::LogLevel level, std::string_view text) {
    writer_.write("log", scenes::TraceFields{{"level", engine::logLevelName(level)}, {"text", text}});
}

// A class described again (another instance, another scene) is watched once.
void GameTrace::watchCallbacks(const scenes::ClassDescription& description) {
    for (const scenes::ClassDescription::Event& event : description.events()) {
        // The check goes by name alone and covers the notices as well, so a callback that shares a
        // notice's name is not watched. The name is stored before the watch starts, which makes
        // the next description of the class skip it.
        if (reports(event.name)) continue;
        callbacks_.push_back(event.name);
        unsubscribers_.push_back(event.watch(
            [this](const std::string& name, const scenes::TraceFields& fields) { writer_.write(name, fields); }));
    }
}

void GameTrace::watchEngine() {
    const int sink = engine::Log::addSink([this](engine::LogLevel level, std::string_view text) { log(level, text); });
    unsubscribers_.push_back([sink] { engine::Log::removeSink(sink); });

    // watch keeps a reference to the event itself for unsubscribing, so this suits events that
    // stay in place as long as the trace lives, as the world's own do.
    watch(world_.time().timeScaleChanged, "timeScale", value);

    auto& store = world_.service<engine::StoreService>().store();
    const int observer = store.addWriteObserver([this](std::string_view key, std::int64_t v) {
        writer_.write("store", scenes::TraceFields{{"key", key}, {"value", v}});
        // The write is committed by now. Sent at once, the line leaves a trace cut short by a kill
        // behind the store by at most the write under way, never by a buffer's worth.
        writer_.flush();
    });
    unsubscribers_.push_back(
        [this, observer] { world_.service<engine::StoreService>().store().removeWriteObserver(observer); });

    // Panels are the objects tagged "Panel"; other objects come and go too often to be news.
    const auto shown = world_.activationChanged.subscribe([this](engine::SceneObject& object, bool active) {
        if (object.compareTag("Panel"))
            writer_.write(active ? "shown" : "hidden", scenes::TraceFields{{"object", object.name()}});
    });
    unsubscribers_.push_back([this, shown] { world_.activationChanged.unsubscribe(shown); });

    auto& ui = world_.service<engine::UiSystem>();
    const auto text = ui.textChanged.subscribe([this](engine::TextLabel& label) {
        writer_.write("text", scenes::TraceFields{{"object", label.sceneObject().name()}, {"value", label.text()}});
    });
    unsubscribers_.push_back([this, text] { world_.service<engine::UiSystem>().textChanged.unsubscribe(text); });

    // Looping sources carry music and ambience ("theme"); one-shots are effects ("sfx").
    auto& audio = world_.service<engine::AudioSystem>();
    const auto sound = audio.played.subscribe([this](const engine::AudioSource& source) {
        const auto& clip = source.clip();
        // A source without a clip still gets its line, with an empty name.
        const std::string_view name = clip ? std::string_view(clip->name()) : std::string_view();
        writer_.write("sound", scenes::TraceFields{{"name", name}, {"kind", source.loop ? "theme" : "sfx"}});
    });
    unsubscribers_.push_back([this, sound] { world_.service<engine::AudioSystem>().played.unsubscribe(sound); });

    auto& scenes = world_.service<engine::SceneManager>();
    // The event passes one SceneInfo, from which the lambda picks the two fields the trace shows.
    watch(scenes.sceneActivated, "scene", [](const engine::SceneManager::SceneInfo& info) {
        return scenes::TraceFields{{"index", info.index}, {"name", info.name}};
    });
}

} // namespace headless
