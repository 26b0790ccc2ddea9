/*
 * Sets up the recording and replaying of a kick: two recorders on one object, and a panel whose
 * Replay and Stop buttons drive RecordDebug. ReplayPanel is given both button objects and the
 * RecordDebug, and the recorded data and replay controls are also published through Descriptions.
 */
#include "scenes/parts/ReplayBuilder.hpp"

#include "engine/core/World.hpp"
#include "engine/ui/Button.hpp"
#include "game/replay/GoalKeeperRecord.hpp"
#include "game/replay/RecordDebug.hpp"
#include "game/replay/ReplayPanel.hpp"
#include "game/replay/ShootRecord.hpp"
#include "scenes/data/Describe.hpp"
#include "scenes/data/Descriptions.hpp"
#include "scenes/parts/PanelWidgets.hpp"

namespace scenes {

void buildReplay(engine::World& world) {
    auto& recorders = world.createObject("Replay");
    recorders.addComponent<game::GoalKeeperRecord>();
    auto& ball = recorders.addComponent<game::ShootRecord>();

    auto& panel = world.createObject("ReplayPanel");
    panel.setTag("Panel");
    // Both buttons share one place and size, so they would overlap if active together; both start
    // out hidden.
    auto& replay =
        addWidget<engine::Button>(world, panel, "ReplayButton", kBottomRight, {-16, 100}, {140, 50}, "Replay");
    auto& stop =
        addWidget<engine::Button>(world, panel, "StopReplayButton", kBottomRight, {-16, 100}, {140, 50}, "Stop");
    // Nothing to replay before the first kick.
    replay.sceneObject().setActive(false);
    stop.sceneObject().setActive(false);
    auto& debug = panel.addComponent<game::RecordDebug>();
    auto& buttons = panel.addComponent<game::ReplayPanel>();
    // The panel works on the buttons' scene objects, not on the Button components; the clicks are
    // bound separately below.
    buttons._buttonReplay = &replay.sceneObject();
    buttons._buttonStop = &stop.sceneObject();
    buttons._recordDebug = &debug;
    replay.onClick.add<&game::RecordDebug::Replay>(&debug);
    stop.onClick.add<&game::RecordDebug::StopReplay>(&debug);

    auto& descriptions = world.service<Descriptions>();
    // Added to the world's shared Descriptions, so this has to run after buildPlayScene has
    // cleared them.
    descriptions.add(
        Describe<game::ShootRecord>(ball, "ShootRecord").field("fullRecord", &game::ShootRecord::fullRecord));
    descriptions.add(Describe<game::RecordDebug>(debug, "RecordDebug")
                         .event("EventReplayFinished", game::RecordDebug::EventReplayFinished)
                         .operation("Replay", [](game::RecordDebug& d) { d.Replay(); })
                         .operation("StopReplay", [](game::RecordDebug& d) { d.StopReplay(); }));
}

} // namespace scenes
