#pragma once

namespace scenes {

// A regulation goal on the line z = 0: inner faces of the posts at x = ±3.66, underside of the
// crossbar at 2.44 m; the net reaches 2 m back.
struct GoalGeometry {
    static constexpr float kHalfWidth = 3.66f;
    static constexpr float kBarHeight = 2.44f;
    static constexpr float kPostRadius = 0.06f;
    static constexpr float kNetDepth = 2.0f;
    // The scoring zones split the mouth in thirds across and at this height.
    static constexpr float kSideBand = 2.44f;
    static constexpr float kTopBand = 1.63f;
};

} // namespace scenes
