#include "scenes/parts/PitchBuilder.hpp"

#include "engine/core/World.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/PhysicsLayers.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "scenes/parts/PitchMarkings.hpp"
#include "scenes/parts/SceneMaterials.hpp"

namespace scenes {

namespace {

// The tiles' sizes, as painted by the asset generator.
constexpr glm::vec2 kGrassTile{11.0f, 11.0f};
constexpr glm::vec2 kCrowdTile{8.0f, 6.5f};
constexpr glm::vec2 kBoardsTile{16.0f, 1.0f};

// Drawn before everything else on the ground, and the markings right after it, so that they lie
// on the turf and under whatever stands on them.
constexpr int kTurfQueue = engine::Material::kGeometryQueue - 20;
constexpr int kMarkingsQueue = engine::Material::kGeometryQueue - 10;

using MaterialPtr = std::shared_ptr<engine::Material>;

// A tagged box that the physics holds still.
engine::BoxCollider& addBox(engine::World& world, const char* name, const char* tag, glm::vec3 center, glm::vec3 size) {
    auto& box = world.createObject(name);
    box.setTag(tag);
    box.setPosition(center);
    auto& collider = box.addComponent<engine::BoxCollider>();
    collider.setSize(size);
    return collider;
}

void addObstacle(engine::World& world, const char* name, glm::vec3 center, glm::vec3 size,
                 const MaterialPtr& material) {
    auto& collider = addBox(world, name, "Obstacle", center, size);
    collider.sceneObject().addComponent<engine::MeshRenderer>(engine::Mesh::box(size), std::vector{material});
}

engine::BoxCollider& addGround(engine::World& world, const char* name, glm::vec3 center, glm::vec3 size) {
    auto& collider = addBox(world, name, "Ground", center, size);
    collider.setFriction(0.8f);
    collider.setRestitution(0.5f);
    return collider;
}

// An unseen wall round the outskirts: it stops the ball as a stand does, and swipes aim through it
// at the sky as before.
void addBoundary(engine::World& world, glm::vec3 center, glm::vec3 size) {
    addBox(world, "Boundary", "Obstacle", center, size).setLayer(engine::kIgnoreRaycastLayer);
}

void addScenery(engine::World& world, const char* name, glm::vec3 center, std::shared_ptr<engine::Mesh> mesh,
                const MaterialPtr& material) {
    auto& o = world.createObject(name);
    o.setPosition(center);
    o.addComponent<engine::MeshRenderer>(std::move(mesh), std::vector{material});
}

void buildTurf(engine::World& world) {
    addGround(world, "Ground", {0.0f, -0.5f, -30.0f}, {140.0f, 1.0f, 160.0f});

    auto turf = makeTiledMaterial(world, "Pitch", glm::vec4(1.0f), "Pitch/grass", kGrassTile);
    turf->setRenderQueue(kTurfQueue);
    // The turf only inside the stands: drawn first, whatever lay beyond them would be shaded only to
    // be covered by them.
    addScenery(world, "Pitch", {0.0f, 0.0f, -28.0f}, engine::Mesh::plane({92.0f, 76.0f}), turf);

    auto lines = makeMaterial(world, "Markings", glm::vec4(1.0f), "Pitch/line");
    lines->setRenderQueue(kMarkingsQueue);
    addScenery(world, "PitchLines", glm::vec3(0.0f), PitchMarkings::lines(), lines);
    auto spots = makeMaterial(world, "Markings", glm::vec4(1.0f), "Pitch/spot");
    spots->setRenderQueue(kMarkingsQueue);
    addScenery(world, "PitchSpots", glm::vec3(0.0f), PitchMarkings::spots(), spots);
}

// Stands close the view on every side: behind the goal the high one the launch ray meets over the
// bar, along both touchlines and behind the kicker lower ones, meeting at the corners; a roof
// overhangs each. Boards stand either side of the goal. Stands and boards stop the ball and the
// ray ("Obstacle"); the roofs are only seen.
void buildStands(engine::World& world) {
    const auto crowd = makeTiledMaterial(world, "Stadium", {1.06f, 1.06f, 1.05f, 1.0f}, "Stadium/crowd", kCrowdTile);
    const auto sideCrowd =
        makeTiledMaterial(world, "Stadium", {0.92f, 0.92f, 0.93f, 1.0f}, "Stadium/crowd", kCrowdTile);
    const auto boards = makeTiledMaterial(world, "Board", glm::vec4(1.0f), "Stadium/boards", kBoardsTile);
    // The first five in the order the physics world has always had them.
    addObstacle(world, "StandBehindGoal", {0.0f, 12.0f, 9.0f}, {90.0f, 24.0f, 2.0f}, crowd);
    addObstacle(world, "BoardLeft", {-22.0f, 0.5f, 4.0f}, {30.0f, 1.0f, 0.2f}, boards);
    addObstacle(world, "BoardRight", {22.0f, 0.5f, 4.0f}, {30.0f, 1.0f, 0.2f}, boards);
    addObstacle(world, "StandLeft", {-45.0f, 8.0f, -20.0f}, {2.0f, 16.0f, 70.0f}, sideCrowd);
    addObstacle(world, "StandRight", {45.0f, 8.0f, -20.0f}, {2.0f, 16.0f, 70.0f}, sideCrowd);
    // Beyond where the camera's opening flight starts (60 m out), so that it starts inside the ground.
    addObstacle(world, "StandLeftEnd", {-45.0f, 8.0f, -59.5f}, {2.0f, 16.0f, 9.0f}, sideCrowd);
    addObstacle(world, "StandRightEnd", {45.0f, 8.0f, -59.5f}, {2.0f, 16.0f, 9.0f}, sideCrowd);
    addObstacle(world, "StandBehindKicker", {0.0f, 8.0f, -65.0f}, {92.0f, 16.0f, 2.0f}, crowd);

    const auto roof = makeMaterial(world, "Stadium", {0.2f, 0.21f, 0.25f, 1.0f});
    addScenery(world, "RoofBehindGoal", {0.0f, 24.4f, 6.0f}, engine::Mesh::box({92.0f, 0.8f, 8.0f}), roof);
    addScenery(world, "RoofLeft", {-42.0f, 16.4f, -25.0f}, engine::Mesh::box({8.0f, 0.8f, 80.0f}), roof);
    addScenery(world, "RoofRight", {42.0f, 16.4f, -25.0f}, engine::Mesh::box({8.0f, 0.8f, 80.0f}), roof);
    addScenery(world, "RoofBehindKicker", {0.0f, 16.4f, -62.0f}, engine::Mesh::box({92.0f, 0.8f, 8.0f}), roof);
}

} // namespace

void buildOutskirts(engine::World& world) {
    // Boxes of their own rather than one wider ground: contacts with a box grow less precise as
    // the box grows. Swipes aim through them as before, as through the boundary.
    for (engine::BoxCollider* beyond :
         {&addGround(world, "GroundBeyondLeft", {-85.0f, -0.5f, -30.0f}, {30.0f, 1.0f, 220.0f}),
          &addGround(world, "GroundBeyondRight", {85.0f, -0.5f, -30.0f}, {30.0f, 1.0f, 220.0f}),
          &addGround(world, "GroundBeyondGoal", {0.0f, -0.5f, 65.0f}, {140.0f, 1.0f, 30.0f}),
          &addGround(world, "GroundBeyondKicker", {0.0f, -0.5f, -125.0f}, {140.0f, 1.0f, 30.0f})})
        beyond->setLayer(engine::kIgnoreRaycastLayer);
    // Higher than any kick climbs.
    addBoundary(world, {-101.0f, 99.5f, -30.0f}, {2.0f, 201.0f, 224.0f});
    addBoundary(world, {101.0f, 99.5f, -30.0f}, {2.0f, 201.0f, 224.0f});
    addBoundary(world, {0.0f, 99.5f, 81.0f}, {204.0f, 201.0f, 2.0f});
    addBoundary(world, {0.0f, 99.5f, -141.0f}, {204.0f, 201.0f, 2.0f});
}

void buildPitch(engine::World& world) {
    buildTurf(world);
    buildStands(world);
}

} // namespace scenes
