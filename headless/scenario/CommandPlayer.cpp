/*
 * Carries out one command on the world through the visitor overloads that apply dispatches to.
 * Pointer, touches, screen and pause commands go straight to the world's objects, while widget
 * commands look their widget up at once and post the action to the UI system, to run later.
 * Failures are logged and never returned, so a bad command does not stop the ones after it.
 */
#include "headless/scenario/CommandPlayer.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/TextField.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/UiLookup.hpp"
#include "engine/ui/UiSystem.hpp"
#include "headless/scenario/ScenarioOperations.hpp"
#include "scenes/data/Tunables.hpp"

namespace headless {

void CommandPlayer::apply(const Command& command) const {
    // The player is its own visitor, so overload resolution picks the operator() for the command's
    // type. A new alternative in Command needs an overload here before this compiles.
    std::visit(*this, command);
}

void CommandPlayer::operator()(const command::Pointer& c) const {
    engine::Input& input = world_.input();
    switch (c.phase) {
    case command::Pointer::Phase::Down:
        // readCommand always fills `at` for a press or a move; the fallback to the bottom left
        // corner is for commands built in code without one.
        input.pressPointer(c.at.value_or(glm::vec2(0.0f)));
        break;
    case command::Pointer::Phase::Move:
        input.movePointer(c.at.value_or(glm::vec2(0.0f)));
        break;
    case command::Pointer::Phase::Up:
        input.releasePointer();
        break;
    }
}

void CommandPlayer::operator()(const command::Touches& c) const {
    world_.input().setTouchCount(c.count);
}

void CommandPlayer::operator()(const command::Call& c) const {
    // call returns an error text only when it fails, so an empty optional means the operation went
    // through.
    if (auto error = ScenarioOperations(world_).call(c)) engine::Log::warning("Scenario call failed: " + *error);
}

void CommandPlayer::operator()(const command::Set& c) const {
    if (auto error = world_.service<scenes::Tunables>().setAll(c.tunables))
        engine::Log::warning("Scenario set failed: " + *error);
}

void CommandPlayer::operator()(const command::Screen& c) const {
    world_.screen().setSize(c.size.x, c.size.y);
}

void CommandPlayer::operator()(const command::Pause& c) const {
    world_.setPaused(c.paused);
}

// A name not in the build is logged by the scene manager.
void CommandPlayer::operator()(const command::Scene& c) const {
    world_.service<engine::SceneManager>().load(c.name);
}

// Widget commands act at the frame's input step, like a tap in the window.
void CommandPlayer::operator()(const command::Click& c) const {
    auto& ui = world_.service<engine::UiSystem>();
    // A button is looked for first: an object that has both a button and a toggle gets the
    // button's click.
    if (auto* button = engine::findWidget<engine::Button>(world_, c.object)) {
        ui.post(*button, [](engine::Button& b) { b.click(); });
    } else if (auto* toggle = engine::findWidget<engine::Toggle>(world_, c.object)) {
        ui.post(*toggle, [](engine::Toggle& t) { t.click(); });
    } else {
        engine::Log::warning("Scenario click found no shown button or toggle named " + c.object);
    }
}

void CommandPlayer::operator()(const command::Slider& c) const {
    if (auto* slider = engine::findWidget<engine::Slider>(world_, c.object)) {
        // The value is captured by copy, because the posted action runs at the input step, when
        // the command may be gone.
        world_.service<engine::UiSystem>().post(*slider, [value = c.value](engine::Slider& s) { s.setValue(value); });
    } else {
        engine::Log::warning("Scenario found no shown slider named " + c.object);
    }
}

void CommandPlayer::operator()(const command::Toggle& c) const {
    if (auto* toggle = engine::findWidget<engine::Toggle>(world_, c.object)) {
        // This gives the toggle the state asked for, whatever it was before, where a click command
        // calls click() on it.
        world_.service<engine::UiSystem>().post(*toggle, [on = c.on](engine::Toggle& t) { t.setIsOn(on); });
    } else {
        engine::Log::warning("Scenario found no shown toggle named " + c.object);
    }
}

} // namespace headless

namespace headless {

void CommandPlayer::operator()(const command::Type& c) const {
    if (auto* field = engine::findWidget<engine::TextField>(world_, c.object)) {
        // The whole command is copied into the action, text included. The erasing comes before the
        // typing: with erase 2 and text "ab", the field loses two characters and then gets "ab".
        world_.service<engine::UiSystem>().post(*field, [c](engine::TextField& f) {
            for (int i = 0; i < c.erase; ++i)
                f.erase();
            f.type(c.text);
        });
    } else {
        engine::Log::warning("Scenario found no shown text field named " + c.object);
    }
}

} // namespace headless
