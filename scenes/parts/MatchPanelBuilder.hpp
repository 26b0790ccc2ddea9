#pragma once

namespace engine {
class World;
}

namespace game {
class Shoot;
class SimpleMatchLogic;
class TwoPlayerMatch;
} // namespace game

namespace scenes {

// The duel against the computer ("SimpleMatchLogic", with the keeper walked by dragging while
// the player keeps), with its scoreboard ("MatchPanel", between
// the goal and the ball): the goals of each side ("TextCountGoalMe", "TextCountGoalAI"), the pair
// ("TextCountTurn"), the computer's strength ("TextLevelShootAI") and its slider
// ("ShootAILevelSlider", below the ball); the restart button ("RestartButton", bottom centre) and the result
// panel of MatchResultBuilder ("ResultPanel", hidden during play, "You" against "CPU"), whose
// "Play again" restarts the match. Build after the play
// scene: the match's start comes after every other controller's at the end of the first frame.
game::SimpleMatchLogic& buildDuelMatch(engine::World& world);

// The duel of two players on one screen ("TwoPlayerMatch"), with its scoreboard: each player's
// goals ("TextGoalsPlayer1", "TextGoalsPlayer2"), the pair, who kicks and who keeps
// ("TextKicker", "TextKeeper"); the restart button and the result panel as in the duel ("Player 1" against "Player 2").
// The keeper walks by its Left and Right buttons, or by a drag that begins along the bottom of the screen, below the
// ball; every other press is the kicker's, handed to `ball`.
game::TwoPlayerMatch& buildTwoPlayerMatch(engine::World& world, game::Shoot& ball);

} // namespace scenes
