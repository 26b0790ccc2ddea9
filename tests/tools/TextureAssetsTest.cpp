/*
 * Decodes the generated PNG textures and checks their pixels. Loading expands a picture to four
 * channels, so the tests read colours as RGBA floats from 0 to 1 whatever the file stores. They
 * then compare single pixels, averages over rectangles, shares of an area or counts of colour
 * changes with limits. The files must already exist under the expected asset root. The tests share
 * no pictures or counters, so their order does not matter.
 */
#include "tests/tools/ExpectedAssets.hpp"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

namespace {

using Rgba = std::array<float, 4>;

// The bytes hold four values per pixel, row after row, even when channels is smaller.
struct Picture {
    int width = 0;
    int height = 0;
    int channels = 0; // as stored in the file
    std::vector<unsigned char> bytes;

    // Pixel (3, 2) of a 256-wide picture starts at byte (2 * 256 + 3) * 4 = 2060. The bounds are
    // not checked, so x and y must lie inside the picture.
    Rgba at(int x, int y) const {
        const std::size_t i =
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
        return {bytes[i] / 255.0f, bytes[i + 1] / 255.0f, bytes[i + 2] / 255.0f, bytes[i + 3] / 255.0f};
    }
};

Picture load(const std::string& path) {
    Picture p;
    const std::string file = (expected::assetRoot() / (path + ".png")).string();
    // The last argument asks for four channels, while channels still receives the count stored in
    // the file, which the alpha checks rely on.
    unsigned char* data = stbi_load(file.c_str(), &p.width, &p.height, &p.channels, 4);
    // An unreadable file fails the test without stopping it, and the caller gets a picture without
    // bytes.
    EXPECT_NE(data, nullptr) << file;
    if (data != nullptr) {
        p.bytes.assign(data, data + static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height) * 4);
        stbi_image_free(data);
    }
    return p;
}

// The rectangle is half-open: x1 and y1 are excluded, so 30, 130, 226, 230 averages 196 * 100
// pixels. It must not be empty, as the sum is divided by its area.
Rgba meanColour(const Picture& p, int x0, int y0, int x1, int y1) {
    Rgba sum{};
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const Rgba c = p.at(x, y);
            for (int i = 0; i < 4; ++i)
                sum[static_cast<std::size_t>(i)] += c[static_cast<std::size_t>(i)];
        }
    }
    const float n = static_cast<float>((x1 - x0) * (y1 - y0));
    for (float& v : sum)
        v /= n;
    return sum;
}

// Compares the three colour channels separately and ignores alpha. A target of 0.86 accepts values
// between 0.71 and 1.01.
bool near(const Rgba& c, float r, float g, float b) {
    return std::abs(c[0] - r) < 0.15f && std::abs(c[1] - g) < 0.15f && std::abs(c[2] - b) < 0.15f;
}

// How often a line of pixels switches between the two colours (by nearest match).
int switches(const Picture& p, bool alongRow, int line, const Rgba& a, const Rgba& b) {
    auto distance = [](const Rgba& x, const Rgba& y) {
        return std::abs(x[0] - y[0]) + std::abs(x[1] - y[1]) + std::abs(x[2] - y[2]);
    };
    int count = 0;
    int last = -1;
    // Covers 190 pixels, so the picture must be at least 230 pixels long in the chosen direction.
    for (int i = 40; i < 230; ++i) {
        const Rgba c = alongRow ? p.at(i, line) : p.at(line, i);
        // A pixel is forced to one of the two colours, with ties going to the second, so a blended
        // edge adds no third state.
        const int nearest = distance(c, a) < distance(c, b) ? 0 : 1;
        if (last >= 0 && nearest != last) ++count;
        last = nearest;
    }
    return count;
}

// The pattern tiles: the size each is painted at, and whether it needs alpha.
struct Tile {
    const char* path;
    int width;
    int height;
    bool alpha;
};
constexpr std::array<Tile, 6> kTiles{{{"Pitch/grass", 256, 256, false},
                                      {"Pitch/line", 64, 4, true},
                                      {"Pitch/spot", 32, 32, true},
                                      {"Stadium/crowd", 256, 200, false},
                                      {"Stadium/boards", 512, 32, false},
                                      {"Goal/net", 32, 32, true}}};

TEST(TextureAssets, EveryTextureLoadsAtItsSize) {
    for (const std::string& path : expected::textures()) {
        SCOPED_TRACE(path);
        const Picture p = load(path);
        const auto tile = std::find_if(kTiles.begin(), kTiles.end(), [&](const Tile& t) { return path == t.path; });
        if (tile != kTiles.end()) {
            EXPECT_EQ(p.width, tile->width);
            EXPECT_EQ(p.height, tile->height);
            if (tile->alpha) {
                EXPECT_EQ(p.channels, 4) << "needs alpha";
            }
            // A pattern tile is fully checked by its table row, so the size rules below must not
            // see it.
            continue;
        }
        const bool ball = path == "Ball/ball";
        const bool number = path.starts_with("Numbers/");
        const bool uniform = path.starts_with("Uniform/");
        // What is left falls into four sizes: the ball 512 x 256, numbers 128 x 128, uniforms 256
        // x 320 and the rest 256 x 256.
        EXPECT_EQ(p.width, ball ? 512 : number ? 128 : 256);
        EXPECT_EQ(p.height, ball ? 256 : number ? 128 : uniform ? 320 : 256);
        if (number || path.starts_with("GoalIcon/")) {
            EXPECT_EQ(p.channels, 4) << "needs alpha";
        }
    }
}

// Marking strips: the line's colour all across, opaque over the middle quarter (0.12 m of 0.48 m)
// and clear beyond it; the spot opaque in its middle, clear in its corners.
TEST(TextureAssets, MarkingsCoverTheLineAndTheSpotOnly) {
    const Picture line = load("Pitch/line");
    int opaque = 0;
    for (int x = 0; x < line.width; ++x) {
        const Rgba c = line.at(x, 1);
        EXPECT_GT(c[0], 0.9f);
        EXPECT_GT(c[1], 0.9f);
        opaque += c[3] > 0.5f ? 1 : 0;
    }
    // For the 64-pixel strip this is 16 columns.
    EXPECT_EQ(opaque, line.width / 4);
    // Exact comparison works because byte 255 divided by 255 gives 1 and byte 0 gives 0, both
    // without rounding.
    EXPECT_EQ(line.at(line.width / 2, 1)[3], 1.0f);
    EXPECT_EQ(line.at(0, 1)[3], 0.0f);
    EXPECT_EQ(line.at(line.width - 1, 1)[3], 0.0f);
    const Picture spot = load("Pitch/spot");
    EXPECT_EQ(spot.at(16, 16)[3], 1.0f);
    EXPECT_EQ(spot.at(0, 0)[3], 0.0f);
}

TEST(TextureAssets, UniformsAreAllDifferentAndOpaque) {
    std::set<std::vector<unsigned char>> seen;
    for (const std::string& country : expected::countries()) {
        SCOPED_TRACE(country);
        const Picture p = load("Uniform/UniformFootball_" + country);
        // Insertion reports false when an equal byte sequence is already in the set.
        EXPECT_TRUE(seen.insert(p.bytes).second) << "same texture as another country";
        EXPECT_FLOAT_EQ(meanColour(p, 0, 0, p.width, p.height)[3], 1.0f);
    }
}

TEST(TextureAssets, UniformsWearTheirTeamsColours) {
    // Solid shirts: the body below the crest is the team's colour.
    struct Solid {
        const char* country;
        float r, g, b;
    };
    for (const Solid& s :
         {Solid{"Brazil", 1.0f, 0.86f, 0.0f}, Solid{"Netherlands", 1.0f, 0.44f, 0.0f}, Solid{"Italy", 0.0f, 0.4f, 0.8f},
          Solid{"England", 1.0f, 1.0f, 1.0f}, Solid{"France", 0.0f, 0.15f, 0.33f}}) {
        SCOPED_TRACE(s.country);
        const Picture p = load(std::string("Uniform/UniformFootball_") + s.country);
        EXPECT_TRUE(near(meanColour(p, 30, 130, 226, 230), s.r, s.g, s.b));
    }
    // Under the shirt: shorts in the secondary colour, socks in the primary, then skin and boots.
    const Picture brazil = load("Uniform/UniformFootball_Brazil");
    // The four patches are 48 pixels square and start 64 pixels apart, in rows below the shirt
    // area sampled above.
    EXPECT_TRUE(near(meanColour(brazil, 8, 264, 56, 312), 0.0f, 0.61f, 0.23f)) << "shorts";
    EXPECT_TRUE(near(meanColour(brazil, 72, 264, 120, 312), 1.0f, 0.86f, 0.0f)) << "socks";
    EXPECT_TRUE(near(meanColour(brazil, 136, 264, 184, 312), 0.79f, 0.6f, 0.47f)) << "skin";
    EXPECT_TRUE(near(meanColour(brazil, 200, 264, 248, 312), 0.08f, 0.08f, 0.08f)) << "boots";
    const Rgba white{1.0f, 1.0f, 1.0f, 1.0f};
    // Argentina: sky-blue and white stripes run down, so a row switches colour and a column does not.
    const Picture argentina = load("Uniform/UniformFootball_Argentina");
    const Rgba sky{0.46f, 0.67f, 0.86f, 1.0f};
    // Five switches mean at least six bands along the sampled part of the row.
    EXPECT_GE(switches(argentina, true, 180, sky, white), 5);
    EXPECT_EQ(switches(argentina, false, 20, sky, white), 0);
    // Croatia: red and white checks switch both ways.
    const Picture croatia = load("Uniform/UniformFootball_Croatia");
    const Rgba red{0.88f, 0.02f, 0.0f, 1.0f};
    EXPECT_GE(switches(croatia, true, 180, red, white), 5);
    EXPECT_GE(switches(croatia, false, 200, red, white), 5);
}

TEST(TextureAssets, NumbersAreCentredWhiteDigitsOnTransparency) {
    std::set<std::vector<unsigned char>> seen;
    int oneDigitWidth = 0, twoDigitWidth = 0;
    for (int n = 2; n <= 21; ++n) {
        SCOPED_TRACE(n);
        const Picture p = load("Numbers/number" + std::to_string(n));
        EXPECT_TRUE(seen.insert(p.bytes).second) << "same decal as another number";
        EXPECT_EQ(p.at(0, 0)[3], 0.0f);
        EXPECT_EQ(p.at(127, 127)[3], 0.0f);
        // The box starts inside out, so the first covered pixel sets all four sides. A decal with
        // no covered pixel would keep 128 and -1, whose middle is also 63.5, so the centring
        // checks alone cannot catch it; the white count and the height check do.
        int left = p.width, right = -1, top = p.height, bottom = -1, white = 0;
        for (int y = 0; y < p.height; ++y) {
            for (int x = 0; x < p.width; ++x) {
                const Rgba c = p.at(x, y);
                if (c[3] > 0.5f)
                    left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
                    bottom = std::max(bottom, y);
                if (c[3] > 0.95f && c[0] > 0.95f && c[1] > 0.95f && c[2] > 0.95f) ++white;
            }
        }
        EXPECT_GT(white, 800);
        // Pixel indices run from 0 to 127, so their middle is 63.5.
        EXPECT_NEAR((left + right) / 2.0, 63.5, 3.0);
        EXPECT_NEAR((top + bottom) / 2.0, 63.5, 3.0);
        EXPECT_GT(bottom - top, 90) << "digits fill the decal's height";
        (n < 10 ? oneDigitWidth : twoDigitWidth) = std::max(n < 10 ? oneDigitWidth : twoDigitWidth, right - left);
    }
    // Compares the widest of 2 to 9 with the widest of 10 to 21.
    EXPECT_GT(twoDigitWidth, oneDigitWidth + 20);
}

TEST(TextureAssets, BallIsBlackPentagonsAmongWhiteHexagonsAllRound) {
    const Picture p = load("Ball/ball");
    // Weighted by the area each row covers on the sphere. 12 pentagons take about 28 % of a
    // truncated icosahedron's surface, the seams some more.
    double dark = 0.0, light = 0.0, total = 0.0;
    for (int y = 0; y < p.height; ++y) {
        // The weight is the cosine of the latitude at the row's centre. In a 256-row picture the
        // top row gets about 0.006 and the middle rows nearly 1, since rows near a pole wrap a
        // much smaller circle.
        const double weight = std::cos((0.5 - (y + 0.5) / p.height) * std::numbers::pi);
        for (int x = 0; x < p.width; ++x) {
            const Rgba c = p.at(x, y);
            const float luminance = (c[0] + c[1] + c[2]) / 3.0f;
            // Mid-grey pixels, such as seams between light panels, count as neither dark nor light
            // but still enter the total.
            dark += luminance < 0.2f ? weight : 0.0;
            light += luminance > 0.85f ? weight : 0.0;
            total += weight;
        }
    }
    EXPECT_NEAR(dark / total, 0.29, 0.06);
    EXPECT_GT(light / total, 0.55);
    // The left and right edges meet on the sphere.
    double edgeDifference = 0.0;
    for (int y = 0; y < p.height; ++y)
        edgeDifference += std::abs(p.at(0, y)[0] - p.at(p.width - 1, y)[0]);
    // Over 256 rows this allows a summed difference of 12.8, or about fourteen rows that jump
    // between black and white panels.
    EXPECT_LT(edgeDifference / p.height, 0.05);
}

TEST(TextureAssets, GoalBadgesShowAGoalFrameInARingGreenForAGoalAndGoldForAHighScore) {
    const Picture normal = load("GoalIcon/center_normal");
    const Picture critical = load("GoalIcon/center_critical");
    auto white = [](const Rgba& c) { return c[3] > 0.9f && c[0] > 0.9f && c[1] > 0.9f && c[2] > 0.9f; };
    // The field colours accept a lower alpha than the white and gold parts, so the field may be
    // translucent.
    auto green = [](const Rgba& c) { return c[3] > 0.4f && c[1] > c[0] + 0.3f && c[1] > c[2] + 0.2f; };
    auto gold = [](const Rgba& c) { return c[3] > 0.9f && c[0] > 0.85f && c[1] > 0.55f && c[2] < 0.4f; };
    auto red = [](const Rgba& c) { return c[3] > 0.4f && c[0] > 0.7f && c[1] < 0.3f && c[2] < 0.2f; };
    for (const Picture* p : {&normal, &critical}) {
        // Round, in the middle of the square: clear in the corners and outside its dark edge, covered
        // inside.
        EXPECT_EQ(p->at(0, 0)[3], 0.0f);
        EXPECT_EQ(p->at(255, 255)[3], 0.0f);
        EXPECT_EQ(p->at(128, 30)[3], 0.0f);
        EXPECT_GT(p->at(128, 128)[3], 0.4f);
    }
    // The frame: both posts and the crossbar, crossing the badge's middle row and column.
    const Rgba leftPost = normal.at(80, 137);
    const Rgba rightPost = normal.at(176, 137);
    const Rgba bar = normal.at(128, 96);
    for (const Rgba& c : {leftPost, rightPost, bar})
        EXPECT_TRUE(white(c)) << c[0] << " " << c[1] << " " << c[2] << " " << c[3];
    EXPECT_TRUE(white(normal.at(128, 46))) << "a white rim";
    EXPECT_TRUE(green(normal.at(144, 114))) << "on a green field";
    EXPECT_TRUE(gold(critical.at(128, 46))) << "a golden rim";
    EXPECT_TRUE(red(critical.at(144, 114))) << "on a red field";
    // A ball in the net: low beside the right post in one, in the middle inside a star in the other.
    auto ballAt = [&](const Picture& p, int x, int y) {
        // The window is 15 x 15, or 225 pixels. Needing both dark and light pixels keeps a plain
        // white patch, such as a post, from passing as a ball.
        int dark = 0;
        int light = 0;
        for (int dy = -7; dy <= 7; ++dy) {
            for (int dx = -7; dx <= 7; ++dx) {
                const Rgba c = p.at(x + dx, y + dy);
                dark += c[3] > 0.9f && c[0] + c[1] + c[2] < 0.6f ? 1 : 0;
                light += c[3] > 0.9f && c[0] > 0.7f && c[1] > 0.7f && c[2] > 0.7f ? 1 : 0;
            }
        }
        return dark > 15 && light > 60;
    };
    EXPECT_TRUE(ballAt(normal, 151, 144));
    // Each spot is also tried on the other badge. The windows span columns 144 to 158 and 121 to
    // 135, so they share no pixels.
    EXPECT_FALSE(ballAt(critical, 151, 144));
    EXPECT_TRUE(ballAt(critical, 128, 129));
    EXPECT_FALSE(ballAt(normal, 128, 129));
}

} // namespace
