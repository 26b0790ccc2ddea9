#pragma once

#include "app/desktop/MeshUploader.hpp"
#include "app/desktop/RenderTarget.hpp"
#include "app/desktop/SkyPass.hpp"
#include "app/desktop/StillLayer.hpp"
#include "app/desktop/SurfaceShaders.hpp"
#include "app/desktop/TextureUploader.hpp"
#include "app/desktop/TrailPass.hpp"

#include <memory>
#include <set>
#include <string>

namespace engine {
class Camera;
class TrailRenderer;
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
    // With `stillLayer`, what stands still is drawn once while the view stays put (see StillLayer).
    static std::unique_ptr<SceneRenderer> create(int samples, float renderScale, bool stillLayer = true);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    void render(engine::World& world, glm::ivec2 size);
    // The window's frame cleared to black, with nothing drawn.
    static void clear(glm::ivec2 size);
    int samples() const { return target_.samples(); }
    float renderScale() const { return target_.scale(); }

private:
    SceneRenderer(int samples, float renderScale, bool stillLayer)
        : target_(samples, renderScale), layerWanted_(stillLayer) {}
    void drawView(engine::World& world, const engine::Camera& camera, bool first, bool alone);
    void drawSurface(const DrawItem& item, const glm::mat4& model, const glm::mat4& clipFromWorld,
                     const glm::vec3& eye);
    // Draws what stood still into the layer when it is (re)built and copies the layer into the
    // target; None when the whole queue is to be drawn.
    StillLayer::Use prepareLayer(const std::vector<DrawItem>& items, std::size_t skyAt,
                                 const std::vector<glm::mat4>& models, const glm::mat4& clipFromWorld,
                                 const glm::vec3& eye, std::vector<bool>& inLayer);
    static DrawnState stateOf(const DrawItem& item, const glm::mat4& model);
    void applyLook(const SurfaceLook& look);
    void warnUnknownShader(const std::string& shader);

    RenderTarget target_;
    // Only ever made for a target that takes copies: the same size and formats as its buffers.
    RenderTarget::Buffers layerBuffers_;
    glm::ivec2 layerSize_{0};
    // Off when asked, or once the driver could not give the layer's buffers.
    bool layerWanted_;
    StillLayer still_;
    ChangedPixels changedPixels_;
    // What the first view changed since the last frame, when known (see RenderTarget::finish).
    std::optional<PixelRect> changed_;
    // The trails drawn last frame, for what they changed.
    struct SeenTrail {
        const engine::TrailRenderer* trail;
        std::vector<glm::vec3> points;
        glm::vec4 color;
        PixelRect pixels;
        bool operator==(const SeenTrail& o) const { return trail == o.trail && points == o.points && color == o.color; }
    };
    std::vector<SeenTrail> trailsSeen_;
    SurfaceShaders surfaces_;
    SkyPass sky_;
    TrailPass trails_;
    MeshCache meshes_;
    TextureCache textures_;
    std::set<std::string> warnedShaders_;
};

} // namespace app
