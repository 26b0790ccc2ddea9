/*
 * Paints the texture of a kit: the shirt on top and a strip of flat colour swatches below it. Each
 * sample point is sent by its height to one of the two. On the shirt, the neck, hem and crest are
 * tested first, and whatever they leave takes its colour from the kit's pattern. Positions are in
 * picture pixels from the top left, so the layout constants are tied to the picture's size.
 */
#include "tools/assetgen/lib/KitPainter.hpp"

#include "tools/assetgen/lib/Shapes.hpp"

#include <glm/common.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace assetgen {

namespace {

using shapes::hex;

constexpr float stripe = 32.0f;   // width of one stripe, hoop or check
constexpr float chestTop = 70.0f; // chest band
constexpr float chestBottom = 122.0f;
constexpr float yokeBottom = 58.0f;
constexpr float hemTop = 242.0f;
constexpr float trimLine = 4.0f;
// The crest's reference point: the shield reaches 15 pixels above it and 18 below.
const glm::vec2 crestAt(70.0f, 78.0f);

// True in every second band: 40 / 32 floors to 1, which is odd, while 70 / 32 floors to 2.
// Comparing with zero also covers negative odd bands, whose remainder is -1.
bool alternate(float coordinate) {
    return static_cast<int>(std::floor(coordinate / stripe)) % 2 != 0;
}

glm::vec3 fabric(const Kit& kit, glm::vec2 p) {
    const float s = static_cast<float>(KitPainter::width);
    switch (kit.pattern) {
    case KitPattern::Plain:
        return kit.primary;
    case KitPattern::Stripes:
        return alternate(p.x) ? kit.secondary : kit.primary;
    case KitPattern::Hoops:
        return alternate(p.y) ? kit.secondary : kit.primary;
    case KitPattern::Checks:
        // Colours differ where exactly one axis is in an odd band: (40, 10) is secondary, while
        // (40, 40) is primary again.
        return alternate(p.x) != alternate(p.y) ? kit.secondary : kit.primary;
    case KitPattern::Sash:
        // Follows the diagonal from the top left, 52 pixels wide along either axis and so about 37
        // measured across.
        return std::abs(p.x - p.y) < 26.0f ? kit.secondary : kit.primary;
    case KitPattern::ChestBand:
        if (p.y < chestTop || p.y > chestBottom) return kit.primary;
        // The trim lines lie inside the band, at 70 to 74 and 118 to 122, so they do not widen it.
        return p.y < chestTop + trimLine || p.y > chestBottom - trimLine ? kit.trim : kit.secondary;
    case KitPattern::CentreBand:
        // A sixth of the width on either side of the middle makes the band a third of the shirt.
        return std::abs(p.x - s / 2.0f) < s / 6.0f ? kit.secondary : kit.primary;
    case KitPattern::Yoke:
        // The cosine makes the edge sag in the middle, to 68 at the centre against about 58.7 at
        // the sides.
        return p.y < yokeBottom + 10.0f * std::cos((p.x / s - 0.5f) * 3.0f) ? kit.secondary : kit.primary;
    }
    // Reached only by a value that no case handles.
    return kit.primary;
}

// A shield: square top, pointed bottom.
bool inCrest(glm::vec2 p, float grow) {
    // A positive grow enlarges the shield on all sides, which lets shirt draw a rim around it.
    const glm::vec2 q = p - crestAt;
    const float halfWidth = 13.0f + grow;
    if (std::abs(q.x) > halfWidth || q.y < -15.0f - grow) return false;
    // Below 4 the sides close in linearly to a point at 18 + grow. With no grow, the half width at
    // 11 is 13 * (1 - 7 / 14) = 6.5.
    return q.y < 4.0f || std::abs(q.x) < halfWidth * (1.0f - (q.y - 4.0f) / (14.0f + grow));
}

const glm::vec3 skin = hex(0xc99a78);
const glm::vec3 boots = hex(0x141414);

// The strip under the shirt, a quarter of its width each: shorts, socks, skin, boots.
glm::vec3 swatch(const Kit& kit, float x) {
    const std::array<glm::vec3, 4> colours{kit.secondary, kit.primary, skin, boots};
    // Capping at 3 before the cast keeps x at the right edge from indexing past the last colour.
    const auto index = static_cast<std::size_t>(std::clamp(x / (KitPainter::width / 4.0f), 0.0f, 3.0f));
    return colours[index];
}

glm::vec3 shirt(const Kit& kit, glm::vec2 p) {
    const float s = static_cast<float>(KitPainter::width);
    // A V-neck edged in trim, with the inside of the collar showing in the trim colour too.
    const float neckDepth = 44.0f - std::abs(p.x - s / 2.0f) * 1.3f;
    // The V is 44 deep at the centre and rises 1.3 per pixel sideways, so it ends about 34 pixels
    // out. Its last 9 pixels of depth are the edging, and everything above that is the darker
    // collar inside.
    if (p.y < neckDepth - 9.0f) return kit.trim * 0.75f;
    if (p.y < neckDepth || p.y < 6.0f) return kit.trim;
    if (p.y > hemTop) return kit.trim;
    // The plain shield must be tested before the grown one, which contains it; only a 3 pixel rim
    // is then left for the trim.
    if (inCrest(p, 0.0f)) return kit.secondary;
    if (inCrest(p, 3.0f)) return kit.trim;
    // A faint weave so that plain shirts do not look like flat paint.
    const float weave = 1.0f + 0.035f * std::sin(p.x * 2.4f) * std::sin(p.y * 2.4f);
    // The weave can lift a bright channel to 1.035, which paint limits to 1.
    return fabric(kit, p) * weave;
}

} // namespace

const std::vector<Kit>& KitPainter::kits() {
    using P = KitPattern;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<Kit> table = {
        {"Brazil", P::Plain, hex(0xffdc02), hex(0x009b3a), hex(0x009b3a)},
        {"Croatia", P::Checks, hex(0xe10600), hex(0xffffff), hex(0x171796)},
        {"Mexico", P::Plain, hex(0x006847), hex(0xffffff), hex(0xce1126)},
        {"Cameroon", P::Plain, hex(0x007a5e), hex(0xce1126), hex(0xfcd116)},
        {"Spain", P::Plain, hex(0xc60b1e), hex(0xffc400), hex(0xffc400)},
        {"Netherlands", P::Plain, hex(0xff6f00), hex(0x1b1b6e), hex(0x1b1b6e)},
        {"Chile", P::Plain, hex(0xd52b1e), hex(0xffffff), hex(0x0039a6)},
        {"Australia", P::Yoke, hex(0xffcd00), hex(0x00843d), hex(0x00843d)},
        {"Colombia", P::Plain, hex(0xfcd116), hex(0x003893), hex(0xce1126)},
        {"Greece", P::Hoops, hex(0xffffff), hex(0x0d5eaf), hex(0x0d5eaf)},
        {"CoteDivoire", P::Yoke, hex(0xff8200), hex(0x009e60), hex(0x009e60)},
        {"Japan", P::Plain, hex(0x1b2c6b), hex(0xffffff), hex(0xbc002d)},
        {"Uruguay", P::Plain, hex(0x5cbfeb), hex(0xffffff), hex(0x111111)},
        {"CostaRica", P::ChestBand, hex(0xce1126), hex(0x002b7f), hex(0xffffff)},
        {"England", P::Plain, hex(0xffffff), hex(0x1b2a56), hex(0xcf081f)},
        {"Italy", P::Plain, hex(0x0066cc), hex(0xffffff), hex(0xd4af37)},
        {"Switzerland", P::Plain, hex(0xd52b1e), hex(0xffffff), hex(0xffffff)},
        {"Ecuador", P::Yoke, hex(0xffd100), hex(0x034ea2), hex(0xce1126)},
        {"France", P::Plain, hex(0x002654), hex(0xffffff), hex(0xed2939)},
        {"Honduras", P::Plain, hex(0xffffff), hex(0x0073cf), hex(0x0073cf)},
        {"Argentina", P::Stripes, hex(0x75aadb), hex(0xffffff), hex(0x1b1b3a)},
        {"BosniaAndHerzegovina", P::Sash, hex(0x002395), hex(0xfecb00), hex(0xfecb00)},
        {"Iran", P::Plain, hex(0xffffff), hex(0x239f40), hex(0xda0000)},
        {"Nigeria", P::CentreBand, hex(0x008751), hex(0xffffff), hex(0x008751)},
        {"Germany", P::ChestBand, hex(0xffffff), hex(0xdd0000), hex(0x000000)},
        {"Portugal", P::Plain, hex(0x9b1b30), hex(0x006600), hex(0x006600)},
        {"Ghana", P::ChestBand, hex(0xffffff), hex(0xfcd116), hex(0xce1126)},
        {"USA", P::Sash, hex(0xffffff), hex(0xbf0a30), hex(0x002868)},
        {"Belgium", P::Yoke, hex(0xe30613), hex(0x000000), hex(0xfdda24)},
        {"Algeria", P::Plain, hex(0xffffff), hex(0x006233), hex(0x006233)},
        {"Russia", P::ChestBand, hex(0xffffff), hex(0x0039a6), hex(0xd52b1e)},
        {"Korea", P::Stripes, hex(0xda291c), hex(0xb0101a), hex(0x0f1f5c)},
    };
    return table;
}

Image KitPainter::paint(const Kit& kit) {
    Image image(width, height);
    // Three samples per axis mean 9 shader calls per pixel where the default would make 16.
    image.paint(
        [&](glm::vec2 p) {
            const glm::vec3 c = p.y < shirtHeight ? shirt(kit, p) : swatch(kit, p.x);
            return glm::vec4(glm::min(c, glm::vec3(1.0f)), 1.0f);
        },
        3);
    return image;
}

} // namespace assetgen
