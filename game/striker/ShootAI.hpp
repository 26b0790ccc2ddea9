#pragma once

#include "engine/anim/Keyframes.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/WorldSlot.hpp"
#include "engine/tween/Easing.hpp"
#include "game/kick/Shoot.hpp"
#include "game/moments/ShootAIMoments.hpp"
#include "game/shared/Direction.hpp"
#include "game/striker/DataShootAI.hpp"

#include <array>
#include <glm/vec3.hpp>
#include <span>
#include <vector>

namespace game {

class MyMultiSelection;

// The ball's kick with a computer striker on top. `shoot` announces a kick like a swipe does,
// generates a curved path from the goal line back to the ball, and then, frame by frame, sets the
// ball's velocity so that it flies through the path's points until it is close to the goal;
// physics does the rest, so judging, saves, posts and the net treat it as any kick. The
// player's swipe stays live only while the AI keeps goal (or `swipeAgainstPlayer` is set) and
// `willBeShootByUser` is set.
class ShootAI : public Shoot, public moments::ShootAI {
public:
    ShootAI();

    inline static engine::WorldSlot<ShootAI> shareAI;

    // Tunables.
    float _curveLevel = 0.0f; // 0: any bend up to the limit; 1: at least 95 % of it
    float _difficulty = 0.5f; // 0: anywhere on the side; 1: next to the post
    bool willBeShootByUser = true;
    // Two players on one screen: the swipe kicks while the other player keeps goal too.
    bool swipeAgainstPlayer = false;
    Direction _shootDirection = Direction::Both;
    float yEnd = 2.36f;   // shown and set by the striker panel; the path does not read it
    float yMiddle = 2.8f; // likewise
    engine::EaseType easeType = engine::EaseType::CubicInOut;
    // How far the middle point may bend toward the end point's side, over the ball's depth from
    // 16.5 m (0) to 32 m (1); its values are clamped to [0, 1].
    engine::Keyframes<float> _animationCurve;
    // Heights by ball distance, in ascending `_distance`.
    std::array<DataShootAI, 6> dataShootAI;

    // Written by every path generation.
    float _maxLeft = 0.0f;
    float _maxRight = 0.0f;
    std::vector<glm::vec3> _debugPath; // every sample of the last curve

    // The overrides, in the kick's slot order.
    void onSetUp() override;
    void onStart() override;
    void goalEvent(bool isGoal, Area area) override;
    void onFrame() override;
    void reset() override;
    void reset(float x, float z) override;
    void onDestroyed() override;

    void shoot();
    void shoot(Direction shootDirection, float curveLevel, float difficulty);

    // The path for a kick from `ballPostion`: the curve's point at z = -3, then the samples
    // farther from the goal line than the control limit, nearest the goal first.
    std::vector<glm::vec3> createPath(Direction direction, float curveLevel, float difficulty, glm::vec3 ballPostion);
    // The point at depth z of the eased curve through `points`, sampled with `slide` slices;
    // the zero vector when no sample lies beyond z.
    static glm::vec3 findPointInPathAtZ(engine::EaseFunction ease, std::span<const glm::vec3> points, int slide,
                                        float z);

    const std::vector<glm::vec3>& ballPath() const { return _ballPath; }
    int pathIndex() const { return _index; }
    bool isShootByAI() const { return _isShootByAI; }
    bool takesSwipes() const override {
        return (_keeperIsAI || swipeAgainstPlayer) && willBeShootByUser && Shoot::takesSwipes();
    }
    float targetVerticalSpeed() const { return yVelocityTarget; }

private:
    void keeperControlChanged(bool isAIControl) { _keeperIsAI = isAIControl; }
    void steer();
    void placeMarkers();
    DataShootAI heightsAt(float distance) const;

    std::vector<glm::vec3> _ballPath;
    int _index = 0;
    bool _isShootByAI = false;
    engine::Handle<MyMultiSelection> _multiSelection;
    float _remainTimeToNextPointZ = 0.0f;
    float yVelocityTarget = 0.0f;
    float angleZY = 0.0f;
    bool _isDown = false;
    // Mirrors the keeper's sideways controller: its moment reports every change of who keeps.
    bool _keeperIsAI = false;
};

} // namespace game
