#pragma once

namespace engine {
class World;
}

namespace game {
struct SwipePlan;
}

namespace headless {

// The headless frame the balance reports play at.
inline constexpr float kBalanceFrame = 1.0f / 60.0f;

// Opens the swipe scene on a 640×960 screen, plays its first frame (the panels pick their level at
// its end), then sets the keeper's level and switches slow motion off: a report measures the
// shots, not the show, and slowed kicks would play on a finer clock. Seed the world before.
void openBalanceScene(engine::World& world, int keeperLevel);

// The player's swipe as commands: the press, a frame, the move to the release point, a frame, the
// release (the frame that launches the ball is the caller's).
void playSwipe(engine::World& world, const game::SwipePlan& swipe);

} // namespace headless
