/*
 * Builds the controllers that run a scene's turns: the turn controller with or without its buttons
 * and automatic reset, the computer striker, and the keeper moved by the player. Each builder
 * creates a named object, adds its component, describes the fields and operations scenarios may
 * use, and returns the component. The turn controller needs an existing keeper, whose level table
 * limits the starting level.
 */
#include "scenes/parts/TurnFlowBuilder.hpp"

#include "engine/core/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Toggle.hpp"
#include "game/flow/AutoResetAfterShootFinish.hpp"
#include "game/flow/DemoGoalKeeper.hpp"
#include "game/flow/DemoShoot.hpp"
#include "game/flow/DemoShootAI.hpp"
#include "game/flow/KeeperDrag.hpp"
#include "game/keeper/GoalKeeperLevel.hpp"
#include "scenes/data/Describe.hpp"
#include "scenes/data/Descriptions.hpp"
#include "scenes/parts/PanelWidgets.hpp"

namespace scenes {

namespace {

// The keeper is needed only for the upper limit of initialGKLevel. That limit is read once, now,
// so the keeper's table must be filled before this runs; a player level of 5, for example, allows
// whole numbers from 0 to 5.
void describe(Descriptions& d, game::DemoShoot& turn, const game::GoalKeeperLevel& keeper) {
    using game::DemoShoot;
    d.add(Describe<DemoShoot>(turn, "DemoShoot")
              .field("_isWallKick", &DemoShoot::_isWallKick)
              .field("initialGKLevel", &DemoShoot::initialGKLevel, ValueSpec::whole(0, keeper._table.playerLevel()))
              .operation("Reset", {{ValueSpec::flag()}},
                         [](DemoShoot& t, const OperationArguments& a) { t.Reset(a.flag(0)); })
              .operation("IsWallKick", {{ValueSpec::flag()}},
                         [](DemoShoot& t, const OperationArguments& a) { t.IsWallKick(a.flag(0)); })
              .operation("OnClick_NewTurnRandomPosition", [](DemoShoot& t) { t.OnClick_NewTurnRandomPosition(); })
              .operation("OnClick_NewTurnSamePosition", [](DemoShoot& t) { t.OnClick_NewTurnSamePosition(); }));
}

// Builds the buttons and the free-kick switch for starting turns. Each control gets a place for
// upright screens first and a second one for landscape through inLandscape.
void buildTurnPanel(engine::World& world, game::DemoShoot& turn) {
    auto& panel = world.createObject("TurnPanel");
    panel.setTag("Panel");
    // Below the ball upright; lying down, where the ball stands lower, in a column at the bottom
    // left, beside the keeper's "Left" button.
    constexpr float kColumn = 172.0f;
    auto& random =
        addWidget<engine::Button>(world, panel, "NewTurnRandomButton", kBottomCentre, {-80, 16}, {150, 50}, "New spot");
    // In landscape the column is stacked from the bottom: "Same spot" at 16, this button at 72 and
    // the free-kick row at 130. With buttons 50 high, that leaves gaps of 6 and 8.
    inLandscape(random, kBottomLeft, {kColumn, 72});
    auto& same =
        addWidget<engine::Button>(world, panel, "NewTurnSameButton", kBottomCentre, {80, 16}, {150, 50}, "Same spot");
    inLandscape(same, kBottomLeft, {kColumn, 16});
    auto& caption = addLabel(world, panel, "WallKickCaption", kBottomCentre, {-24, 74}, {120, 28}, "Free kick",
                             engine::TextAlignment::MiddleRight);
    inLandscape(caption, kBottomLeft, {kColumn, 130});
    // The switch starts from the turn's own field, so the two agree before the first click. Its
    // listener is connected below, after this value is set.
    auto& wall =
        addWidget<engine::Toggle>(world, panel, "WallKickToggle", kBottomCentre, {56, 74}, {40, 28}, turn._isWallKick);
    // The switch stands at x 300, which is 172 + 128, clear of the 120-wide caption that starts
    // the row.
    inLandscape(wall, kBottomLeft, {kColumn + 128, 130});
    random.onClick.add<&game::DemoShoot::OnClick_NewTurnRandomPosition>(&turn);
    same.onClick.add<&game::DemoShoot::OnClick_NewTurnSamePosition>(&turn);
    // The cast selects the overload of IsWallKick that takes a bool and returns nothing, matching
    // what the toggle sends.
    wall.onValueChanged.add<static_cast<void (game::DemoShoot::*)(bool)>(&game::DemoShoot::IsWallKick)>(&turn);
}

} // namespace

// Builds the controller alone, without buttons or automatic reset. buildTurnFlow already calls
// this, so a scene should use one or the other; calling both would create and describe two
// "DemoShoot" components.
game::DemoShoot& buildTurnController(engine::World& world, const game::GoalKeeperLevel& keeper) {
    auto& turn = world.createObject("DemoShoot").addComponent<game::DemoShoot>();
    describe(world.service<Descriptions>(), turn, keeper);
    return turn;
}

// Adds the automatic reset and the turn panel to the controller. The controller must come first,
// because the panel reads its free-kick flag and connects the buttons to it.
game::DemoShoot& buildTurnFlow(engine::World& world, const game::GoalKeeperLevel& keeper) {
    game::DemoShoot& turn = buildTurnController(world, keeper);
    // Apart from every other controller: a new turn cancels what this object's tasks are, and
    // no one else's.
    auto& next = world.createObject("AutoResetAfterShootFinish").addComponent<game::AutoResetAfterShootFinish>();
    buildTurnPanel(world, turn);
    world.service<Descriptions>().add(Describe<game::AutoResetAfterShootFinish>(next, "AutoResetAfterShootFinish")
                                          .field("resetAfter", &game::AutoResetAfterShootFinish::resetAfter));
    return turn;
}

// Creates the computer striker's controller on its own object. It takes no striker or keeper as an
// argument, so nothing is linked here; the described fields and AutoShoot let a scenario steer
// when it shoots.
game::DemoShootAI& buildComputerStriker(engine::World& world) {
    using game::DemoShootAI;
    auto& striker = world.createObject("DemoShootAI").addComponent<DemoShootAI>();
    world.service<Descriptions>().add(
        Describe<DemoShootAI>(striker, "DemoShootAI")
            .field("forceShootByAI", &DemoShootAI::forceShootByAI)
            .field("shootAfter", &DemoShootAI::shootAfter)
            .operation("AutoShoot", {{ValueSpec::flag()}},
                       [](DemoShootAI& s, const OperationArguments& a) { s.AutoShoot(a.flag(0)); }));
    return striker;
}

// Creates the controller for a player in goal, described in the same way as the computer striker.
game::DemoGoalKeeper& buildPlayerKeeper(engine::World& world) {
    using game::DemoGoalKeeper;
    auto& object = world.createObject("DemoGoalKeeper");
    auto& keeper = object.addComponent<DemoGoalKeeper>();
    // The drag control sits on the same object as the keeper controller, so the two exist and go
    // together. It is not described, and only the controller is returned.
    object.addComponent<game::KeeperDrag>();
    world.service<Descriptions>().add(
        Describe<DemoGoalKeeper>(keeper, "DemoGoalKeeper")
            .field("shootAfter", &DemoGoalKeeper::shootAfter)
            .field("forceGKAtInit", &DemoGoalKeeper::forceGKAtInit)
            .operation("AutoShoot", {{ValueSpec::flag()}},
                       [](DemoGoalKeeper& k, const OperationArguments& a) { k.AutoShoot(a.flag(0)); }));
    return keeper;
}

} // namespace scenes
