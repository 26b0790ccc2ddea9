#pragma once

#include "app/desktop/DrawQueue.hpp"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <utility>
#include <vector>

namespace engine {
struct Bounds;
class Texture;
} // namespace engine

namespace app {

// Everything a draw item's pixels depend on, besides the view.
struct DrawnState {
    const engine::MeshRenderer* renderer = nullptr;
    const engine::Material* material = nullptr;
    const engine::Mesh* mesh = nullptr;
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;
    const SurfaceLook* look = nullptr;
    const engine::Texture* texture = nullptr;
    glm::mat4 model{1.0f};
    glm::vec4 color{1.0f};
    glm::vec4 tint{0.0f};
    glm::vec4 tile{0.0f};
    bool facesCamera = false;
    bool overlay = false;
    bool operator==(const DrawnState&) const = default;
};

// The surfaces that stood still, drawn once into a layer of their own (colour and depth) while the
// view stays where it is, and copied into each frame instead of drawn again: the stands, the
// turf, the goal frame and whatever else did not move. What moved, and whatever blends after
// something that moved, is drawn over the copy as usual, so the frame is the one the whole queue
// would draw. Decides only; the renderer does the drawing.
class StillLayer {
public:
    enum class Use {
        None,  // draw the whole queue
        Build, // draw the items marked into the layer (with the sky), then copy it and draw the rest
        Reuse, // copy the layer, draw the rest
    };

    // This frame's view, the scene's size in pixels and the state of every item in `skyPosition`'s
    // part of the queue (the rest is never in the layer), in draw order. `inLayer` says which.
    Use plan(const glm::mat4& clipFromWorld, glm::ivec2 size, const std::vector<DrawnState>& items,
             std::vector<bool>& inLayer);
    // The layer is gone (no buffers for it, or another camera drew over it): build it anew.
    void forget() { valid_ = false; }

private:
    static bool contains(const std::vector<DrawnState>& states, const DrawnState& state);

    // The last frame's view and states: an item joins a new layer only if it did not change.
    glm::mat4 lastView_{0.0f};
    glm::ivec2 lastSize_{0};
    std::vector<DrawnState> last_;
    bool valid_ = false;
    glm::mat4 layerView_{0.0f};
    glm::ivec2 layerSize_{0};
    std::vector<DrawnState> layer_;
};

// A rectangle of pixels, from `min` up to but not including `max`.
struct PixelRect {
    glm::ivec2 min{0};
    glm::ivec2 max{0};
    bool empty() const { return max.x <= min.x || max.y <= min.y; }
    void add(const PixelRect& other);
    bool operator==(const PixelRect&) const = default;
};

// Where a box (in the coordinates `clipFromLocal` takes) can show on a view of `size` pixels,
// a pixel wider on every side; the whole view when part of it lies behind the eye.
PixelRect pixelsCovered(const engine::Bounds& local, const glm::mat4& clipFromLocal, glm::ivec2 size);

// What changed on screen since the last frame, from the states of every surface drawn and the
// pixels each can cover: the pixels of every surface that appeared, went or changed, where it
// was and where it is. Unknown (none) when the view or its size changed, on the first frame, or
// when asked to forget.
class ChangedPixels {
public:
    using Drawn = std::pair<DrawnState, PixelRect>;
    std::optional<PixelRect> since(const glm::mat4& clipFromWorld, glm::ivec2 size, std::vector<Drawn> drawn);
    void forget() { known_ = false; }

private:
    bool known_ = false;
    glm::mat4 view_{0.0f};
    glm::ivec2 size_{0};
    std::vector<Drawn> last_;
};

} // namespace app
