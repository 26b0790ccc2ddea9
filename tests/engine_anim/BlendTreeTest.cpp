/*
 * Checks how a blend tree turns parameter values into child weights, and how those weights set a
 * state's length. Trees of one, two and three parameters are asked directly for weights or length,
 * and one tree is played through an animator. Clips differ in length where the length shows which
 * children took part.
 */
#include "AnimTestRig.hpp"

#include <array>
#include <gtest/gtest.h>
#include <numeric>

using animtest::AnimTestRig;
using animtest::turningClip;
using engine::AnimationClip;
using engine::BlendTree;

namespace {

std::shared_ptr<AnimationClip> clipOfLength(float length) {
    return turningClip("clip" + std::to_string(length), length, false, 10.0f);
}

} // namespace

TEST(BlendTree, OneDimensionInterpolatesBetweenNeighbouringThresholdsAndClampsOutside) {
    BlendTree tree({"distance"});
    // Added out of order: weights must follow thresholds, not insertion.
    tree.addChild(clipOfLength(3.0f), 1.0f);
    tree.addChild(clipOfLength(1.0f), 0.0f);
    tree.addChild(clipOfLength(2.0f), 0.5f);
    struct Case {
        float at;
        // In the order the children were added: the 3 s clip, then 1 s, then 2 s.
        std::array<float, 3> weights;
    };
    const Case cases[] = {
        {-1.0f, {0, 1, 0}}, {0.0f, {0, 1, 0}},       {0.25f, {0, 0.5f, 0.5f}},
        {0.5f, {0, 0, 1}},  {0.9f, {0.8f, 0, 0.2f}}, {4.0f, {1, 0, 0}},
    };
    // At 0.9 the neighbours are 0.5 and 1.0: (0.9 - 0.5) / 0.5 = 0.8 goes to the 3 s clip and 0.2
    // to the 2 s clip. Outside 0 to 1 the nearest end child takes everything.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        std::array<float, 3> w{};
        tree.weights({c.at, 0.0f, 0.0f}, w);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_NEAR(w[i], c.weights[i], 1e-6f);
    }
    // Lengths blend by the same weights: 0.5 * 1 + 0.5 * 2 = 1.5, and below 0.8 * 3 + 0.2 * 2 =
    // 2.8.
    EXPECT_FLOAT_EQ(tree.length({0.25f, 0.0f, 0.0f}), 1.5f);
    EXPECT_FLOAT_EQ(tree.length({0.9f, 0.0f, 0.0f}), 2.8f);
}

TEST(BlendTree, TwoDimensionWeightsAreExactAtChildrenNonNegativeNormalisedAndContinuous) {
    BlendTree tree({"direction", "height"});
    // Corners of a square plus its centre and the middle of one edge, so some children lie between
    // others.
    const glm::vec2 spots[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0.5f, 0.5f}, {0.5f, 0.0f}};
    for (const glm::vec2 spot : spots)
        tree.addChild(clipOfLength(1.0f), spot);
    std::array<float, 6> w{};
    for (std::size_t i = 0; i < 6; ++i) {
        tree.weights({spots[i], 0.0f}, w);
        for (std::size_t j = 0; j < 6; ++j)
            EXPECT_NEAR(w[j], i == j ? 1.0f : 0.0f, 1e-6f) << i << " at " << j;
    }
    // Over a grid reaching past the children: sums of 1, no negative weight, no jumps.
    const float step = 0.02f;
    std::array<float, 6> previous{};
    for (float y = -0.5f; y <= 1.5f; y += 0.1f) {
        for (float x = -0.5f; x <= 1.5f; x += step) {
            tree.weights({x, y, 0.0f}, w);
            EXPECT_NEAR(std::accumulate(w.begin(), w.end(), 0.0f), 1.0f, 1e-5f);
            for (std::size_t j = 0; j < 6; ++j) {
                EXPECT_GE(w[j], 0.0f);
                // The first point of a row has no left neighbour; previous still holds the far end
                // of the row before.
                if (x > -0.5f) {
                    EXPECT_LT(std::abs(w[j] - previous[j]), 0.1f) << "jump at " << x << ", " << y;
                }
            }
            previous = w;
        }
    }
}

TEST(BlendTree, StateLengthFollowsTheParametersAndDrivesNormalizedTime) {
    AnimTestRig rig;
    auto dive = std::make_shared<BlendTree>(std::vector<std::string>{"distance"});
    dive->addChild(clipOfLength(1.0f), 0.0f);
    dive->addChild(clipOfLength(3.0f), 1.0f);
    engine::AnimatorControllerBuilder b;
    b.addFloat("distance", 0.0f).addState("save", dive, 2.0f);
    rig.animator.setController(b.build());
    rig.world.frame(0.0f);

    EXPECT_FLOAT_EQ(rig.animator.currentStateLength(), 0.5f);
    // The length follows at once, without a frame: (0.75 * 1 + 0.25 * 3) / 2 = 0.75.
    rig.animator.setFloat("distance", 0.25f);
    EXPECT_FLOAT_EQ(rig.animator.currentStateLength(), 0.75f) << "(1 s and 3 s blended 3:1) at speed 2";
    // 0.3 s of 0.75 s is 0.4.
    rig.frames(3, 0.1f);
    EXPECT_NEAR(rig.animator.currentNormalizedTime(), 0.4f, 1e-5f);
    rig.animator.setFloat("distance", 1.0f);
    EXPECT_FLOAT_EQ(rig.animator.currentStateLength(), 1.5f);
    // The 0.4 already reached is kept and only the rate changes: 0.3 / 1.5 adds 0.2.
    rig.frames(3, 0.1f);
    EXPECT_NEAR(rig.animator.currentNormalizedTime(), 0.6f, 1e-5f);
}

TEST(BlendTree, ThreeParameterDiveTakesEachChildsLengthAtItsPosition) {
    BlendTree tree({"direction", "distance", "height"});
    const glm::vec3 spots[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1}};
    // Lengths run from 1 to 5 s, so each length identifies its child.
    for (std::size_t i = 0; i < 5; ++i)
        tree.addChild(clipOfLength(1.0f + static_cast<float>(i)), spots[i]);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_FLOAT_EQ(tree.length(spots[i]), 1.0f + static_cast<float>(i));
    // Between children only the bounds are checked: a mix of several lengths must fall strictly
    // inside 1 to 5.
    const float between = tree.length({0.5f, 0.5f, 0.5f});
    EXPECT_GT(between, 1.0f);
    EXPECT_LT(between, 5.0f);
}
