/*
 * Checks the easing curves in two forms: as functions of start, distance, elapsed time and
 * duration, and through a helper that takes progress between 0 and 1. A table with one row per
 * curve feeds the parameterised tests, so a new curve is covered by adding its row. They check the
 * lookup, the values on the way, the exact ends and the agreement of both forms. Two plain tests
 * then cover input with no curve behind it, where the lookup gives null but the helper falls back
 * to linear.
 */
#include "engine/tween/Easing.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

using engine::EaseFunction;
using engine::EaseType;

// Normalised values of the classic Penner curves at a quarter, half and three quarters of the duration.
struct EaseCase {
    const char* name;
    EaseType type;
    // Written out as a number rather than cast from the type, so that reordering the enumeration
    // fails the test instead of moving both sides together.
    int selector;
    EaseFunction named;
    float quarter;
    float half;
    float threeQuarters;
};

// The InOut rows are symmetric about the middle: CubicInOut is 4 * 0.25^3 = 0.0625 at a quarter
// and 1 - 0.0625 = 0.9375 at three quarters.
const EaseCase easeCases[] = {
    {"Linear", EaseType::Linear, 0, engine::easeLinear, 0.25f, 0.5f, 0.75f},
    {"QuadIn", EaseType::QuadIn, 1, engine::easeInQuad, 0.0625f, 0.25f, 0.5625f},
    {"QuadOut", EaseType::QuadOut, 2, engine::easeOutQuad, 0.4375f, 0.75f, 0.9375f},
    {"QuadInOut", EaseType::QuadInOut, 3, engine::easeInOutQuad, 0.125f, 0.5f, 0.875f},
    {"CubicIn", EaseType::CubicIn, 4, engine::easeInCubic, 0.015625f, 0.125f, 0.421875f},
    {"CubicOut", EaseType::CubicOut, 5, engine::easeOutCubic, 0.578125f, 0.875f, 0.984375f},
    {"CubicInOut", EaseType::CubicInOut, 6, engine::easeInOutCubic, 0.0625f, 0.5f, 0.9375f},
    {"QuartIn", EaseType::QuartIn, 7, engine::easeInQuart, 0.00390625f, 0.0625f, 0.31640625f},
    {"QuartOut", EaseType::QuartOut, 8, engine::easeOutQuart, 0.68359375f, 0.9375f, 0.99609375f},
    {"QuartInOut", EaseType::QuartInOut, 9, engine::easeInOutQuart, 0.03125f, 0.5f, 0.96875f},
    {"QuintIn", EaseType::QuintIn, 10, engine::easeInQuint, 0.0009765625f, 0.03125f, 0.2373046875f},
    {"QuintOut", EaseType::QuintOut, 11, engine::easeOutQuint, 0.7626953125f, 0.96875f, 0.9990234375f},
    {"QuintInOut", EaseType::QuintInOut, 12, engine::easeInOutQuint, 0.015625f, 0.5f, 0.984375f},
    {"SineIn", EaseType::SineIn, 13, engine::easeInSine, 0.0761204675f, 0.292893219f, 0.617316568f},
    {"SineOut", EaseType::SineOut, 14, engine::easeOutSine, 0.382683432f, 0.707106781f, 0.923879533f},
    {"SineInOut", EaseType::SineInOut, 15, engine::easeInOutSine, 0.146446609f, 0.5f, 0.853553391f},
    {"ExpoIn", EaseType::ExpoIn, 16, engine::easeInExpo, 0.00552427173f, 0.03125f, 0.176776695f},
    {"ExpoOut", EaseType::ExpoOut, 17, engine::easeOutExpo, 0.823223305f, 0.96875f, 0.994475728f},
    {"ExpoInOut", EaseType::ExpoInOut, 18, engine::easeInOutExpo, 0.015625f, 0.5f, 0.984375f},
    {"CircIn", EaseType::CircIn, 19, engine::easeInCirc, 0.0317541634f, 0.133974596f, 0.338562172f},
    {"CircOut", EaseType::CircOut, 20, engine::easeOutCirc, 0.661437828f, 0.866025404f, 0.968245837f},
    {"CircInOut", EaseType::CircInOut, 21, engine::easeInOutCirc, 0.0669872981f, 0.5f, 0.933012702f},
};

class EasingCurveTest : public testing::TestWithParam<EaseCase> {};

TEST_P(EasingCurveTest, SelectorMapsToTheNamedFunction) {
    const EaseCase& c = GetParam();
    EXPECT_EQ(static_cast<int>(c.type), c.selector);
    EXPECT_EQ(engine::easeFunction(c.selector), c.named);
}

TEST_P(EasingCurveTest, PennerFormMatchesKnownValues) {
    // A downward move over two seconds, so start, sign of the distance and duration all matter.
    const EaseFunction f = engine::easeFunction(GetParam().selector);
    ASSERT_NE(f, nullptr);
    const float start = 2.0f;
    const float distance = -4.0f;
    const float duration = 2.0f;
    // For QuadIn this expects 2 - 4 * 0.0625 = 1.75 after half a second of two.
    EXPECT_NEAR(f(start, distance, 0.5f, duration), start + distance * GetParam().quarter, 1e-5f);
    EXPECT_NEAR(f(start, distance, 1.0f, duration), start + distance * GetParam().half, 1e-5f);
    EXPECT_NEAR(f(start, distance, 1.5f, duration), start + distance * GetParam().threeQuarters, 1e-5f);
}

TEST_P(EasingCurveTest, EndsAreExactAndElapsedTimeIsClamped) {
    const EaseFunction f = engine::easeFunction(GetParam().selector);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f(2.0f, -4.0f, 0.0f, 2.0f), 2.0f);
    // Compared exactly, because a formula that only approaches its end is not enough: 1 - 2^-10
    // for ExpoOut would stop at about -1.996 instead of -2.
    EXPECT_EQ(f(2.0f, -4.0f, 2.0f, 2.0f), -2.0f);
    EXPECT_EQ(f(2.0f, -4.0f, 7.5f, 2.0f), -2.0f);
    EXPECT_EQ(f(2.0f, -4.0f, -1.0f, 2.0f), 2.0f);
    // A zero-length move has already finished.
    EXPECT_EQ(f(2.0f, -4.0f, 0.0f, 0.0f), -2.0f);
}

TEST_P(EasingCurveTest, NormalisedHelperFollowsTheSameCurve) {
    const EaseCase& c = GetParam();
    EXPECT_NEAR(engine::ease(c.type, 0.25f), c.quarter, 1e-6f);
    EXPECT_NEAR(engine::ease(c.type, 0.75f), c.threeQuarters, 1e-6f);
    EXPECT_EQ(engine::ease(c.type, -0.5f), 0.0f);
    EXPECT_EQ(engine::ease(c.type, 1.5f), 1.0f);
}

// The row's name becomes the suffix of the test name, so it must be unique and made of characters
// GoogleTest accepts there, such as letters and digits.
INSTANTIATE_TEST_SUITE_P(AllSelectors, EasingCurveTest, testing::ValuesIn(easeCases),
                         [](const testing::TestParamInfo<EaseCase>& param) { return std::string(param.param.name); });

TEST(EasingTest, SelectorsOutsideTheTableGiveNoFunction) {
    // The table's selectors run from 0 to 21, so -1 and 22 are the nearest misses on either side.
    for (const int selector : {-1, 22, 23, 1000, INT_MIN, INT_MAX}) {
        EXPECT_EQ(engine::easeFunction(selector), nullptr) << selector;
    }
}

TEST(EasingTest, NormalisedHelperEasesLinearlyForAValueOutsideTheEnumeration) {
    EXPECT_FLOAT_EQ(engine::ease(static_cast<EaseType>(40), 0.3f), 0.3f);
}

} // namespace
