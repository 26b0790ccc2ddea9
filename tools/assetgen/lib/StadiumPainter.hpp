#pragma once

#include "tools/assetgen/lib/Image.hpp"

namespace assetgen {

// The patterns of the pitch and the stadium, baked so that the renderer only looks them up. Each
// tile repeats seamlessly; the scene lays it across its surfaces at the size in metres given here.
class StadiumPainter {
public:
    // Mown stripes (5.5 m light, 5.5 m dark, along the length) over patchy turf: 11 x 11 m.
    static Image grass();
    // Across a marking strip 0.48 m wide: the 0.12 m white line in its middle, clear either side,
    // so that far away the strip's coverage falls to a quarter instead of flickering.
    static Image line();
    // A penalty or centre spot, 0.22 m across, in a 0.3 m square.
    static Image spot();
    // Rows of seats filled with spectators in shirts of many colours, every tenth row an aisle:
    // 16 seats of 0.5 m by 10 rows of 0.65 m, 8 x 6.5 m.
    static Image crowd();
    // One 0.12 m cell of the goal net: knotted strands over a faint veil, white.
    static Image net();
    // Four 4 m advertising panels with blocks of white lettering on blue, 1 m high: 16 x 1 m.
    static Image boards();
};

} // namespace assetgen
