#pragma once

#include "engine/render/Mesh.hpp"

#include <memory>

namespace scenes {

// The markings of the half pitch in front of the goal (the goal line at z = 0, the field toward
// -z, 68 m wide) as flat strips lying on the turf: each strip is wider than its line, and the
// line's texture across it (Pitch/line) keeps far lines from breaking up. Texture u runs across a
// strip, v stays in the middle so that only the width picks the texture's detail.
class PitchMarkings {
public:
    static constexpr float kStripWidth = 0.48f; // four times a line's width
    static constexpr float kSpotSize = 0.3f;

    static std::shared_ptr<engine::Mesh> lines();
    // The penalty spot and the centre spot (texture Pitch/spot).
    static std::shared_ptr<engine::Mesh> spots();
};

} // namespace scenes
