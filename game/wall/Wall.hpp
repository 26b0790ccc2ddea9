#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/WorldSlot.hpp"
#include "game/moments/WallMoments.hpp"
#include "game/shared/Country.hpp"

#include <glm/vec3.hpp>
#include <vector>

namespace engine {
class MeshRenderer;
class SceneObject;
} // namespace engine

namespace game {

// The free-kick wall: for each ball spot it picks how many players stand in it (more the more
// central the kick), draws them at random from the pool and lines them up 11 m goal-side of the
// ball, across the line from the ball to the near post. It also dresses them in a team's uniform
// and turns them see-through while the back view is in use.
//
// The scene supplies the pool, the posts and the players' renderers (materials [0] and [1] the
// two shirt-number decals, [2] the uniform); none of them is tested here.
class Wall : public engine::Component, public moments::Wall {
public:
    inline static engine::WorldSlot<Wall> share;

    // The players not in the wall; the scene lists every player here.
    std::vector<engine::Handle<engine::SceneObject>> _bodiesEditor;
    // The players in the wall, in placing order.
    std::vector<engine::Handle<engine::SceneObject>> _bodies;
    engine::Handle<engine::SceneObject> _poleLeft;
    engine::Handle<engine::SceneObject> _poleRight;
    // A wall is wanted for the current kick.
    bool _isWall = false;
    std::vector<engine::Handle<engine::MeshRenderer>> _renderers;

    static constexpr float kDistanceFromBall = 11.0f;
    static constexpr float kPlayerSpacing = 0.5f;

    void onSetUp() override;

    bool IsWall() const { return _isWall; }
    void IsWall(bool value);

    void SetActiveWall(bool active);
    // Shows or hides every player of both lists where they stand; the wall is not re-placed.
    void OnToggle_Wall(bool val) { SetActiveWall(val); }

    // Builds this kick's wall in front of the ball (world position) and raises `EventSetWall`. A
    // pool that holds fewer players than the angle asks for gives a wall of every player it has:
    // a short wall still guards the near post, which is what the wall is for (the scene is told
    // once, in the log).
    void setWall(glm::vec3 ballPosition);
    // Where the players of the wall stand, in placing order.
    std::vector<glm::vec3> playerPositions() const;
    // Opaque for the front view, see-through (alpha 0.4) for the back view.
    void setWallAlpha(bool isFront);
    // Every player in the team's uniform, each decal with its own random number from 2 to 21.
    void setWallUniform(Country country);

    // The players a wall gets for a kick at `angle` degrees off the centre line (sign ignored).
    static int playersForAngle(float angle);

private:
    bool _warnedSmallPool = false;
};

} // namespace game
