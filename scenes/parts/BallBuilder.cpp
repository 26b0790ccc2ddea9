#include "scenes/parts/BallBuilder.hpp"

#include "engine/core/World.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "game/judging/BallTarget.hpp"
#include "game/striker/MyMultiSelection.hpp"
#include "game/striker/ShootAI.hpp"
#include "scenes/parts/SceneMaterials.hpp"

namespace scenes {

namespace {
constexpr float kBallRadius = 0.11f;
} // namespace

BallParts buildBall(engine::World& world) {
    auto& aim = world.createObject("BallAim");
    auto& ball = world.createObject("Ball", &aim);
    ball.setTag("Ball");
    ball.setLocalPosition({0.0f, 0.16f, -20.0f});
    auto& collider = ball.addComponent<engine::SphereCollider>();
    collider.setRadius(kBallRadius);
    collider.setRestitution(0.6f);
    collider.setFriction(0.5f);
    auto& body = ball.addComponent<engine::RigidBody>();
    body.setMass(0.43f);
    body.setDrag(0.05f);
    body.setAngularDrag(0.5f);
    body.setContinuousCollision(true);
    ball.addComponent<engine::MeshRenderer>(engine::Mesh::sphere(kBallRadius),
                                            std::vector{makeMaterial(world, "Diffuse", {1, 1, 1, 1}, "Ball/ball")});
    auto& trail = ball.addComponent<engine::TrailRenderer>();
    trail.startWidth = 0.16f;
    trail.color = {1.0f, 1.0f, 1.0f, 0.45f};

    auto& shadow = world.createObject("BallShadow");
    shadow.setLocalEulerAngles({90.0f, 0.0f, 0.0f});
    shadow.addComponent<engine::MeshRenderer>(engine::Mesh::quad({0.4f, 0.4f}),
                                              std::vector{makeMaterial(world, "Shadow", {0, 0, 0, 0.45f})});

    // The tracker's own object is the marker the keeper defends.
    auto& targetObject = world.createObject("BallTarget");
    auto& previous = world.createObject("BallTargetPrevious");
    auto& endPoint = world.createObject("EndPoint");
    endPoint.setEulerAngles({90.0f, 0.0f, 0.0f}); // up axis along +z: the goal plane's normal
    auto& target = targetObject.addComponent<game::BallTarget>();
    target._ball = &ball;
    target._ballTarget = &targetObject;
    target._ballTargetPrevious = &previous;
    target._endPoint = &endPoint;

    auto& shoot = ball.addComponent<game::ShootAI>();
    shoot._ball = &body;
    shoot._ballTarget = &targetObject;
    shoot._ballShadow = &shadow;
    shoot._effect = &trail;
    // From 16.5 m the bend toward the end point's side may use 40 % of the room, rising to all of
    // it at 32 m, where a curling shot has the length to come back inside the post.
    shoot._animationCurve.add(0.0f, 0.4f);
    shoot._animationCurve.add(1.0f, 1.0f);
    ball.addComponent<game::MyMultiSelection>();
    return {&shoot, &shoot, &target};
}

} // namespace scenes
