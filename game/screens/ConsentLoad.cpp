#include "game/screens/ConsentLoad.hpp"

#include "engine/core/SceneManager.hpp"
#include "engine/core/World.hpp"

namespace game {

void ConsentLoad::onStart() {
    startRoutine(startnextscene());
}

engine::Routine ConsentLoad::startnextscene() {
    co_await engine::realSeconds(kWaitSeconds);
    world().service<engine::SceneManager>().load(kNextScene);
}

} // namespace game
