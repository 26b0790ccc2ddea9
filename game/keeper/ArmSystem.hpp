#pragma once

#include "engine/core/Handle.hpp"
#include "engine/core/SceneObject.hpp"

namespace game {

// The three bones of one keeper arm, from the shoulder down: upper arm, forearm, hand. The replay
// records them.
struct ArmSystem {
    engine::Handle<engine::SceneObject> bone1;
    engine::Handle<engine::SceneObject> bone2;
    engine::Handle<engine::SceneObject> bone3;
};

} // namespace game
