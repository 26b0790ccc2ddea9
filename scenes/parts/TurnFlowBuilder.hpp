#pragma once

namespace engine {
class World;
}

namespace game {
class DemoGoalKeeper;
class DemoShoot;
class DemoShootAI;
class GoalKeeperLevel;
} // namespace game

namespace scenes {

// The turn controller ("DemoShoot") and the automatic next turn after each verdict
// ("AutoResetAfterShootFinish"), each on its own object, and the turn panel ("TurnPanel") at the
// bottom centre: the new-turn buttons, a new random spot ("NewTurnRandomButton") or the same spot
// again ("NewTurnSameButton"), and above them the free-kick wall switch ("WallKickToggle"). Build
// after the keeper and its panels: the controller picks the keeper's level at the end of the
// first frame, after they have picked theirs. The keeper's level table bounds the first level.
game::DemoShoot& buildTurnFlow(engine::World& world, const game::GoalKeeperLevel& keeper);
// The turn controller alone, for a scene whose own controller decides every turn.
game::DemoShoot& buildTurnController(engine::World& world, const game::GoalKeeperLevel& keeper);

// The computer takes every kick ("DemoShootAI"). Build after the turn flow: who keeps goal is
// settled after the keeper's level.
game::DemoShootAI& buildComputerStriker(engine::World& world);

// The player keeps goal and the computer takes every kick ("DemoGoalKeeper"), with the keeper
// walked by dragging left and right. Build after the turn flow and the keeper's panels.
game::DemoGoalKeeper& buildPlayerKeeper(engine::World& world);

} // namespace scenes
