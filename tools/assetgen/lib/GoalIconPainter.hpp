#pragma once

#include "tools/assetgen/lib/Image.hpp"

namespace assetgen {

// The goal badge: a round marker with a goal frame and a ball in its net, filling the middle of
// the picture so that a glowing ring drawn on the same square can circle it. The ordinary badge is
// green with a white rim and the ball low in the net; the critical one is red and gold, with the
// ball in the middle of the net inside a golden star. A dark edge keeps it apart from a bright net
// or sky behind it; transparent outside.
class GoalIconPainter {
public:
    static constexpr int size = 256;

    static Image normalCentre();
    static Image criticalCentre();
};

} // namespace assetgen
