/*
 * Works out what need not be drawn again by comparing exact item states between frames.
 * StillLayer::plan() first tries to keep the current layer, then to build one from items unchanged
 * since the last call, and otherwise has the whole queue drawn. ChangedPixels makes a similar
 * comparison but answers with one rectangle, joined from per-surface rectangles such as
 * pixelsCovered() gives. Both remember the last call's input, so they expect one call a frame.
 */
#include "app/desktop/StillLayer.hpp"

#include "engine/core/Bounds.hpp"

#include <algorithm>
#include <cmath>

namespace app {

// Every field must match exactly, so the slightest move makes a different state. The search is
// linear, which makes plan() quadratic in the number of items.
bool StillLayer::contains(const std::vector<DrawnState>& states, const DrawnState& state) {
    return std::find(states.begin(), states.end(), state) != states.end();
}

StillLayer::Use StillLayer::plan(const glm::mat4& clipFromWorld, glm::ivec2 size, const std::vector<DrawnState>& items,
                                 std::vector<bool>& inLayer) {
    inLayer.assign(items.size(), false);
    Use use = Use::None;
    const bool sameView = clipFromWorld == layerView_ && size == layerSize_;
    // Every state in the layer must still be in the queue, or the copy would show a surface that
    // has moved or gone.
    bool reusable = valid_ && sameView &&
                    std::all_of(layer_.begin(), layer_.end(), [&](const DrawnState& s) { return contains(items, s); });
    bool somethingMoved = false;
    for (std::size_t i = 0; reusable && i < items.size(); ++i) {
        inLayer[i] = contains(layer_, items[i]);
        // Something new under a blend the layer holds: the layer shows the blend without it.
        if (inLayer[i] && items[i].look->blends() && somethingMoved) reusable = false;
        somethingMoved = somethingMoved || !inLayer[i];
    }
    // An item that has come to rest since the layer was built does not join it here: it is drawn
    // over the copy until something forces a new layer.
    if (reusable) {
        use = Use::Reuse;
    } else {
        // The loop above may have stopped halfway, leaving some marks set.
        inLayer.assign(items.size(), false);
        valid_ = false;
        // Only once the view has stayed put for a frame: a moving camera would build a layer a frame.
        if (clipFromWorld == lastView_ && size == lastSize_) {
            std::vector<DrawnState> still;
            somethingMoved = false;
            for (std::size_t i = 0; i < items.size(); ++i) {
                const DrawnState& s = items[i];
                const bool stood = !s.overlay && contains(last_, s);
                const bool blends = s.look->blends();
                // A blend goes in only while nothing that moved comes before it: what it covers must
                // all be in the layer, as it would have been drawn.
                if (stood && (!blends || !somethingMoved)) {
                    inLayer[i] = true;
                    still.push_back(s);
                } else {
                    // A blend left out counts as moved too, so later blends stay out and keep
                    // their order. With turf, a moving ball, the goal frame and the net, the layer
                    // takes turf and frame; ball and net are drawn over it.
                    somethingMoved = true;
                }
            }
            if (!still.empty()) {
                layer_ = std::move(still);
                layerView_ = clipFromWorld;
                layerSize_ = size;
                valid_ = true;
                use = Use::Build;
            } else {
                inLayer.assign(items.size(), false);
            }
        }
    }
    // Remembered on reuse as well, since the next rebuild compares against the frame just before
    // it.
    lastView_ = clipFromWorld;
    lastSize_ = size;
    last_ = items;
    return use;
}

void PixelRect::add(const PixelRect& other) {
    // An empty rectangle still has corners, by default at 0, 0, which would stretch the union to
    // them.
    if (other.empty()) return;
    if (empty()) {
        *this = other;
        return;
    }
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

PixelRect pixelsCovered(const engine::Bounds& local, const glm::mat4& clipFromLocal, glm::ivec2 size) {
    const PixelRect whole{{0, 0}, size};
    glm::vec2 lo(1.0f);
    glm::vec2 hi(-1.0f);
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the number pick the signs: corner 5 is (+1, -1, +1).
        const glm::vec3 sign((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f, (corner & 4) ? 1.0f : -1.0f);
        const glm::vec4 clip = clipFromLocal * glm::vec4(local.center + sign * local.extents, 1.0f);
        // At or behind the eye a corner has no place on screen: take everything.
        if (!(clip.w > 1e-4f)) return whole;
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        lo = corner == 0 ? ndc : glm::min(lo, ndc);
        hi = corner == 0 ? ndc : glm::max(hi, ndc);
    }
    const glm::vec2 scale = 0.5f * glm::vec2(size);
    // On a view 800 wide, -0.5 to 0.5 becomes pixels 199 to 601, margin included. A box well off
    // to one side has both ends clamped to the same edge and comes out empty.
    const glm::vec2 from = glm::clamp((lo + 1.0f) * scale - 1.0f, glm::vec2(0.0f), glm::vec2(size));
    const glm::vec2 to = glm::clamp((hi + 1.0f) * scale + 1.0f, glm::vec2(0.0f), glm::vec2(size));
    return {glm::ivec2(glm::floor(from)), glm::ivec2(glm::ceil(to))};
}

std::optional<PixelRect> ChangedPixels::since(const glm::mat4& clipFromWorld, glm::ivec2 size,
                                              std::vector<Drawn> drawn) {
    std::optional<PixelRect> changed;
    if (known_ && clipFromWorld == view_ && size == size_) {
        // Stays empty when nothing changed, which differs from returning no value: that means the
        // change is unknown.
        PixelRect area;
        const auto among = [](const std::vector<Drawn>& list, const DrawnState& state) {
            return std::any_of(list.begin(), list.end(), [&](const Drawn& d) { return d.first == state; });
        };
        // A surface that moved is in neither list under its other state, so both its places are
        // added: 10 to 20 and 15 to 25 join as 10 to 25.
        for (const Drawn& now : drawn)
            if (!among(last_, now.first)) area.add(now.second);
        for (const Drawn& before : last_)
            if (!among(drawn, before.first)) area.add(before.second);
        changed = area;
    }
    known_ = true;
    view_ = clipFromWorld;
    size_ = size;
    last_ = std::move(drawn);
    return changed;
}

} // namespace app
