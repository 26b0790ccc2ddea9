#pragma once

#include "app/desktop/MeshUploader.hpp"
#include "app/desktop/RenderTarget.hpp"
#include "app/desktop/SkyPass.hpp"
#include "app/desktop/SurfaceShaders.hpp"
#include "app/desktop/TextureUploader.hpp"
#include "app/desktop/TrailPass.hpp"

#include <memory>
#include <set>
#include <string>

namespace engine {
class Camera;
class InterpolatedPlacements;
class World;
} // namespace engine

namespace app {

struct DrawItem;

// Draws the world's render model: for every active camera in scene order every visible
// renderer's passes in draw-queue order, with the sky (first camera only) and the trails after
// the surfaces that do not blend, lit by one sun.
// What the physics steps move is drawn between its last two steps' placements, so that it moves
// every frame however slow the game clock runs.
class SceneRenderer {
public:
    // Null, with the reason logged, when a shader does not build.
    static std::unique_ptr<SceneRenderer> create(int samples, float renderScale);

    void render(engine::World& world, glm::ivec2 size);
    // The window's frame cleared to black, with nothing drawn.
    static void clear(glm::ivec2 size);
    int samples() const { return target_.samples(); }
    float renderScale() const { return target_.scale(); }

private:
    SceneRenderer(int samples, float renderScale) : target_(samples, renderScale) {}
    void drawView(engine::World& world, const engine::Camera& camera, bool first);
    void drawSurface(const DrawItem& item, const engine::InterpolatedPlacements& placements,
                     const glm::mat4& clipFromWorld, const glm::vec3& eye);
    void applyLook(const SurfaceLook& look);
    void warnUnknownShader(const std::string& shader);

    RenderTarget target_;
    SurfaceShaders surfaces_;
    SkyPass sky_;
    TrailPass trails_;
    MeshCache meshes_;
    TextureCache textures_;
    std::set<std::string> warnedShaders_;
};

} // namespace app
