/*
 * Assembles the ball and what moves or measures it: a physics body, the striker component, a
 * trail, a flat shadow and the goal-plane markers a tracker works with. Parts are wired to one
 * another by plain pointers, so an object or component has to exist before the line that takes its
 * address. One striker component serves both as the kick and as the computer player. Once wired,
 * it is entered in the world's descriptions under both class names, which makes its fields, events
 * and operations reachable by name.
 */
#include "scenes/parts/BallBuilder.hpp"

#include "engine/core/World.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "game/judging/BallTarget.hpp"
#include "game/striker/MyMultiSelection.hpp"
#include "game/striker/ShootAI.hpp"
#include "scenes/data/Describe.hpp"
#include "scenes/data/Descriptions.hpp"
#include "scenes/parts/SceneMaterials.hpp"

#include <array>
#include <string>

namespace scenes {

namespace {

constexpr float kBallRadius = 0.11f;
// A ball spot farther out than this (m) is no pitch; it keeps the ball's maths finite.
constexpr double kFarthestSpot = 1e4;

// The sides of a computer kick by name, in the enumeration's order.
constexpr std::array<const char*, 3> kDirectionNames{"Left", "Right", "Both"};

// Casts the index of the matching name to the enumeration, so "Right", at index 1, becomes the
// value 1. Reordering the table or the enumeration alone would swap sides without an error. The
// match is case-sensitive, and an unknown or empty name gives Both.
game::Direction directionNamed(const std::string& name) {
    for (std::size_t i = 0; i < kDirectionNames.size(); ++i)
        if (name == kDirectionNames[i]) return static_cast<game::Direction>(i);
    return game::Direction::Both;
}

// One component gets two entries: the kick's own members under "Shoot", and what the computer
// striker adds under "ShootAI".
void describe(Descriptions& d, game::ShootAI& striker) {
    using game::Shoot;
    using game::ShootAI;
    using Fields = ClassDescription::TraceFields;
    const ValueSpec spot = ValueSpec::decimal(kFarthestSpot);
    d.add(Describe<Shoot>(striker, "Shoot")
              .field("_ballControlLimit", &Shoot::_ballControlLimit)
              .field("factorLeftRightMultiply", &Shoot::factorLeftRightMultiply)
              .field("_speedMin", &Shoot::_speedMin)
              .field("_speedMax", &Shoot::_speedMax)
              .field("_distanceMinZ", &Shoot::_distanceMinZ)
              .field("_enableTouch", &Shoot::_enableTouch)
              .field("_isInTutorial", &Shoot::_isInTutorial)
              .event("EventShoot", Shoot::EventShoot)
              .event("EventDidPrepareNewTurn", Shoot::EventDidPrepareNewTurn)
              .event("EventSwipeRejected", Shoot::EventSwipeRejected)
              .event("EventOnCollisionEnter", Shoot::EventOnCollisionEnter,
                     [](const engine::Collision& c) {
                         // A collision may carry no object; both fields then hold an empty view
                         // instead of reading through null.
                         const engine::SceneObject* other = c.object.get();
                         const std::string_view none;
                         return Fields{{"tag", other ? std::string_view(other->tag()) : none},
                                       {"other", other ? std::string_view(other->name()) : none}};
                     })
              .event("EventChangeSpeedZ", Shoot::EventChangeSpeedZ)
              .event("EventChangeBallZ", Shoot::EventChangeBallZ)
              .event("EventChangeBallX", Shoot::EventChangeBallX)
              .event("EventChangeBallLimit", Shoot::EventChangeBallLimit)
              .operation("reset", {{}, {spot, spot}}, [](Shoot& s, const OperationArguments& a) {
                  // The shapes declared for this operation are no argument or two spots, so any
                  // count but zero means that indexes 0 and 1 can both be read. A one-value shape
                  // would need its own branch here.
                  a.size() == 0 ? s.reset() : s.reset(a.decimal(0), a.decimal(1));
              }));
    const ValueSpec level = ValueSpec::between(0.0, 1.0);
    const ValueSpec side =
        ValueSpec::oneOf({kDirectionNames.begin(), kDirectionNames.end()}, "a side, \"Left\", \"Right\" or \"Both\"");
    // The extra callback looks the striker up through ShootAI::shareAI when it is called, where
    // the "Shoot" entry is given just the reference.
    d.add(Describe<ShootAI>(striker, "ShootAI", [] { return ShootAI::shareAI.get(); })
              .field("_curveLevel", &ShootAI::_curveLevel, level)
              .field("_difficulty", &ShootAI::_difficulty, level)
              .event("EventChangeCurveRange", ShootAI::EventChangeCurveRange)
              .operation("shoot", {{}, {side, level, level}},
                         [](ShootAI& s, const OperationArguments& a) {
                             // Without arguments the striker's own parameterless kick runs. With
                             // "Left", 0.5 and 1 the name becomes the direction at index 0 and the
                             // two numbers, both declared as 0 to 1, are passed on in that order.
                             if (a.size() == 0) {
                                 s.shoot();
                             } else {
                                 s.shoot(directionNamed(a.name(0)), a.decimal(1), a.decimal(2));
                             }
                         })
              .operation("willBeShootByUser", {{ValueSpec::flag()}},
                         [](ShootAI& s, const OperationArguments& a) { s.willBeShootByUser = a.flag(0); }));
}

} // namespace

BallParts buildBall(engine::World& world) {
    auto& aim = world.createObject("BallAim");
    auto& ball = world.createObject("Ball", &aim);
    ball.setTag("Ball");
    // The position is relative to the aim object: 20 m out on the −z side of the goal plane. With
    // a radius of 0.11 m, a centre at 0.16 leaves the ball's underside 0.05 m above the aim
    // object's height.
    ball.setLocalPosition({0.0f, 0.16f, -20.0f});
    auto& collider = ball.addComponent<engine::SphereCollider>();
    collider.setRadius(kBallRadius);
    collider.setRestitution(0.6f);
    collider.setFriction(0.5f);
    auto& body = ball.addComponent<engine::RigidBody>();
    body.setMass(0.43f);
    body.setDrag(0.05f);
    body.setAngularDrag(0.5f);
    // A fast ball can travel farther in one step than a net panel is thick: at 30 m/s, a step of
    // 1/60 s covers 0.5 m against 0.05 m. Checking only the end positions could let it pass
    // straight through.
    body.setContinuousCollision(true);
    ball.addComponent<engine::MeshRenderer>(engine::Mesh::sphere(kBallRadius),
                                            std::vector{makeMaterial(world, "Diffuse", {1, 1, 1, 1}, "Ball/ball")});
    auto& trail = ball.addComponent<engine::TrailRenderer>();
    trail.startWidth = 0.16f;
    trail.color = {1.0f, 1.0f, 1.0f, 0.45f};

    // The shadow is no child of the ball, so the ball's spin does not turn it. The quarter turn
    // about x lays the upright quad flat.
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
    // This `_ball` is the rigid body, while the tracker's field of the same name holds the scene
    // object.
    shoot._ball = &body;
    shoot._ballTarget = &targetObject;
    shoot._ballShadow = &shadow;
    shoot._effect = &trail;
    // From 16.5 m the bend toward the end point's side may use 40 % of the room, rising to all of
    // it at 32 m, where a curling shot has the length to come back inside the post.
    shoot._animationCurve.add(0.0f, 0.4f);
    shoot._animationCurve.add(1.0f, 1.0f);
    ball.addComponent<game::MyMultiSelection>();
    describe(world.service<Descriptions>(), shoot);
    return {&shoot, &shoot, &target};
}

} // namespace scenes
