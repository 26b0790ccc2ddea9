#include "app/desktop/StillLayer.hpp"

#include <algorithm>

namespace app {

bool StillLayer::contains(const std::vector<DrawnState>& states, const DrawnState& state) {
    return std::find(states.begin(), states.end(), state) != states.end();
}

StillLayer::Use StillLayer::plan(const glm::mat4& clipFromWorld, glm::ivec2 size, const std::vector<DrawnState>& items,
                                 std::vector<bool>& inLayer) {
    inLayer.assign(items.size(), false);
    Use use = Use::None;
    const bool sameView = clipFromWorld == layerView_ && size == layerSize_;
    bool reusable = valid_ && sameView &&
                    std::all_of(layer_.begin(), layer_.end(), [&](const DrawnState& s) { return contains(items, s); });
    bool somethingMoved = false;
    for (std::size_t i = 0; reusable && i < items.size(); ++i) {
        inLayer[i] = contains(layer_, items[i]);
        // Something new under a blend the layer holds: the layer shows the blend without it.
        if (inLayer[i] && items[i].look->blends() && somethingMoved) reusable = false;
        somethingMoved = somethingMoved || !inLayer[i];
    }
    if (reusable) {
        use = Use::Reuse;
    } else {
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
    lastView_ = clipFromWorld;
    lastSize_ = size;
    last_ = items;
    return use;
}

} // namespace app
