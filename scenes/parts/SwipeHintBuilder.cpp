#include "scenes/parts/SwipeHintBuilder.hpp"

#include "engine/core/World.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "engine/ui/TextLabel.hpp"
#include "game/presentation/SwipeHint.hpp"
#include "scenes/data/Describe.hpp"
#include "scenes/data/Descriptions.hpp"
#include "scenes/parts/PanelWidgets.hpp"
#include "scenes/parts/SceneMaterials.hpp"

namespace scenes {

namespace {

constexpr int kMostRejections = 100;

} // namespace

game::SwipeHint& buildSwipeHint(engine::World& world) {
    auto& object = world.createObject("SwipeHint");
    auto& label = addLabel(world, object, "SwipeHintLabel", kBottomCentre, {0, 106}, {320, 40},
                           "Swipe up from the ball", engine::TextAlignment::MiddleCenter);
    // Clear of the striker panel's test-shot button in the bottom left corner when the panels are
    // open; lying down, above the ball, which stands lower there, and clear of where a swipe begins.
    inLandscape(label, kBottomCentre, {0, 160});
    label.fontSize = 28;
    label.color = {1.0f, 0.9f, 0.35f, 1.0f};
    // The ghost fingertip: a soft white blob in a glowing ring, turned to the camera and drawn over
    // everything, with a short trail behind it.
    auto& finger = world.createObject("SwipeHintFinger");
    auto materials = makeOverlayRing(world, {1.0f, 1.0f, 1.0f, 0.85f}, {1.0f, 0.9f, 0.35f, 0.8f});
    finger.addComponent<engine::MeshRenderer>(engine::Mesh::quad({1.0f, 1.0f}), std::move(materials)).facesCamera =
        true;
    auto& trail = finger.addComponent<engine::TrailRenderer>();
    trail.time = 0.3f;
    trail.startWidth = 0.03f;
    trail.color = {1.0f, 1.0f, 1.0f, 0.5f};
    finger.setActive(false);
    auto& hint = object.addComponent<game::SwipeHint>();
    hint._hint = &label.sceneObject();
    hint._finger = &finger;
    hint._trail = &trail;
    world.service<Descriptions>().add(
        Describe<game::SwipeHint>(hint, "SwipeHint")
            .field("_rejectionsToShow", &game::SwipeHint::_rejectionsToShow, ValueSpec::whole(1, kMostRejections)));
    return hint;
}

} // namespace scenes
