#pragma once

namespace engine {
class World;
}

namespace game {
class Wall;
}

namespace scenes {

struct GoalParts;

// The free-kick wall and its pool of six players, off until switched on. Each player is a
// standing figure on the keeper's skeleton, hands in front, facing the kicker: one static box
// collider tagged "Wall" on the layer the launch ray ignores, and one renderer for the whole
// figure with the wall's three materials (the back and the front number decals, then the
// uniform, whose texture carries the shirt, shorts, socks, skin and boots). They wear Spain's
// uniform until `setWallUniform` dresses them otherwise.
game::Wall& buildWall(engine::World& world, const GoalParts& goal);

} // namespace scenes
