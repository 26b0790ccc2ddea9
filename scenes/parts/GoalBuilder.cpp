/*
 * Builds the goal from the dimensions in GoalGeometry: a solid frame, four net panels, and the
 * judge with the points, scoring boxes, glow overlays and badge it refers to. The goal plane is z
 * = 0, the kicker stands on the −z side and the net reaches toward +z. The judge is filled in step
 * by step as its helpers are created, and is entered in the world's descriptions after the last of
 * them. Scoring boxes and overlays are cut from the same band limits, so a lit area matches the
 * area that is scored.
 */
#include "scenes/parts/GoalBuilder.hpp"

#include "engine/core/World.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CylinderCollider.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/TextureLibrary.hpp"
#include "game/judging/GoalDetermine.hpp"
#include "game/judging/Pole.hpp"
#include "scenes/data/Describe.hpp"
#include "scenes/data/Descriptions.hpp"
#include "scenes/parts/GoalGeometry.hpp"
#include "scenes/parts/SceneMaterials.hpp"

namespace scenes {

namespace {

using G = GoalGeometry;

// The goal badge's square (m) before its 0.6 to 0.9 scale; the badge fills the middle 0.7 of it
// and the glowing ring circles it.
constexpr float kBadgeSize = 1.2f;

// The trace writes the area by its name through areaName, so a log line can be read without the
// enumeration's numbering.
void describe(Descriptions& d, game::GoalDetermine& judge) {
    d.add(Describe<game::GoalDetermine>(judge, "GoalDetermine")
              .event("EventFinishShoot", game::GoalDetermine::EventFinishShoot,
                     [](bool isGoal, game::Area area) {
                         return ClassDescription::TraceFields{{"isGoal", isGoal}, {"area", game::areaName(area)}};
                     })
              .operation("reset", [](game::GoalDetermine& g) { g.reset(); }));
}

// Makes one bar of the frame, upright or lying, as a collider with a separate child for its looks.
// `center` is the middle of the bar, and `reports` is the area its Pole component is given.
engine::SceneObject& addPost(engine::World& world, const char* name, glm::vec3 center, float length,
                             engine::ColliderAxis axis, game::Area reports,
                             const std::shared_ptr<engine::Material>& paint) {
    auto& post = world.createObject(name);
    // The frame stops a kick like any obstacle; the posts still report their touches.
    post.setTag("Obstacle");
    post.setPosition(center);
    auto& collider = post.addComponent<engine::CylinderCollider>();
    collider.setRadius(G::kPostRadius);
    collider.setHeight(length);
    collider.setAxis(axis);
    collider.setRestitution(0.6f);
    post.addComponent<game::Pole>()._myPole = reports;
    // The collider takes its direction from `axis`, but the cylinder mesh stands along y. Turning
    // a child object lays the crossbar's mesh on its side without also turning the collider, which
    // would then point the wrong way.
    auto& body = world.createObject(std::string(name) + "Mesh", &post);
    if (axis == engine::ColliderAxis::X) body.setLocalEulerAngles({0.0f, 0.0f, 90.0f});
    body.addComponent<engine::MeshRenderer>(engine::Mesh::cylinder(G::kPostRadius, length), std::vector{paint});
    return post;
}

// The low bounce and high friction take the speed out of a ball that reaches the net, so it drops
// instead of springing back into play.
void addNet(engine::World& world, const char* name, glm::vec3 center, glm::vec3 size,
            const std::shared_ptr<engine::Material>& mesh) {
    auto& net = world.createObject(name);
    net.setTag("Net");
    net.setPosition(center);
    auto& collider = net.addComponent<engine::BoxCollider>();
    collider.setSize(size);
    collider.setRestitution(0.05f);
    collider.setFriction(1.0f);
    net.addComponent<engine::MeshRenderer>(engine::Mesh::box(size), std::vector{mesh});
}

engine::SceneObject& addPoint(engine::World& world, const char* name, glm::vec3 at) {
    auto& point = world.createObject(name);
    point.setPosition(at);
    return point;
}

// An invisible box whose world bounds define one scoring area.
engine::MeshRenderer& addArea(engine::World& world, const char* name, glm::vec2 minXY, glm::vec2 maxXY) {
    auto& area = world.createObject(name);
    // The box reaches 5 cm in front of the goal plane and 5 cm past the net's depth. Both corners
    // must be given in rising order, since the size is their difference: from −w to −s the width
    // is w − s, and swapped corners would make it negative.
    const glm::vec3 min{minXY, -0.05f};
    const glm::vec3 max{maxXY, G::kNetDepth + 0.05f};
    area.setPosition((min + max) * 0.5f);
    auto& renderer = area.addComponent<engine::MeshRenderer>(engine::Mesh::box(max - min));
    // Only the drawing is switched off; the renderer stays because the judge is handed it for its
    // bounds.
    renderer.setEnabled(false);
    return renderer;
}

// A flat overlay on the goal mouth that lights up one high-score area.
engine::MeshRenderer& addEffect(engine::World& world, const char* name, glm::vec2 minXY, glm::vec2 maxXY,
                                const std::shared_ptr<engine::Material>& glow) {
    auto& effect = world.createObject(name);
    // The overlay sits 2 cm to the net side of the goal plane, apart from whatever lies exactly at
    // z = 0.
    effect.setPosition({(minXY + maxXY) * 0.5f, 0.02f});
    auto& renderer = effect.addComponent<engine::MeshRenderer>(engine::Mesh::quad(maxXY - minXY), std::vector{glow});
    renderer.setEnabled(false);
    return renderer;
}

} // namespace

GoalParts buildGoal(engine::World& world) {
    const auto white = makeMaterial(world, "Diffuse", {0.96f, 0.96f, 0.96f, 1.0f});
    // Adding the radius puts a post's inner face, not its middle, on the edge of the mouth. For
    // example, a half width of 3 and a radius of 0.1 give a centre at 3.1 and faces at 3.0 and
    // 3.2.
    const float postX = G::kHalfWidth + G::kPostRadius;
    // The posts rise to the top of the crossbar, whose underside is at kBarHeight. Centred at half
    // this height, they stand on y = 0.
    const float postHeight = G::kBarHeight + 2.0f * G::kPostRadius;
    auto& poleLeft = addPost(world, "PoleLeft", {-postX, postHeight * 0.5f, 0.0f}, postHeight, engine::ColliderAxis::Y,
                             game::Area::CornerLeft, white);
    auto& poleRight = addPost(world, "PoleRight", {postX, postHeight * 0.5f, 0.0f}, postHeight, engine::ColliderAxis::Y,
                              game::Area::CornerRight, white);
    // The length runs between the outer faces of the posts, so the corners are closed: in the
    // example with faces at 3.2 it is 6.4.
    addPost(world, "Crossbar", {0.0f, G::kBarHeight + G::kPostRadius, 0.0f}, 2.0f * (postX + G::kPostRadius),
            engine::ColliderAxis::X, game::Area::Top, white);

    // One 12 cm mesh cell per repeat of the net's texture; a panel shows one face, as opaque as two
    // at 0.55 were.
    const auto netMaterial = makeTiledMaterial(world, "Net", {1.0f, 1.0f, 1.0f, 0.8f}, "Goal/net", {0.12f, 0.12f});
    // The side panels stand 10 cm outside the post centres, and the back and roof are widened to
    // match, so the panels meet at the edges with no gap for the ball.
    const float netHalf = postX + 0.1f;
    const float netTop = postHeight;
    addNet(world, "NetBack", {0.0f, netTop * 0.5f, G::kNetDepth}, {2.0f * netHalf, netTop, 0.05f}, netMaterial);
    addNet(world, "NetLeft", {-netHalf, netTop * 0.5f, G::kNetDepth * 0.5f}, {0.05f, netTop, G::kNetDepth},
           netMaterial);
    addNet(world, "NetRight", {netHalf, netTop * 0.5f, G::kNetDepth * 0.5f}, {0.05f, netTop, G::kNetDepth},
           netMaterial);
    addNet(world, "NetRoof", {0.0f, netTop, G::kNetDepth * 0.5f}, {2.0f * netHalf, 0.05f, G::kNetDepth}, netMaterial);

    auto& judgeObject = world.createObject("GoalDetermine");
    auto& judge = judgeObject.addComponent<game::GoalDetermine>();
    // These points mark the clear opening: the left and right ones lie on the posts' inner faces
    // and the upper one on the crossbar's underside. Moving the frame without them would make the
    // judge's limits disagree with what the ball hits.
    judge._pointLeft = &addPoint(world, "PointLeft", {-G::kHalfWidth, 0.0f, 0.0f});
    judge._pointRight = &addPoint(world, "PointRight", {G::kHalfWidth, 0.0f, 0.0f});
    judge._pointUp = &addPoint(world, "PointUp", {0.0f, G::kBarHeight, 0.0f});
    judge._pointDown = &addPoint(world, "PointDown", {0.0f, 0.0f, 0.0f});
    judge._pointBack = &addPoint(world, "PointBack", {0.0f, 0.0f, G::kNetDepth});
    judge._poleLeft = &poleLeft;
    judge._poleRight = &poleRight;

    // Seen from the kicker: "Left" is the −x third of the mouth. The top band spans the middle
    // third over kTopBand; the corners sit above the side bands.
    const float w = G::kHalfWidth;
    const float s = G::kSideBand;
    const float t = G::kTopBand;
    const float h = G::kBarHeight;
    // Neighbouring boxes share their edges, so the five leave no gaps between them. The lower
    // middle, from −s to s and below t, has no box of its own.
    judge._areaTop = &addArea(world, "AreaTop", {-s, t}, {s, h});
    judge._areaLeft = &addArea(world, "AreaLeft", {-w, 0.0f}, {-s, t});
    judge._areaRight = &addArea(world, "AreaRight", {s, 0.0f}, {w, t});
    judge._areaCornerLeft = &addArea(world, "AreaCornerLeft", {-w, t}, {-s, h});
    judge._areaCornerRight = &addArea(world, "AreaCornerRight", {s, t}, {w, h});

    // The tints start with zero alpha and the overlays start disabled. The top and both sides are
    // given one material and the two corners another, so a tint set on either is meant for its
    // whole group.
    auto topGlow = makeMaterial(world, "Transparent/Additive", {1.0f, 1.0f, 1.0f, 1.0f});
    topGlow->setColor("_TintColor", {1.0f, 0.85f, 0.25f, 0.0f});
    auto cornerGlow = makeMaterial(world, "Transparent/Additive", {1.0f, 1.0f, 1.0f, 1.0f});
    cornerGlow->setColor("_TintColor", {1.0f, 0.35f, 0.2f, 0.0f});
    judge._effectTop = &addEffect(world, "EffectTop", {-s, t}, {s, h}, topGlow);
    judge._effectLeft = &addEffect(world, "EffectLeft", {-w, 0.0f}, {-s, t}, topGlow);
    judge._effectRight = &addEffect(world, "EffectRight", {s, 0.0f}, {w, t}, topGlow);
    judge._effectCornerLeft = &addEffect(world, "EffectCornerLeft", {-w, t}, {-s, h}, cornerGlow);
    judge._effectCornerRight = &addEffect(world, "EffectCornerRight", {s, t}, {w, h}, cornerGlow);

    // The goal badge: a glowing ring (which fades in and out) around the badge, turned toward the
    // camera and drawn over the net and the keeper, so it reads as a marker and not a thing in
    // the goal.
    auto& icon = world.createObject("GoalIcon");
    auto ring = makeMaterial(world, "Particles/Additive", {1.0f, 1.0f, 1.0f, 1.0f});
    ring->setColor("_TintColor", {1.0f, 1.0f, 1.0f, 0.5f});
    judge._matCenter = makeMaterial(world, "Transparent/Diffuse", {1.0f, 1.0f, 1.0f, 1.0f});
    // The centre material must exist before this loop, which puts both layers in the overlay
    // queue; one left out would be hidden by the net or the keeper while the other still showed.
    for (const auto& material : {ring, judge._matCenter})
        material->setRenderQueue(engine::Material::kOverlayQueue);
    // The judge keeps a pointer to the same material as the badge's second slot, beside the ring
    // in the first, so it can reach the centre without going through the renderer.
    auto& badge = icon.addComponent<engine::MeshRenderer>(engine::Mesh::quad({kBadgeSize, kBadgeSize}),
                                                          std::vector{ring, judge._matCenter});
    badge.facesCamera = true;
    judge._prefabGoalSuccess = &icon;
    // Both centre pictures are loaded while the scene is built, so the judge has them at hand
    // before the first goal.
    auto& textures = world.service<engine::TextureLibrary>();
    judge._centerNormal = textures.load("GoalIcon/center_normal");
    judge._centerCritical = textures.load("GoalIcon/center_critical");

    describe(world.service<Descriptions>(), judge);
    return {&poleLeft, &poleRight, &judge};
}

} // namespace scenes
