#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "game/shared/Area.hpp"

#include <glm/vec2.hpp>

namespace engine {
class KeyValueStore;
class SceneObject;
class TrailRenderer;
} // namespace engine

namespace game {

// The coach that teaches the swipe: "Swipe up from the ball" and a ghost finger that, over and
// over while the ball waits for the player's swipe, presses on the ball, swipes up toward the goal
// and then curls sideways. It shows until the player's first goal (kept in the store, so a
// player who has scored is not taught again), and again after `_rejectionsToShow` swipes in a row
// that kicked nothing (too short, sideways, downward), until the next kick. It hides while the
// finger is down.
class SwipeHint : public engine::Component {
public:
    // Set once the player's swipe has scored.
    static constexpr const char* kScoredKey = "swipe-scored";
    static bool hasScored(const engine::KeyValueStore& store);

    // One loop of the ghost finger: pressing on the ball, the swipe, the curl, lifting off, and
    // a pause with nothing shown before the next.
    static constexpr float kPressTime = 0.35f;
    static constexpr float kSwipeTime = 0.55f;
    static constexpr float kCurlTime = 0.6f;
    static constexpr float kLiftTime = 0.4f;
    static constexpr float kPauseTime = 0.5f;
    static constexpr float kLoopTime = kPressTime + kSwipeTime + kCurlTime + kLiftTime + kPauseTime;

    engine::Handle<engine::SceneObject> _hint;   // the text, shown and hidden
    engine::Handle<engine::SceneObject> _finger; // the ghost fingertip, shown, hidden and moved
    engine::Handle<engine::TrailRenderer> _trail;
    int _rejectionsToShow = 3;
    float _fingerDepth = 1.5f;   // m in front of the camera, ahead of everything in the scene
    float _fingerRadius = 26.0f; // pixels of a 960-pixel-high screen
    float _curlAcross = 0.22f;   // of the screen's width, toward the kicker's right

    void onStart() override;
    void onDestroyed() override;
    void onAfterFrame() override;

    void OnShoot();
    void OnSwipeRejected();
    void OnVerdict(bool isGoal, Area area);

    bool isShown() const;
    bool fingerShown() const;
    int rejectedInARow() const { return _rejectedInARow; }
    // Where on the screen the ghost finger is `t` seconds into its loop, from the ball's pixel to
    // the top of the swipe and on along the curl.
    glm::vec2 fingerAt(float t, glm::vec2 ball, glm::vec2 top, float screenWidth) const;

private:
    void show(bool shown);
    void placeFinger(bool shown);

    int _rejectedInARow = 0;
    bool _scored = false;
    bool _shown = false;
    float _loop = 0.0f;
};

} // namespace game
