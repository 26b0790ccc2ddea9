#include "scenes/parts/AimGuideBuilder.hpp"

#include "engine/core/World.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "game/judging/AimGuide.hpp"
#include "scenes/parts/SceneMaterials.hpp"

namespace scenes {

namespace {

// Wide enough to read from 30 m out, about the ball's size (0.22 m) inside the ring.
constexpr float kMarkerSize = 0.75f;

} // namespace

game::AimGuide& buildAimGuide(engine::World& world, engine::SceneObject& endPoint, bool byDefault) {
    auto& object = world.createObject("AimGuide");
    auto& marker = world.createObject("AimMarker");
    // A dark halo first, so the ring stands out on the white net as well as on the stands.
    auto materials = makeOverlayRing(world, {0.0f, 0.0f, 0.0f, 0.55f}, {0.25f, 0.95f, 1.0f, 0.75f});
    // The quad lies in the goal plane and faces the kicker.
    marker.addComponent<engine::MeshRenderer>(engine::Mesh::quad({kMarkerSize, kMarkerSize}), std::move(materials));
    auto& guide = object.addComponent<game::AimGuide>();
    guide._marker = &marker;
    guide._endPoint = &endPoint;
    guide._onByDefault = byDefault;
    marker.setActive(false);
    return guide;
}

} // namespace scenes
