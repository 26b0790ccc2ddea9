#pragma once

namespace engine {
class World;
}

namespace game {
class ShootDebug;
}

namespace scenes {

// The kick's panel ("ShootDebugPanel"), on the right under the striker's: one row each for the
// forward speed ("ShootSpeedSlider", "ShootSpeedLabel"), the ball's distance and side for the
// next turn on the same spot ("ShootDistanceSlider", "ShootDistanceLabel", "ShootSideSlider",
// "ShootSideLabel") and the in-flight control limit ("ShootControlLimitSlider",
// "ShootControlLimitLabel"). It stays above the lower half, where swipes begin: a press that
// starts on a widget is the widget's and never kicks. Build it before the ball: the kick raises
// the moments the panel shows during its own start.
game::ShootDebug& buildKickPanel(engine::World& world);

} // namespace scenes
