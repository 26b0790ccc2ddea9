#pragma once

#include "tools/assetgen/lib/Image.hpp"

#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace assetgen {

enum class KitPattern {
    Plain,      // one colour
    Stripes,    // vertical stripes of primary and secondary
    Hoops,      // horizontal bands
    Checks,     // a chequerboard
    Sash,       // a diagonal band of secondary across the chest
    ChestBand,  // a horizontal band of secondary, edged in trim, across the chest
    CentreBand, // a vertical band of secondary down the middle
    Yoke,       // shoulders in secondary
};

struct Kit {
    std::string country; // the `Country` member name, used verbatim in the texture path
    KitPattern pattern;
    glm::vec3 primary;
    glm::vec3 secondary;
    glm::vec3 trim; // collar, hem and crest border
};

// The wall players' whole kit in one texture, since each player is drawn with one uniform. The
// top square is the shirt's fabric: the collar at the top centre, the hem along the bottom and a
// crest on the upper left, the team's pattern everywhere else. Below it a strip of four flat
// swatches, left to right: shorts (the secondary colour), socks (the primary), skin and boots.
// The wall's figures (scenes/parts/WallBuilder) map their pieces onto this layout.
class KitPainter {
public:
    static constexpr int width = 256;
    static constexpr int shirtHeight = 256;
    static constexpr int swatchHeight = 64;
    static constexpr int height = shirtHeight + swatchHeight;

    // One kit per `Country` member except None, in the enumeration's order.
    static const std::vector<Kit>& kits();
    static Image paint(const Kit& kit);
};

} // namespace assetgen
