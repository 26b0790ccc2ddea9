/*
 * Checks the data a renderer draws from, without drawing: world bounds, materials, the lists of
 * visible components and the matrix of camera-facing badges. Bounds and lists are asked for again
 * after the scene changes, so a stale answer would fail. Materials are shared through pointers, so
 * an edit through one renderer shows on the others. The badge test relies on the left-handed frame
 * with y up, in which a viewer looking along +z has +x to the right.
 */
#include "engine/render/Camera.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/RenderService.hpp"
#include "engine/render/Texture.hpp"
#include "engine/render/TrailRenderer.hpp"

#include "engine/core/Conventions.hpp"
#include "engine/core/World.hpp"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>
#include <gtest/gtest.h>

using engine::Bounds;
using engine::Material;
using engine::Mesh;
using engine::MeshRenderer;
using engine::World;

namespace {

// Compares with a tolerance, as rotations leave rounding errors. A failure is reported at these
// lines, not at the caller's.
void expectVec(glm::vec3 actual, glm::vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

} // namespace

TEST(MeshRenderer, WorldBoundsFollowPositionRotationAndScaleThroughParents) {
    World world;
    engine::SceneObject& goal = world.createObject("Goal");
    goal.setPosition({0.0f, 0.0f, 1.0f});
    goal.setLocalScale({2.0f, 1.0f, 1.0f});
    engine::SceneObject& area = world.createObject("AreaTop", &goal);
    // The parent's scale also stretches this offset: x is 1 * 2 = 2, y is 2 and z is 0 + 1 = 1,
    // the centre expected below.
    area.setLocalPosition({1.0f, 2.0f, 0.0f});
    area.setLocalRotation(engine::quatFromEuler({0.0f, 90.0f, 0.0f}));
    auto& renderer = area.addComponent<MeshRenderer>(Mesh::box({2.0f, 1.0f, 0.5f}));

    // Local box 2 x 1 x 0.5 turned a quarter: 0.5 along x, 2 along z; then the parent doubles x.
    const Bounds bounds = renderer.bounds();
    expectVec(bounds.center, {2.0f, 2.0f, 1.0f});
    expectVec(bounds.size(), {1.0f, 1.0f, 2.0f});
    expectVec(bounds.min(), {1.5f, 1.5f, 0.0f});
    expectVec(bounds.max(), {2.5f, 2.5f, 2.0f});

    EXPECT_TRUE(bounds.contains({2.0f, 2.0f, 1.9f}));
    EXPECT_TRUE(bounds.contains({2.5f, 2.5f, 2.0f})) << "faces are inside";
    EXPECT_FALSE(bounds.contains({2.6f, 2.0f, 1.0f}));
    EXPECT_FALSE(bounds.contains({2.0f, 2.0f, 2.01f}));

    // Only the parent moves; the child's bounds have to follow by the same 10 along z.
    goal.setPosition({0.0f, 0.0f, 11.0f});
    expectVec(renderer.bounds().center, {2.0f, 2.0f, 11.0f});
    EXPECT_FALSE(renderer.bounds().contains({2.0f, 2.0f, 1.0f}));
}

TEST(MeshRenderer, BoundsIntersectWhenTheyOverlapOrTouch) {
    const Bounds a = Bounds::fromMinMax({0, 0, 0}, {1, 1, 1});
    EXPECT_TRUE(a.intersects(Bounds::fromMinMax({0.5f, 0.5f, 0.5f}, {2, 2, 2})));
    // The boxes share just the face at x = 1, which counts as intersecting.
    EXPECT_TRUE(a.intersects(Bounds::fromMinMax({1, 0, 0}, {2, 1, 1})));
    EXPECT_FALSE(a.intersects(Bounds::fromMinMax({1.01f, 0, 0}, {2, 1, 1})));
    // Overlaps in x and y but is apart in z; a gap on one axis is enough to separate boxes.
    EXPECT_FALSE(a.intersects(Bounds::fromMinMax({0, 0, -2}, {1, 1, -0.5f})));
}

TEST(MeshRenderer, WithoutMeshBoundsAreThePointOfItsObject) {
    World world;
    engine::SceneObject& object = world.createObject("Empty");
    object.setPosition({1.0f, 2.0f, 3.0f});
    // With no mesh to measure, the bounds shrink to a box of size zero at the object's position.
    const Bounds bounds = object.addComponent<MeshRenderer>().bounds();
    EXPECT_EQ(bounds.center, glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(bounds.size(), glm::vec3(0.0f));
}

TEST(Material, SharedMaterialChangesShowOnEveryRendererUsingIt) {
    World world;
    auto overlay = std::make_shared<Material>("Particles/Additive");
    overlay->setColor("_TintColor", {1.0f, 0.8f, 0.2f, 1.0f});
    auto mesh = Mesh::quad();
    // Both renderers get the same material pointer, which is what the checks below depend on.
    auto& top = world.createObject("EffectTop").addComponent<MeshRenderer>(mesh, std::vector{overlay});
    auto& left = world.createObject("EffectLeft").addComponent<MeshRenderer>(mesh, std::vector{overlay});

    // A local copy: changing its alpha has no effect until it is set again on the material.
    glm::vec4 tint = top.material()->color("_TintColor");
    tint.a = 50.0f / 255.0f;
    top.material()->setColor("_TintColor", tint);
    EXPECT_EQ(left.material()->color("_TintColor"), glm::vec4(1.0f, 0.8f, 0.2f, 50.0f / 255.0f));

    auto critical = engine::Texture::fromPixels("critical", 1, 1, {255, 0, 0, 255});
    top.material()->setMainTexture(critical);
    EXPECT_EQ(left.material()->mainTexture(), critical);

    // A copy is a material of its own.
    auto copy = std::make_shared<Material>(*overlay);
    // Clears the copy's tint; the alpha the renderers see has to stay at 50 / 255.
    copy->setColor("_TintColor", glm::vec4(0.0f));
    EXPECT_EQ(left.material()->color("_TintColor").a, 50.0f / 255.0f);
}

TEST(Material, ColoursByNameAndDrawOrderFollowTheShader) {
    Material material;
    EXPECT_EQ(material.shader(), "Diffuse");
    EXPECT_EQ(material.color(), glm::vec4(1.0f));
    EXPECT_TRUE(material.hasColor("_Color"));
    EXPECT_FALSE(material.hasColor("_TintColor"));
    // Asking for a colour that was not set gives zeros, so hasColor is the way to tell unset from
    // black.
    EXPECT_EQ(material.color("_TintColor"), glm::vec4(0.0f));
    EXPECT_EQ(material.mainTexture(), nullptr);
    EXPECT_FALSE(material.isTransparent());

    // Setting a colour without a name writes "_Color". The alpha of 0.4 does not make the material
    // transparent: with the Diffuse shader it is still opaque further down.
    material.setColor({0.5f, 0.5f, 0.5f, 0.4f});
    EXPECT_EQ(material.color("_Color"), glm::vec4(0.5f, 0.5f, 0.5f, 0.4f));

    material.setShader("Transparent/Diffuse");
    EXPECT_TRUE(material.isTransparent());
    EXPECT_EQ(material.renderQueue(), Material::kTransparentQueue);
    material.setShader("Diffuse");
    EXPECT_FALSE(material.isTransparent());
    // A queue set by hand decides on its own: the shader is still Diffuse, yet the material now
    // counts as transparent.
    material.setRenderQueue(3100);
    EXPECT_TRUE(material.isTransparent());
}

TEST(RenderService, ListsWhatIsDrawnInSceneOrder) {
    World world;
    auto mesh = Mesh::sphere();
    auto& first = world.createObject("Ball").addComponent<MeshRenderer>(mesh);
    auto& switchedOff = world.createObject("Effect").addComponent<MeshRenderer>(mesh);
    // One way to be left out of the list: the component itself is disabled.
    switchedOff.setEnabled(false);
    engine::SceneObject& panel = world.createObject("Hidden");
    auto& underHidden = world.createObject("Icon", &panel).addComponent<MeshRenderer>(mesh);
    // Deactivating the parent hides the icon below it, though the icon's own state is untouched.
    panel.setActive(false);
    // Active and enabled, but with nothing to draw it is left out too.
    world.createObject("NoMesh").addComponent<MeshRenderer>();
    auto& last = world.createObject("Shadow").addComponent<MeshRenderer>(mesh);
    auto& trail = world.createObject("Trail").addComponent<engine::TrailRenderer>();
    auto& mainCamera = world.createObject("Main Camera").addComponent<engine::Camera>();
    auto& backCamera = world.createObject("Back Camera").addComponent<engine::Camera>();
    backCamera.sceneObject().setActive(false);

    auto& render = world.service<engine::RenderService>();
    EXPECT_EQ(render.renderers(), (std::vector<MeshRenderer*>{&first, &last}));
    EXPECT_EQ(render.trails(), std::vector<engine::TrailRenderer*>{&trail});
    EXPECT_EQ(render.cameras(), std::vector<engine::Camera*>{&mainCamera});

    switchedOff.setEnabled(true);
    panel.setActive(true);
    // Those switched back on return to their place in the scene's order, not to the end of the
    // list. The renderer without a mesh stays out.
    EXPECT_EQ(render.renderers(), (std::vector<MeshRenderer*>{&first, &switchedOff, &underHidden, &last}));
    backCamera.sceneObject().setActive(true);
    EXPECT_EQ(render.cameras(), (std::vector<engine::Camera*>{&mainCamera, &backCamera}));
}

TEST(MeshRenderer, ABadgeFacingTheCameraLooksBackAtTheEyeUprightAndUnmirroredFromBothEnds) {
    World world;
    engine::SceneObject& icon = world.createObject("GoalIcon");
    icon.setPosition({1.0f, 1.2f, 0.3f});
    // Its object turned any old way: the badge ignores it.
    icon.setLocalRotation(engine::quatFromEuler({20.0f, 130.0f, -15.0f}));
    // Facing the camera replaces the rotation only; this scale has to survive, as the factors of
    // 0.6 below check.
    icon.setLocalScale({0.6f, 0.6f, 1.0f});
    auto& badge = icon.addComponent<MeshRenderer>(Mesh::quad({1.2f, 1.2f}));
    const glm::mat4 placed = icon.localToWorld();
    // Exact equality, since the flag is still off and the matrix should pass through unchanged.
    EXPECT_EQ(badge.drawnToWorld(placed, {0.0f, 2.0f, -18.0f}), placed) << "a plain renderer is drawn as placed";

    badge.facesCamera = true;
    struct View {
        const char* name;
        glm::vec3 eye;
        glm::vec3 viewersRight; // as the eye sees it, looking at the badge
    };
    // The eyes are level with the badge at y = 1.2, so its up axis stays vertical. Seen from
    // behind, the viewer's right is -x, and from the side, looking along +x, it is -z.
    for (const View& view : {View{"the kicker's", {1.0f, 1.2f, -18.0f}, {1.0f, 0.0f, 0.0f}},
                             View{"from behind the goal", {1.0f, 1.2f, 12.0f}, {-1.0f, 0.0f, 0.0f}},
                             View{"from the side", {-9.0f, 1.2f, 0.3f}, {0.0f, 0.0f, -1.0f}}}) {
        SCOPED_TRACE(view.name);
        const glm::mat4 drawn = badge.drawnToWorld(placed, view.eye);
        // The fourth column is the translation: turning must not move the badge.
        expectVec(glm::vec3(drawn[3]), icon.position());
        // The quad's front is its -z side.
        const glm::vec3 front = glm::normalize(glm::mat3(drawn) * glm::vec3(0.0f, 0.0f, -1.0f));
        expectVec(front, glm::normalize(view.eye - icon.position()));
        // The quad's own +x must end up on the viewer's right; on the left the image would read
        // mirrored.
        expectVec(glm::mat3(drawn) * glm::vec3(1.0f, 0.0f, 0.0f), 0.6f * view.viewersRight);
        expectVec(glm::mat3(drawn) * glm::vec3(0.0f, 1.0f, 0.0f), {0.0f, 0.6f, 0.0f});
        // A negative determinant would mean a reflection, which reverses the winding of the
        // triangles.
        EXPECT_GT(glm::determinant(glm::mat3(drawn)), 0.0f) << "not turned inside out";
    }

    // From above and a little in front it tips back toward the eye, still upright on screen.
    const glm::mat4 fromAbove = badge.drawnToWorld(placed, icon.position() + glm::vec3(0.0f, 10.0f, -1.0f));
    const glm::vec3 up = glm::mat3(fromAbove) * glm::vec3(0.0f, 1.0f, 0.0f);
    EXPECT_GT(up.z, 0.0f);
    EXPECT_GT(up.y, 0.0f);
    // With the eye at the badge there is no direction to face, and normalising a zero vector would
    // give no usable rotation.
    EXPECT_EQ(badge.drawnToWorld(placed, icon.position()), placed) << "an eye at the badge sees it as placed";
}
