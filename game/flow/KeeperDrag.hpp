#pragma once

#include "engine/core/Component.hpp"

#include <glm/vec2.hpp>

namespace game {

class GoalKeeperHorizontalFly;

// Walks the player's keeper by dragging in the window: while the player keeps goal, a press
// dragged more than `_deadZone` to one side of where it began walks the keeper toward that side
// of the screen, for as long as it is held, until it is dragged back past the other side. Presses
// that start on a panel's widget belong to the widget and never walk the keeper.
//
// A quick swipe in the lower half of the screen (KeeperSwipe) dives the keeper at the point of the
// goal plane it names, when the keeper waits to be told (GoalKeeper::diveAt): once per kick.
//
// Add it after the keeper: the keeper stops a walk in every frame without a touch, and this
// step must come after that one.
class KeeperDrag : public engine::Component {
public:
    float _deadZone = 24.0f; // pixels on a 960-pixel-high screen, scaled with the screen
    // The share of the screen's height, from the bottom, in which a press may begin a walk: the
    // rest may be another player's (1: the whole screen).
    float _lowerPart = 1.0f;
    float _lowerPartLandscape = -1.0f; // the same on a landscape screen (below 0: as upright)

    void onFrame() override;

private:
    void dive(const GoalKeeperHorizontalFly& fly);

    float _pressX = 0.0f;
    bool _pressed = false;
    int _side = 0;         // the screen side walked to: -1 left, +1 right, 0 none yet
    bool _swiping = false; // the press began where a swipe may
    glm::vec2 _swipeFrom{0.0f};
    glm::vec2 _swipeTo{0.0f};
    double _swipeStart = 0.0;
};

} // namespace game
