/*
 * Builds the goalkeeper as scene objects and connects the components that play him. Data comes
 * first: each level row gives a pair of animation controllers, and row order is the level index
 * from then on. The clone and the bone hierarchy follow, then the components on the root object,
 * which are handed pointers to the animator and the bones. One table of body parts then drives
 * both the colliders and the visible meshes, so the figure on screen and the one the ball meets
 * stay together. The descriptions come last because they read the finished parts.
 */
#include "scenes/parts/KeeperRigBuilder.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/AddCollider.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "game/keeper/GoalKeeper.hpp"
#include "game/keeper/GoalKeeperBodyPart.hpp"
#include "game/keeper/GoalKeeperClone.hpp"
#include "game/keeper/GoalKeeperHorizontalFly.hpp"
#include "game/keeper/GoalKeeperLevel.hpp"
#include "game/keeper/GoalKeeperRootMotion.hpp"
#include "scenes/content/KeeperControllers.hpp"
#include "scenes/content/KeeperData.hpp"
#include "scenes/content/KeeperPose.hpp"
#include "scenes/data/Describe.hpp"
#include "scenes/data/Descriptions.hpp"
#include "scenes/parts/SceneMaterials.hpp"

#include <array>
#include <utility>

namespace scenes {

namespace {

using S = KeeperSkeleton;
using Material = std::shared_ptr<engine::Material>;

// The keeper stands half a metre in front of the goal line, facing the kicker.
const glm::vec3 kStartPosition{0.0f, 0.0f, -0.5f};
// A half turn about y, used for both the keeper and his clone so that their left and right agree.
const glm::vec3 kFacingTheKicker{0.0f, 180.0f, 0.0f};

// One material for each kind of surface. A body part names its material by pointer to member, so
// the left and right sides of the figure share the same one.
struct Kit {
    Material shirt;
    Material shorts;
    Material socks;
    Material skin;
    Material gloves;
    Material boots;
};

// A lime shirt and socks no national side in the wall wears, black shorts and white gloves.
Kit makeKit(engine::World& world) {
    // The values fill Kit in member order: shirt, shorts, socks, skin, gloves, boots. All six have
    // the same type, so a swapped pair compiles and shows only on screen.
    return {makeMaterial(world, "Diffuse", {0.62f, 0.9f, 0.12f, 1.0f}),
            makeMaterial(world, "Diffuse", {0.08f, 0.08f, 0.1f, 1.0f}),
            makeMaterial(world, "Diffuse", {0.55f, 0.82f, 0.1f, 1.0f}),
            makeMaterial(world, "Diffuse", {0.86f, 0.66f, 0.5f, 1.0f}),
            makeMaterial(world, "Diffuse", {0.97f, 0.97f, 0.97f, 1.0f}),
            makeMaterial(world, "Diffuse", {0.05f, 0.05f, 0.05f, 1.0f})};
}

// What one bone carries: its collider and the piece of the figure drawn on it.
struct BodyPart {
    S::Bone bone;
    engine::ColliderShape::Kind shape;
    glm::vec3 center; // in the bone's frame
    glm::vec3 size;   // capsule: (radius, height, 0); sphere: (radius, 0, 0); box: full size
    // In the drawn figure only a capsule is turned by this; the spheres and boxes in the table
    // carry Y.
    engine::ColliderAxis axis;
    // Resolved against a Kit when the mesh is built, so the table can be constant although the
    // materials are made for each world.
    Material Kit::*material;
};

using K = engine::ColliderShape::Kind;
using A = engine::ColliderAxis;

// The size is fixed at 15: an entry too many fails to compile, but one too few leaves a zeroed
// part whose material pointer is null. A foot's box is centred at z = 0.07 and is 0.26 long, so it
// runs from 0.07 - 0.13 = -0.06 to 0.07 + 0.13 = 0.20, and its top is level with the bone (-0.04 +
// 0.04 = 0).
const std::array<BodyPart, 15> kBody{{
    {S::Hips, K::Capsule, {0.0f, 0.0f, 0.0f}, {0.15f, 0.42f, 0.0f}, A::X, &Kit::shorts},
    {S::Chest, K::Capsule, {0.0f, 0.0f, 0.0f}, {0.18f, 0.62f, 0.0f}, A::Y, &Kit::shirt},
    {S::Head, K::Sphere, {0.0f, 0.1f, 0.0f}, {0.12f, 0.0f, 0.0f}, A::Y, &Kit::skin},
    {S::LeftUpperArm, K::Capsule, {0.0f, -0.15f, 0.0f}, {0.065f, 0.36f, 0.0f}, A::Y, &Kit::shirt},
    {S::LeftForearm, K::Capsule, {0.0f, -0.135f, 0.0f}, {0.06f, 0.32f, 0.0f}, A::Y, &Kit::shirt},
    {S::LeftHand, K::Sphere, S::kGloveOffset, {0.11f, 0.0f, 0.0f}, A::Y, &Kit::gloves},
    {S::RightUpperArm, K::Capsule, {0.0f, -0.15f, 0.0f}, {0.065f, 0.36f, 0.0f}, A::Y, &Kit::shirt},
    {S::RightForearm, K::Capsule, {0.0f, -0.135f, 0.0f}, {0.06f, 0.32f, 0.0f}, A::Y, &Kit::shirt},
    {S::RightHand, K::Sphere, S::kGloveOffset, {0.11f, 0.0f, 0.0f}, A::Y, &Kit::gloves},
    {S::LeftUpLeg, K::Capsule, {0.0f, -0.22f, 0.0f}, {0.09f, 0.48f, 0.0f}, A::Y, &Kit::shorts},
    {S::LeftLeg, K::Capsule, {0.0f, -0.21f, 0.0f}, {0.065f, 0.46f, 0.0f}, A::Y, &Kit::socks},
    {S::LeftFoot, K::Box, {0.0f, -0.04f, 0.07f}, {0.11f, 0.08f, 0.26f}, A::Y, &Kit::boots},
    {S::RightUpLeg, K::Capsule, {0.0f, -0.22f, 0.0f}, {0.09f, 0.48f, 0.0f}, A::Y, &Kit::shorts},
    {S::RightLeg, K::Capsule, {0.0f, -0.21f, 0.0f}, {0.065f, 0.46f, 0.0f}, A::Y, &Kit::socks},
    {S::RightFoot, K::Box, {0.0f, -0.04f, 0.07f}, {0.11f, 0.08f, 0.26f}, A::Y, &Kit::boots},
}};

// Gloves count as arms here. A bone missing from this list is treated as body, so a new arm bone
// would be marked as blocking until it is added.
bool isArm(S::Bone bone) {
    return bone == S::LeftUpperArm || bone == S::LeftForearm || bone == S::LeftHand || bone == S::RightUpperArm ||
           bone == S::RightForearm || bone == S::RightHand;
}

// Gives one bone its collider, its rigid body and the link back to the keeper. The keeper
// component must already exist, since each part stores its address.
void addCollider(engine::SceneObject& bone, const BodyPart& part, game::GoalKeeper& keeper) {
    bone.setTag("Player");
    engine::Collider* collider = &engine::addCollider(bone, part.shape, part.size, part.axis);
    collider->setCenter(part.center);
    // Gloves grip: a ball that meets one loses most of its speed along it instead of skidding on
    // into the net; the kit is a little less sticky.
    const bool glove = part.bone == S::LeftHand || part.bone == S::RightHand;
    collider->setRestitution(glove ? 0.6f : 0.4f);
    collider->setFriction(glove ? 2.0f : 1.0f);
    // Swipes aim past the keeper at the goal, not at him.
    collider->setLayer(engine::kIgnoreRaycastLayer);
    // Kinematic, so the bone goes where the animation puts it and a hit by the ball can't push it
    // away.
    bone.addComponent<engine::RigidBody>().setKinematic(true);
    auto& body = bone.addComponent<game::GoalKeeperBodyPart>();
    body.keeper = &keeper;
    // True for the head, chest, hips and legs, 9 of the 15 parts; false for the 6 arm and glove
    // parts.
    body.blocks = !isArm(part.bone);
}

// Draws one part as a child of its bone: it follows the animation, and a turn or scale given to
// the mesh leaves the collider on the bone itself untouched.
void addFigure(engine::World& world, engine::SceneObject& bone, const BodyPart& part, const Kit& kit) {
    auto& piece = world.createObject(std::string(S::name(part.bone)) + "Mesh", &bone);
    // The same centre as the collider's, so the mesh covers the shape the ball hits.
    piece.setLocalPosition(part.center);
    std::shared_ptr<engine::Mesh> mesh;
    switch (part.shape) {
    case K::Capsule:
        mesh = engine::Mesh::capsule(part.size.x, part.size.y, 16, 4);
        // The capsule mesh stands along y; a quarter turn about z lays it along x, as the hips
        // need. Only X is handled, so a part along Z would need a turn of its own.
        if (part.axis == A::X) piece.setLocalEulerAngles({0.0f, 0.0f, 90.0f});
        break;
    case K::Sphere:
        // With the scale below, a glove of radius 0.11 is drawn with half extents 0.11, 0.1265 and
        // 0.066, while its collider stays a full sphere.
        mesh = engine::Mesh::sphere(part.size.x, 16, 10);
        // Gloves are flat and long, not balls.
        if (part.bone == S::LeftHand || part.bone == S::RightHand) piece.setLocalScale({1.0f, 1.15f, 0.6f});
        break;
    case K::Box:
    case K::Cylinder:
        mesh = engine::Mesh::box(part.size);
        break;
    }
    piece.addComponent<engine::MeshRenderer>(mesh, std::vector{kit.*part.material});
}

// Bones in skeleton order (every parent before its children), standing in the ready stance so
// that the arms' IK chains start with bent elbows.
std::array<engine::SceneObject*, S::BoneCount> buildSkeleton(engine::World& world, engine::SceneObject& root) {
    std::array<engine::SceneObject*, S::BoneCount> bones{};
    const KeeperPose stance = KeeperPose::ready();
    for (int b = 0; b < S::BoneCount; ++b) {
        const auto bone = static_cast<S::Bone>(b);
        // BoneCount as the parent means there is none, and the bone hangs from the root object.
        // For any other bone the parent's slot must be filled by now, or its null would be passed
        // on as the parent.
        const S::Bone up = S::parent(bone);
        auto& object = world.createObject(std::string(S::name(bone)), up == S::BoneCount ? &root : bones[up]);
        // Only the hips take their position from the stance; every other bone keeps its fixed
        // offset from its parent and is just rotated.
        object.setLocalPosition(bone == S::Hips ? stance.hips : S::restOffset(bone));
        object.setLocalRotation(stance.rotation(bone));
        bones[static_cast<std::size_t>(b)] = &object;
    }
    return bones;
}

// The clone gets an animator of its own but no bones, colliders or meshes here, just two child
// points that its component keeps.
game::GoalKeeperClone& addClone(engine::World& world, const KeeperControllers& first) {
    auto& clone = world.createObject("GoalKeeperClone");
    clone.setPosition({0.0f, 0.0f, 6.0f}); // out of the way behind the goal; it is never drawn
    clone.setEulerAngles(kFacingTheKicker);
    auto& left = world.createObject("PointLeft", &clone);
    auto& right = world.createObject("PointRight", &clone);
    clone.addComponent<engine::Animator>().setController(first.clone);
    auto& component = clone.addComponent<game::GoalKeeperClone>();
    component._pointLeft = &left;
    component._pointRight = &right;
    return component;
}

// Dereferences the keeper, rootMotion, fly and levels pointers at once, so all four must be set
// before the call.
void describe(Descriptions& d, const KeeperParts& parts) {
    using game::GoalKeeper;
    using game::GoalKeeperHorizontalFly;
    using game::GoalKeeperLevel;
    using game::GoalKeeperRootMotion;
    d.add(Describe<GoalKeeper>(*parts.keeper, "GoalKeeper")
              .field("_weight", &GoalKeeper::_weight)
              .field("isEvaluateTarget", &GoalKeeper::isEvaluateTarget)
              .field("_minDistance", &GoalKeeper::_minDistance)
              .field("_maxDistance", &GoalKeeper::_maxDistance)
              .field("_minHeight", &GoalKeeper::_minHeight)
              .field("_maxHeight", &GoalKeeper::_maxHeight)
              .field("_predictFactor", &GoalKeeper::_predictFactor)
              .field("_delayFactor", &GoalKeeper::_delayFactor)
              .field("_goalKeeperZ", &GoalKeeper::_goalKeeperZ)
              .event("EventBallHitGK", GoalKeeper::EventBallHitGK)
              .operation("reset", [](GoalKeeper& k) { k.reset(); }));
    d.add(Describe<GoalKeeperRootMotion>(*parts.rootMotion, "GoalKeeperRootMotion")
              .field("baseSpeed", &GoalKeeperRootMotion::baseSpeed)
              .field("_shouldMove", &GoalKeeperRootMotion::_shouldMove));
    d.add(Describe<GoalKeeperHorizontalFly>(*parts.fly, "GoalKeeperHorizontalFly")
              .field("_postSaveMoveDuration", &GoalKeeperHorizontalFly::_postSaveMoveDuration)
              .event("EventChangeFlyDistance", GoalKeeperHorizontalFly::EventChangeFlyDistance)
              .event("EventChangeIsAIControl", GoalKeeperHorizontalFly::EventChangeIsAIControl)
              .operation("IsAIControl", {{ValueSpec::flag()}},
                         [](GoalKeeperHorizontalFly& f, const OperationArguments& a) { f.IsAIControl(a.flag(0)); })
              .operation("MoveGKToLeft", [](GoalKeeperHorizontalFly& f) { f.MoveGKToLeft(); })
              .operation("MoveGKToRight", [](GoalKeeperHorizontalFly& f) { f.MoveGKToRight(); }));
    // The bound for setLevel is read from the table once, here, so the level table must already be
    // in place.
    d.add(Describe<GoalKeeperLevel>(*parts.levels, "GoalKeeperLevel")
              .event("EventChangeLevel", GoalKeeperLevel::EventChangeLevel,
                     [](game::LevelGK row, int index) {
                         return ClassDescription::TraceFields{{"index", index},
                                                              {"responsive", row._responsive},
                                                              {"moveSpeed", row._moveSpeed},
                                                              {"flyDistance", row._flyDistance}};
                     })
              .operation("setLevel", {{ValueSpec::whole(0, parts.levels->_table.playerLevel())}},
                         [](GoalKeeperLevel& l, const OperationArguments& a) { l.setLevel(a.whole(0)); })
              .operation("setGKControlByHuman", [](GoalKeeperLevel& l) { l.setGKControlByHuman(); })
              .operation("setGKPreviousLevel", [](GoalKeeperLevel& l) { l.setGKPreviousLevel(); }));
}

} // namespace

KeeperParts buildKeeper(engine::World& world) {
    KeeperData data = KeeperData::loadOrShipped(world);
    std::vector<KeeperControllers> controllers;
    // One pair for each row, in row order; this has to run before the rows are moved out of data
    // further down.
    for (const game::KeeperLevel& level : data.levels.rows())
        controllers.push_back(KeeperControllers::build(level.dive));
    // Only a build whose shipped copy is refused too has no levels: the keeper then stands in the
    // default design, and every level is refused with a warning.
    if (controllers.empty()) controllers.push_back(KeeperControllers::build(game::KeeperDive{}));

    KeeperParts parts{};
    // front() needs at least one pair, which the fallback above guarantees.
    parts.clone = &addClone(world, controllers.front());

    auto& root = world.createObject("GoalKeeper");
    root.setPosition(kStartPosition);
    root.setEulerAngles(kFacingTheKicker);
    const auto bones = buildSkeleton(world, root);

    // Until the first level is set the keeper plays level 0's controller.
    auto& animator = root.addComponent<engine::Animator>();
    animator.setController(controllers.front().keeper);
    // Each chain runs from upper arm through forearm to hand, so the skeleton has to exist before
    // this loop.
    for (S::Side side : {S::Side::Left, S::Side::Right}) {
        animator.setIkChain(side == S::Side::Left ? engine::IkGoal::LeftHand : engine::IkGoal::RightHand,
                            *bones[S::upperArm(side)], *bones[S::forearm(side)], *bones[S::hand(side)]);
    }

    auto& keeper = root.addComponent<game::GoalKeeper>();
    keeper.orrinFreeHitWeight = data.orrinFreeHitWeight;
    keeper.distanceWeight = data.distanceWeight;
    keeper.armLeft = {bones[S::LeftUpperArm], bones[S::LeftForearm], bones[S::LeftHand]};
    keeper.armRight = {bones[S::RightUpperArm], bones[S::RightForearm], bones[S::RightHand]};
    parts.keeper = &keeper;
    parts.rootMotion = &root.addComponent<game::GoalKeeperRootMotion>();
    parts.fly = &root.addComponent<game::GoalKeeperHorizontalFly>();
    parts.fly->_curve = data.flyCurve;
    parts.levels = &root.addComponent<game::GoalKeeperLevel>();
    parts.levels->_animator = &animator;
    // The table is moved, not copied: data.levels must not be read after this line.
    parts.levels->_table = std::move(data.levels);
    // Both lists are filled in step with the table, so index 2 in either belongs to row 2. In the
    // fallback each list holds one entry while the table has no rows.
    for (const KeeperControllers& level : controllers) {
        parts.levels->_animatorControllers.push_back(level.keeper);
        parts.levels->_animatorControllerClones.push_back(level.clone);
    }

    // The materials are shared pointers, so the renderers can keep them after this local kit is
    // gone.
    const Kit kit = makeKit(world);
    for (const BodyPart& part : kBody) {
        engine::SceneObject& bone = *bones[part.bone];
        addCollider(bone, part, keeper);
        addFigure(world, bone, part, kit);
    }

    describe(world.service<Descriptions>(), parts);
    return parts;
}

} // namespace scenes
