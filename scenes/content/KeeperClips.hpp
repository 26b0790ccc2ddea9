#pragma once

#include "game/keeper/KeeperDive.hpp"
#include "scenes/content/KeeperPose.hpp"

#include <memory>
#include <vector>

namespace engine {
class AnimationClip;
}

namespace scenes {

// The keeper's animation clips for one level's dive design, authored in code: standing, side
// steps, dives to either side (near or far, low to high), catches in front of the body, the
// recovery after a save, and for the clone the reach each dive ends with.
class KeeperClips {
public:
    using Clip = std::shared_ptr<const engine::AnimationClip>;
    using Side = KeeperSkeleton::Side;

    // The animation event at the end of the recovery.
    static constexpr const char* kRecoveredEvent = "onAnimEnd_Idle";

    explicit KeeperClips(const game::KeeperDive& dive) : dive_(dive) {}

    static Clip idle();
    // Side steps toward the keeper's left (+x in the world) or right.
    static Clip move(Side side);

    // A dive to `side`, for a ball `distance` (0 near, 1 far) to the side at `height` (0 low,
    // 1 high), both as the keeper's blend parameters give them.
    Clip dive(Side side, float distance, float height) const;
    // The clone's twin of that dive: as long, holding its points where the dive ends the gloves.
    Clip diveReach(Side side, float distance, float height) const;
    // A catch in front of the body.
    Clip catchBall(float height) const;
    // Down on the ground after a dive to `side`, then back on the feet; ends with kRecoveredEvent.
    Clip getUp(Side side, float distance) const;

    float diveLength(float distance) const;
    // The "distance" values the dive's clips are authored at: near, fully stretched (the level's
    // reach) when that falls inside the scale, and far.
    std::vector<float> distances() const;
    // The dive's last pose.
    KeeperPose stretch(Side side, float distance, float height) const;

private:
    // How far to the side the glove ends for a ball at `distance`: where the ball is, up to the
    // level's reach.
    float lateralOf(float distance) const;

    game::KeeperDive dive_;
};

} // namespace scenes
