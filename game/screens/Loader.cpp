/*
 * Runs a scene load as a per-frame routine that pushes progress to the panel's widgets. A start
 * launches it, and a later enable relaunches it only when failed_ records that the previous
 * attempt got no load.
 */
#include "game/screens/Loader.hpp"

#include "engine/core/SceneManager.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/FillImage.hpp"
#include "engine/ui/TextLabel.hpp"

namespace game {

void Loader::onStart() {
    startRoutine(LoadScene());
}

void Loader::onEnabled() {
    // On the first showing failed_ is still false, so onStart alone starts the routine and the
    // scene is not loaded twice.
    if (!failed_) return;
    failed_ = false;
    startRoutine(LoadScene());
}

std::string Loader::percentOf(float progress) {
    return std::to_string(static_cast<int>(progress * 100.0f)) + "%";
}

void Loader::show(float progress) {
    if (engine::TextLabel* text = percentText.get()) text->setText(percentOf(progress));
    if (engine::FillImage* bar = loadingBar.get()) bar->setFillAmount(progress);
}

// Frame waits do not follow the time scale, so a load goes on while a level has stopped time.
engine::Routine Loader::LoadScene() {
    co_await engine::nextFrame();
    const auto load = world().service<engine::SceneManager>().loadAsync(sceneindex);
    if (!load) {
        failed_ = true;
        sceneObject().setActive(false);
        co_return;
    }
    load->allowSceneActivation = false;
    while (!load->isDone()) {
        const float progress = load->progress();
        show(progress);
        // Permission comes after show, so the widgets have this frame's progress before the switch
        // is allowed.
        if (progress >= kReady) load->allowSceneActivation = true;
        co_await engine::nextFrame();
    }
}

} // namespace game
