#include "scenes/parts/SwipeHintBuilder.hpp"

#include "engine/core/World.hpp"
#include "engine/ui/TextLabel.hpp"
#include "game/presentation/SwipeHint.hpp"
#include "scenes/data/Describe.hpp"
#include "scenes/data/Descriptions.hpp"
#include "scenes/parts/PanelWidgets.hpp"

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
    auto& hint = object.addComponent<game::SwipeHint>();
    hint._hint = &label.sceneObject();
    world.service<Descriptions>().add(
        Describe<game::SwipeHint>(hint, "SwipeHint")
            .field("_rejectionsToShow", &game::SwipeHint::_rejectionsToShow, ValueSpec::whole(1, kMostRejections)));
    return hint;
}

} // namespace scenes
