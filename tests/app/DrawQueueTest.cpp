/*
 * Checks the order in which the draw queue lists what the renderers draw, and where the sky fits
 * into it. Each test places objects in a world, gives their materials shaders and sometimes a
 * render queue, and hands the renderers with an eye position to build(). The items that come back
 * pair a renderer with one of its materials and a part of its mesh, and skyPosition() takes that
 * same sorted list.
 */
#include "app/desktop/DrawQueue.hpp"

#include "engine/core/World.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"

#include <gtest/gtest.h>
#include <string>

namespace {

class DrawQueueTest : public ::testing::Test {
protected:
    // Puts a box on the z axis with one material for each shader name. order() looks from the
    // origin, so z is also the distance that sorting goes by.
    engine::MeshRenderer& add(const char* name, float z, std::vector<std::string> shaders) {
        auto& object = world.createObject(name);
        object.setPosition({0.0f, 0.0f, z});
        std::vector<std::shared_ptr<engine::Material>> materials;
        for (auto& s : shaders)
            materials.push_back(std::make_shared<engine::Material>(s));
        return object.addComponent<engine::MeshRenderer>(engine::Mesh::box(), materials);
    }
    // The shader is part of the name because a renderer with two materials appears twice.
    std::vector<std::string> order(const std::vector<engine::MeshRenderer*>& renderers) {
        std::vector<std::string> names;
        for (const app::DrawItem& item : app::DrawQueue::build(renderers, {0.0f, 0.0f, 0.0f}))
            names.push_back(item.renderer->sceneObject().name() + ":" + item.material->shader());
        return names;
    }
    engine::World world;
};

TEST_F(DrawQueueTest, OpaqueNearestFirstThenWhatBlendsFromTheFarthestAndTheTransparentQueueLast) {
    // Passed in mixed up: the ball at 5 must come before the stand at 40, but the nets go 30, then
    // 3. The icon's two materials share distance 2 and keep their given order, ahead of the glow
    // at 1.
    auto& glow = add("glow", 1.0f, {"Transparent/Additive"});
    auto& farNet = add("farNet", 30.0f, {"Net"});
    auto& nearNet = add("nearNet", 3.0f, {"Net"});
    auto& stand = add("stand", 40.0f, {"Stadium"});
    auto& ball = add("ball", 5.0f, {"Diffuse"});
    auto& icon = add("icon", 2.0f, {"Particles/Additive", "Transparent/Diffuse"});
    EXPECT_EQ(
        order({&glow, &farNet, &nearNet, &stand, &ball, &icon}),
        (std::vector<std::string>{"ball:Diffuse", "stand:Stadium", "farNet:Net", "nearNet:Net",
                                  "icon:Particles/Additive", "icon:Transparent/Diffuse", "glow:Transparent/Additive"}));
}

TEST_F(DrawQueueTest, TheSkyGoesAfterTheLastOpaqueSurfaceLeavingEarlyBlendsInPlace) {
    auto& turf = add("turf", 20.0f, {"Pitch"});
    turf.material()->setRenderQueue(engine::Material::kGeometryQueue - 20);
    auto& lines = add("lines", 10.0f, {"Markings"});
    lines.material()->setRenderQueue(engine::Material::kGeometryQueue - 10);
    auto& stand = add("stand", 40.0f, {"Stadium"});
    auto& net = add("net", 30.0f, {"Net"});
    // Opaque, but queued with the transparent surfaces: it does not hold the sky back.
    auto& late = add("late", 5.0f, {"Diffuse"});
    late.material()->setRenderQueue(engine::Material::kTransparentQueue + 10);
    const auto items = app::DrawQueue::build({&turf, &lines, &stand, &net, &late}, {0.0f, 0.0f, 0.0f});
    ASSERT_EQ(order({&turf, &lines, &stand, &net, &late}),
              (std::vector<std::string>{"turf:Pitch", "lines:Markings", "stand:Stadium", "net:Net", "late:Diffuse"}));
    // The stand at index 2 is the last opaque item that counts, so the sky goes in at 3, before
    // the net; the blended lines stay ahead of it at index 1.
    EXPECT_EQ(app::DrawQueue::skyPosition(items), 3u);
    // Nothing opaque at all: the sky goes first.
    EXPECT_EQ(app::DrawQueue::skyPosition(app::DrawQueue::build({&lines, &net}, {0.0f, 0.0f, 0.0f})), 0u);
}

TEST_F(DrawQueueTest, AnExplicitRenderQueueWinsAndUnknownShadersDrawAsDiffuse) {
    auto& overlay = add("overlay", 1.0f, {"Diffuse"});
    // By distance the overlay at 1 would come before odd at 9; its queue alone moves it to the
    // end.
    overlay.material()->setRenderQueue(engine::Material::kTransparentQueue + 10);
    auto& odd = add("odd", 9.0f, {"Toon/Whatever"});
    const auto items = app::DrawQueue::build({&overlay, &odd}, {0.0f, 0.0f, 0.0f});
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].renderer, &odd);
    EXPECT_EQ(items[0].look->shader, "Diffuse");
    EXPECT_EQ(items[1].renderer, &overlay);
}

TEST_F(DrawQueueTest, EachMaterialDrawsItsOwnSubMesh) {
    auto& object = world.createObject("player");
    const std::vector<glm::vec3> corners{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    // Two sub-meshes of three indices, starting at 0 and 3. Materials pair with them by position,
    // so the decal keeps the first and the uniform the second even after sorting swaps them.
    const auto mesh =
        engine::Mesh::fromArrays(corners, std::vector<glm::vec3>(4, glm::vec3(0, 0, 1)),
                                 std::vector<glm::vec2>(4, glm::vec2(0.0f)), {0, 1, 2, 1, 3, 2}, {{0, 3}, {3, 3}});
    auto decal = std::make_shared<engine::Material>("Transparent/Diffuse");
    auto uniform = std::make_shared<engine::Material>("Diffuse");
    auto& renderer = object.addComponent<engine::MeshRenderer>(mesh, std::vector{decal, uniform});
    const auto items = app::DrawQueue::build({&renderer}, {0.0f, 0.0f, -5.0f});
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].material, uniform.get()) << "the opaque uniform first";
    EXPECT_EQ(items[0].part.firstIndex, 3u);
    EXPECT_EQ(items[1].part.firstIndex, 0u);
}

} // namespace
