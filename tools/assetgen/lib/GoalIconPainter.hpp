#pragma once

#include "tools/assetgen/lib/Image.hpp"

namespace assetgen {

// The centre of the goal icon: a football with a check mark for an ordinary goal, a golden star in
// flames for a high-scoring one. Transparent around the motif.
class GoalIconPainter {
public:
    static constexpr int size = 256;

    static Image normalCentre();
    static Image criticalCentre();
};

} // namespace assetgen
