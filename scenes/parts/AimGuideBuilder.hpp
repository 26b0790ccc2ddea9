#pragma once

namespace engine {
class SceneObject;
class World;
} // namespace engine

namespace game {
class AimGuide;
}

namespace scenes {

// The aim guide ("AimGuide") and its marker ("AimMarker"): a glowing ring on a dark halo in the
// goal plane, facing the kicker and drawn over the net and the keeper. On by default as
// `byDefault` says, until the player's stored switch says otherwise. For the scenes where the
// player kicks.
game::AimGuide& buildAimGuide(engine::World& world, engine::SceneObject& endPoint, bool byDefault);

} // namespace scenes
