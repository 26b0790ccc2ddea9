#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace engine {
class SceneObject;
}

namespace game {

// The hint that teaches the swipe ("Swipe up from the ball"): shown from the first frame until
// the player's first kick of the program's run, and again after `_rejectionsToShow` swipes in a
// row that kicked nothing (too short, sideways, downward), until the next kick.
class SwipeHint : public engine::Component {
public:
    engine::Handle<engine::SceneObject> _hint; // shown and hidden
    int _rejectionsToShow = 3;

    void onStart() override;
    void onDestroyed() override;

    void OnShoot();
    void OnSwipeRejected();

    bool isShown() const;
    int rejectedInARow() const { return _rejectedInARow; }

private:
    void show(bool shown);

    int _rejectedInARow = 0;
};

} // namespace game
