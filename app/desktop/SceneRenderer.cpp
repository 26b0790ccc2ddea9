/*
 * Draws one frame: the target is bound, each camera's view is drawn over the one before, and the
 * target brings the result to the window. A view becomes a sorted queue with one model matrix per
 * item, issued as the surfaces before the sky, the sky, the trails and then the rest. When a
 * single camera draws into a target that takes copies, surfaces that stood still may come with the
 * sky from a kept layer, and the pixels that changed are worked out for the target. Queue,
 * matrices and layer flags share one index, so none may be reordered alone.
 */
#include "app/desktop/SceneRenderer.hpp"

#include "app/desktop/DrawQueue.hpp"
#include "app/desktop/GlFrame.hpp"
#include "engine/core/Bounds.hpp"
#include "engine/core/Conventions.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/InterpolatedPlacements.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/RenderService.hpp"
#include "engine/render/TrailRenderer.hpp"

#include <algorithm>
#include <cstdint>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace app {

namespace {

// High behind the kicker's left shoulder, so the goal's face and the ball's seen side are lit.
const glm::vec3 kToSun = glm::normalize(glm::vec3(-0.35f, 0.85f, -0.45f));

// What an additive material without a tint colour glows with.
constexpr glm::vec4 kDefaultTint{0.5f, 0.5f, 0.5f, 0.5f};

} // namespace

std::unique_ptr<SceneRenderer> SceneRenderer::create(int samples, float renderScale, bool stillLayer) {
    std::unique_ptr<SceneRenderer> renderer(new SceneRenderer(samples, renderScale, stillLayer));
    // The first pass that fails to build stops the others, and the half-made renderer is destroyed
    // on the way out.
    if (!renderer->surfaces_.build() || !renderer->sky_.build() || !renderer->trails_.build()) return nullptr;
    return renderer;
}

// Buffers has no destructor, so its GL objects are given back by hand; the context must still be
// current.
SceneRenderer::~SceneRenderer() {
    layerBuffers_.free();
}

void SceneRenderer::render(engine::World& world, glm::ivec2 size) {
    target_.begin(size);
    const auto cameras = world.service<engine::RenderService>().cameras();
    // Without a camera no view runs, so nothing else would clear the target.
    if (cameras.empty()) RenderTarget::clear();
    changed_.reset();
    bool first = true;
    for (const engine::Camera* camera : cameras) {
        // A lone view is the whole frame; with several, what the first one changed would not
        // describe the final picture.
        drawView(world, *camera, first, cameras.size() == 1);
        first = false;
    }
    target_.finish(changed_);
    glBindVertexArray(0);
    meshes_.releaseUnused();
    textures_.releaseUnused();
}

void SceneRenderer::clear(glm::ivec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
    // glClear obeys the depth mask, which the last surface drawn may have left off.
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void SceneRenderer::drawView(engine::World& world, const engine::Camera& camera, bool first, bool alone) {
    const glm::mat4 clipFromWorld = GlFrame::clipFromWorld(camera);
    const glm::vec3 eye = camera.sceneObject().position();
    // A later view keeps the colours already there and clears only depth, so that it lands on top
    // of the earlier views. The mask goes on first, or the clear could do nothing.
    if (!first) {
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    auto& render = world.service<engine::RenderService>();
    const auto& placements = world.service<engine::InterpolatedPlacements>();
    const std::vector<DrawItem> items = DrawQueue::build(render.renderers(), eye);
    std::vector<glm::mat4> models;
    models.reserve(items.size());
    for (const DrawItem& item : items)
        models.push_back(item.renderer->drawnToWorld(placements.localToWorld(item.renderer->sceneObject()), eye));
    const std::size_t skyAt = DrawQueue::skyPosition(items);

    std::vector<bool> inLayer;
    StillLayer::Use use = StillLayer::Use::None;
    // The layer replaces the clear and the sky, which only the first view has, and its changed
    // pixels must stand for the whole frame, hence a single camera.
    if (first && alone && layerWanted_ && target_.takesCopies()) {
        use = prepareLayer(items, skyAt, models, clipFromWorld, eye, inLayer);
        if (use != StillLayer::Use::None) {
            const glm::ivec2 size = target_.sceneSize();
            std::vector<ChangedPixels::Drawn> drawnNow;
            drawnNow.reserve(items.size());
            for (std::size_t i = 0; i < items.size(); ++i)
                drawnNow.emplace_back(stateOf(items[i], models[i]), pixelsCovered(items[i].renderer->mesh->bounds(),
                                                                                  clipFromWorld * models[i], size));
            // Every item is handed over, blended ones and those in the layer included, each with
            // the rectangle its mesh's bounds cover on the scene.
            changed_ = changedPixels_.since(clipFromWorld, size, std::move(drawnNow));
            // A trail is drawn from its points alone (its width and colour fixed): where they
            // changed, the ribbon did.
            std::vector<SeenTrail> trailsNow;
            for (const engine::TrailRenderer* trail : render.trails()) {
                SeenTrail seen{trail, placements.trailPoints(*trail), trail->color, {}};
                // Fewer than two points make no ribbon. A trail that has just shrunk to this is
                // still noticed below, as one seen last frame and now gone.
                if (seen.points.size() < 2) continue;
                engine::Bounds bounds{seen.points.front(), glm::vec3(0.0f)};
                for (const glm::vec3& p : seen.points)
                    bounds.encapsulate(p);
                // The points run along the ribbon's middle, so the box grows on each axis by half
                // the greater width: widths of 0.2 and 0.1 add 0.1, which holds the edges
                // whichever way the ribbon faces.
                bounds.extents += glm::vec3(0.5f * std::max(trail->startWidth, trail->endWidth));
                seen.pixels = pixelsCovered(bounds, clipFromWorld, size);
                trailsNow.push_back(std::move(seen));
            }
            // A trail that moved differs from its old entry both ways round: its new rectangle is
            // added because the ribbon is there now, its old one because what lay behind must show
            // again. One that is the same in both lists adds nothing.
            if (changed_) {
                const auto among = [](const std::vector<SeenTrail>& list, const SeenTrail& t) {
                    return std::find(list.begin(), list.end(), t) != list.end();
                };
                for (const SeenTrail& t : trailsNow)
                    if (!among(trailsSeen_, t)) changed_->add(t.pixels);
                for (const SeenTrail& t : trailsSeen_)
                    if (!among(trailsNow, t)) changed_->add(t.pixels);
            }
            // Stored even when the change is unknown, so that the next frame has something to
            // compare with.
            trailsSeen_ = std::move(trailsNow);
        } else {
            // This frame is not recorded, so the next must not be compared with an older one.
            changedPixels_.forget();
        }
    } else {
        // The layer and the recorded pixels would be out of date by the time these conditions hold
        // again.
        still_.forget();
        changedPixels_.forget();
    }
    // The copied layer has already overwritten every pixel's colour and depth; a clear now would
    // wipe it.
    if (first && use == StillLayer::Use::None) RenderTarget::clear();
    // Asked only for items before the sky, the only ones prepareLayer offers to the layer. Those
    // left out of it are drawn after the copied sky, and the copied depth still hides them behind
    // nearer still surfaces.
    const auto drawn = [&](std::size_t i) { return use != StillLayer::Use::None && inLayer[i]; };
    for (std::size_t i = 0; i < skyAt; ++i)
        if (!drawn(i)) drawSurface(items[i], models[i], clipFromWorld, eye);
    if (first && use == StillLayer::Use::None) sky_.draw(clipFromWorld, eye, kToSun);
    trails_.draw(render.trails(), placements, clipFromWorld, eye);
    // Blended surfaces come last and are drawn anew each frame, since they mix with whatever is
    // behind them, trails included.
    for (std::size_t i = skyAt; i < items.size(); ++i)
        drawSurface(items[i], models[i], clipFromWorld, eye);
}

// Gathers what drawSurface takes from an item, so that two frames can be compared. Anything new
// that affects the drawing must be added here as well, or a change in it would go unnoticed and
// the layer could keep showing the old look.
DrawnState SceneRenderer::stateOf(const DrawItem& item, const glm::mat4& model) {
    const engine::Material& material = *item.material;
    return {item.renderer,
            item.material,
            item.renderer->mesh.get(),
            item.part.firstIndex,
            item.part.indexCount,
            item.look,
            material.mainTexture().get(),
            model,
            material.color(),
            material.hasColor("_TintColor") ? material.color("_TintColor") : kDefaultTint,
            material.color(engine::Material::kTileMetres),
            item.renderer->facesCamera,
            material.isOverlay()};
}

StillLayer::Use SceneRenderer::prepareLayer(const std::vector<DrawItem>& items, std::size_t skyAt,
                                            const std::vector<glm::mat4>& models, const glm::mat4& clipFromWorld,
                                            const glm::vec3& eye, std::vector<bool>& inLayer) {
    std::vector<DrawnState> states;
    states.reserve(skyAt);
    for (std::size_t i = 0; i < skyAt; ++i)
        states.push_back(stateOf(items[i], models[i]));
    const glm::ivec2 size = target_.sceneSize();
    StillLayer::Use use = still_.plan(clipFromWorld, size, states, inLayer);
    // The buffers are made again only when the size differs. The stored size starts at zero, so
    // the first build makes them; a later rebuild at the same size draws into the ones there are.
    if (use == StillLayer::Use::Build && layerSize_ != size) {
        layerBuffers_.free();
        layerSize_ = size;
        if (!layerBuffers_.make(0, size, true, true)) {
            // No layer on this driver: every frame draws the whole queue.
            layerBuffers_.free();
            layerWanted_ = false;
            still_.forget();
            return StillLayer::Use::None;
        }
    }
    if (use == StillLayer::Use::None) return use;
    if (use == StillLayer::Use::Build) {
        glBindFramebuffer(GL_FRAMEBUFFER, layerBuffers_.framebuffer);
        RenderTarget::clear();
        for (std::size_t i = 0; i < skyAt; ++i)
            if (inLayer[i]) drawSurface(items[i], models[i], clipFromWorld, eye);
        // Drawn after the still surfaces, as in a frame without the layer, so it fills only the
        // pixels they left.
        sky_.draw(clipFromWorld, eye, kToSun);
    }
    // The same size and formats, one sample: a plain copy.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, layerBuffers_.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target_.framebuffer());
    // Depth goes along with colour so that moving surfaces are tested against the still ones.
    // OpenGL refuses a depth blit with any filter but nearest.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT,
                      GL_NEAREST);
    // Puts reading and drawing back on the target; the rest of the view would otherwise leave the
    // layer bound for reading.
    glBindFramebuffer(GL_FRAMEBUFFER, target_.framebuffer());
    return use;
}

// GL state lasts from one draw to the next, so each setting is written both ways, on and off. This
// also turns the depth test back on after an overlay.
void SceneRenderer::applyLook(const SurfaceLook& look) {
    glEnable(GL_DEPTH_TEST);
    // Equal depth passes, so a later pass over the same triangles is not rejected by the first.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(look.depthWrite ? GL_TRUE : GL_FALSE);
    if (look.cullBack) {
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
    } else {
        glDisable(GL_CULL_FACE);
    }
    switch (look.blend) {
    case Blend::Opaque:
        glDisable(GL_BLEND);
        break;
    case Blend::Alpha:
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case Blend::Additive:
        glEnable(GL_BLEND);
        // Alpha plays no part in this sum, so a fade must already be multiplied into the colour,
        // as the glow program does with the tint's alpha.
        glBlendFunc(GL_ONE, GL_ONE);
        break;
    }
    if (look.pullForward) {
        glEnable(GL_POLYGON_OFFSET_FILL);
        // Negative offsets bring the surface nearer in depth only, so one lying flat on another
        // wins the test instead of flickering.
        glPolygonOffset(-1.0f, -4.0f);
    } else {
        glDisable(GL_POLYGON_OFFSET_FILL);
    }
}

void SceneRenderer::drawSurface(const DrawItem& item, const glm::mat4& model, const glm::mat4& clipFromWorld,
                                const glm::vec3& eye) {
    const engine::Material& material = *item.material;
    if (!SurfaceLook::isKnown(material.shader())) warnUnknownShader(material.shader());
    applyLook(*item.look);
    // Overlays (the goal badge) come last in the queue and show over the net and the keeper.
    if (material.isOverlay()) glDisable(GL_DEPTH_TEST);
    ShaderProgram& program = surfaces_.programFor(*item.look);
    program.use();

    // A mirroring matrix reverses the triangles' winding. Culling and the lit program's
    // gl_FrontFacing both depend on the right choice for each model.
    glFrontFace(GlFrame::frontFace(model));
    program.set("uModel", model);
    // A badge has no side of its own toward the light: its front (-z) is lit as if it faced the
    // sun, so it looks the same from every view.
    program.set("uNormalMatrix", item.renderer->facesCamera ? glm::mat3_cast(engine::lookRotation(-kToSun))
                                                            : glm::transpose(glm::inverse(glm::mat3(model))));
    program.set("uClipFromWorld", clipFromWorld);
    program.set("uCameraPosition", eye);
    program.set("uSunDirection", kToSun);
    program.set("uColor", material.color());
    program.set("uTint", material.hasColor("_TintColor") ? material.color("_TintColor") : kDefaultTint);
    // The size travels as a colour, of which the first two components count; an x of 0 keeps the
    // mesh's own coordinates.
    program.set("uTileMetres", glm::vec2(material.color(engine::Material::kTileMetres)));
    program.set("uSelfLit", item.look->selfLit);
    program.set("uShape", item.look->shape);
    const bool textured = material.mainTexture() != nullptr;
    // Set for untextured items too, because a program keeps its uniforms from the item drawn
    // before.
    program.set("uHasTexture", textured ? 1 : 0);
    program.set("uMainTexture", 0);
    if (textured) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, textures_.get(material.mainTexture()));
    }
    const GpuMesh& mesh = meshes_.get(item.renderer->mesh);
    glBindVertexArray(mesh.vertexArray);
    // With an index buffer bound, the pointer argument is an offset in bytes: a part starting at
    // index 36 begins at byte 144.
    const auto offset = static_cast<std::uintptr_t>(item.part.firstIndex) * sizeof(std::uint32_t);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(item.part.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(offset));
}

void SceneRenderer::warnUnknownShader(const std::string& shader) {
    // The insertion succeeds only the first time, so a shader name is reported once and not at
    // every draw.
    if (warnedShaders_.insert(shader).second)
        engine::Log::warning("Renderer: no shader \"" + shader + "\"; drawing it as \"Diffuse\".");
}

} // namespace app
