#include "scenes/parts/PitchBuilder.hpp"

#include "engine/core/World.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "scenes/parts/SceneMaterials.hpp"

namespace scenes {

namespace {

void addObstacle(engine::World& world, const char* name, glm::vec3 center, glm::vec3 size, const char* shader,
                 glm::vec4 color) {
    auto& o = world.createObject(name);
    o.setTag("Obstacle");
    o.setPosition(center);
    o.addComponent<engine::BoxCollider>().setSize(size);
    o.addComponent<engine::MeshRenderer>(engine::Mesh::box(size), std::vector{makeMaterial(world, shader, color)});
}

} // namespace

void buildPitch(engine::World& world) {
    auto& ground = world.createObject("Ground");
    ground.setTag("Ground");
    ground.setPosition({0.0f, -0.5f, -30.0f});
    auto& groundCollider = ground.addComponent<engine::BoxCollider>();
    groundCollider.setSize({140.0f, 1.0f, 160.0f});
    groundCollider.setFriction(0.8f);
    groundCollider.setRestitution(0.5f);
    auto& turf = world.createObject("Pitch");
    turf.setPosition({0.0f, 0.0f, -30.0f});
    turf.addComponent<engine::MeshRenderer>(engine::Mesh::plane({140.0f, 160.0f}),
                                            std::vector{makeMaterial(world, "Pitch", {0.23f, 0.55f, 0.22f, 1.0f})});

    // Behind the goal: the stand the ray meets over the bar, and advertising boards either side.
    addObstacle(world, "StandBehindGoal", {0.0f, 12.0f, 9.0f}, {90.0f, 24.0f, 2.0f}, "Stadium",
                {0.35f, 0.37f, 0.45f, 1.0f});
    addObstacle(world, "BoardLeft", {-22.0f, 0.5f, 4.0f}, {30.0f, 1.0f, 0.2f}, "Board", {0.1f, 0.3f, 0.8f, 1.0f});
    addObstacle(world, "BoardRight", {22.0f, 0.5f, 4.0f}, {30.0f, 1.0f, 0.2f}, "Board", {0.1f, 0.3f, 0.8f, 1.0f});
    addObstacle(world, "StandLeft", {-45.0f, 8.0f, -20.0f}, {2.0f, 16.0f, 70.0f}, "Stadium", {0.3f, 0.32f, 0.4f, 1.0f});
    addObstacle(world, "StandRight", {45.0f, 8.0f, -20.0f}, {2.0f, 16.0f, 70.0f}, "Stadium", {0.3f, 0.32f, 0.4f, 1.0f});
}

} // namespace scenes
