/*
 * Checks that the tuning panel's sliders and labels agree with the striker in both directions: a
 * new turn shows its speed on the panel, and a moved slider changes the striker's value and its
 * label. The checks read both sides straight after the call, with no frame played between, so the
 * panel has to update at once. The metre format is tested alone without a scene, and the last test
 * covers which of the ball's hits make a sound.
 */
#include "FlowFixture.hpp"

#include "engine/physics/Collision.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/TextLabel.hpp"
#include "game/tuning/ShootDebug.hpp"

#include <optional>
#include <tuple>

namespace {

class KickPanel : public FlowFixture {
protected:
    engine::Slider& slider(const char* name) { return widget<engine::Slider>(name); }
    std::string text(const char* name) { return widget<engine::TextLabel>(name).text(); }
    game::ShootDebug& panel() { return *world().findComponent<game::ShootDebug>(); }
};

} // namespace

TEST(KickPanelText, MetresHaveTwoWholeDigitsTwoDecimalsAndAnM) {
    // The minus sign stands outside the two padded digits, as in -03.00m, and longer numbers are
    // not cut. A value that rounds to zero loses its sign, so -0.001 gives 00.00m. Only the first
    // entry names std::tuple, which fixes the type for the bare braces after it.
    for (auto [value, text] : {std::tuple{24.0f, "24.00m"},
                               {5.0f, "05.00m"},
                               {-3.0f, "-03.00m"},
                               {16.5f, "16.50m"},
                               {123.456f, "123.46m"},
                               {0.0f, "00.00m"},
                               {-0.001f, "00.00m"},
                               {-13.0f, "-13.00m"}})
        EXPECT_EQ(game::ShootDebug::metres(value), text) << value;
}

TEST_F(KickPanel, TheKicksOwnStartFillsThePanel) {
    // Built before the ball, the panel saw the limit and the first turn's speed.
    EXPECT_EQ(text("ShootControlLimitLabel"), "0");
    EXPECT_FLOAT_EQ(slider("ShootControlLimitSlider").value(), 0.0f);
    EXPECT_EQ(text("ShootSpeedLabel"), game::ShootDebug::metres(striker()._zVelocity));
    // The slider runs from 18 to 30, so a speed of 24 would sit at (24 - 18) / 12 = 0.5.
    EXPECT_FLOAT_EQ(slider("ShootSpeedSlider").value(), (striker()._zVelocity - 18.0f) / 12.0f);
    // Its start put the spot sliders in the middle.
    EXPECT_FLOAT_EQ(slider("ShootDistanceSlider").value(), 0.5f);
    EXPECT_EQ(text("ShootDistanceLabel"), "15.00m");
    EXPECT_FLOAT_EQ(slider("ShootSideSlider").value(), 0.5f);
    EXPECT_EQ(text("ShootSideLabel"), "00.00m");
}

TEST_F(KickPanel, EveryNewTurnShowsItsSpeed) {
    for (float z : {-15.0f, -16.5f, -15.75f}) {
        // The test does not fix which speed a turn gets; it reads the striker's and expects the
        // panel to match it.
        striker().reset(2.0f, z);
        EXPECT_EQ(text("ShootSpeedLabel"), game::ShootDebug::metres(striker()._zVelocity)) << z;
        EXPECT_NEAR(slider("ShootSpeedSlider").value(), (striker()._zVelocity - 18.0f) / 12.0f, 1e-6f) << z;
    }
}

TEST_F(KickPanel, TheSpeedSliderSetsTheForwardSpeed) {
    // The inverse of the panel's own formula: speed is 18 + 12 * value, so 0.25 gives 21.
    for (auto [value, speed, label] : {std::tuple{0.5f, 24.0f, "24.00m"},
                                       {1.0f, 30.0f, "30.00m"},
                                       {0.0f, 18.0f, "18.00m"},
                                       {0.25f, 21.0f, "21.00m"}}) {
        slider("ShootSpeedSlider").setValue(value);
        EXPECT_FLOAT_EQ(striker()._zVelocity, speed) << value;
        EXPECT_EQ(text("ShootSpeedLabel"), label) << value;
    }
}

TEST_F(KickPanel, TheSpotSlidersStoreWholeMetresForTheNextTurnOnTheSameSpot) {
    // The far end keeps its half metre, 16.5. On a straight line from -16.5 to -15 the middle
    // would be -15.75, and the expected -15 shows the fraction dropped, not rounded.
    for (auto [value, z, label] : {std::tuple{0.0f, -16.5f, "16.50m"},
                                   {0.01f, -16.0f, "16.00m"},
                                   {0.5f, -15.0f, "15.00m"},
                                   {1.0f, -15.0f, "15.00m"}}) {
        slider("ShootDistanceSlider").setValue(value);
        EXPECT_FLOAT_EQ(striker().BallPositionZ(), z) << value;
        EXPECT_EQ(text("ShootDistanceLabel"), label) << value;
    }
    // From -13 to 13 the fraction is dropped toward zero on both sides: 0.25 gives -6.5 and so -6,
    // 0.6 gives 2.6 and so 2. Keep 0.6 last, because the new turn below is checked against the
    // spot both loops leave stored, x 2 and z -15.
    for (auto [value, x, label] : {std::tuple{0.0f, -13.0f, "-13.00m"},
                                   {1.0f, 13.0f, "13.00m"},
                                   {0.25f, -6.0f, "-06.00m"},
                                   {0.5f, 0.0f, "00.00m"},
                                   {0.6f, 2.0f, "02.00m"}}) {
        slider("ShootSideSlider").setValue(value);
        EXPECT_FLOAT_EQ(striker().BallPositionX(), x) << value;
        EXPECT_EQ(text("ShootSideLabel"), label) << value;
    }
    const glm::vec3 before = ballPosition();
    EXPECT_NE(before.x, 2.0f) << "the ball stays until the next turn";
    turn().OnClick_NewTurnSamePosition();
    EXPECT_NEAR(ballPosition().x, 2.0f, 1e-5f);
    EXPECT_NEAR(ballPosition().z, -15.0f, 1e-5f);
}

TEST_F(KickPanel, TheLimitSliderGivesWholeMetresFromZeroToTen) {
    // 0.95 tells dropping from rounding: 9.5 has to become 9, not 10.
    for (auto [value, limit, label] :
         {std::tuple{1.0f, 10.0f, "10"}, {0.95f, 9.0f, "9"}, {0.0f, 0.0f, "0"}, {0.33f, 3.0f, "3"}}) {
        slider("ShootControlLimitSlider").setValue(value);
        EXPECT_FLOAT_EQ(striker()._ballControlLimit, limit) << value;
        EXPECT_EQ(text("ShootControlLimitLabel"), label) << value;
    }
}

TEST_F(KickPanel, WithoutASpeedSliderOrLabelTheSpeedIsSkipped) {
    // The label is looked up by its object's name, not through the panel's pointer, so it can
    // still be read once unbound.
    const std::string shown = text("ShootSpeedLabel");
    panel()._sliderVelocityZ = nullptr;
    panel()._labelSpeedZ = nullptr;
    // Takes the new turn's path with both pointers null; the direct call after it takes the
    // slider's path, where 0.5 must still set 24.
    striker().reset(0.0f, -15.0f);
    panel().OnChange_SlideSpeedZ(0.5f);
    EXPECT_FLOAT_EQ(striker()._zVelocity, 24.0f);
    EXPECT_EQ(text("ShootSpeedLabel"), shown) << "the unbound label is left alone";
}

TEST_F(KickPanel, TheBallsHitsOnAWallPlayerAndOnTheNetSoundAndNoOtherHits) {
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"Wall", "Sound/ball_hit_player_wall"},
        {"Net", "Sound/ball_hit_net"},
        {"Player", std::nullopt},
        {"Obstacle", std::nullopt},
        {"Untagged", std::nullopt},
    };
    // One object is retagged for each case, so only the tag can make the difference.
    engine::SceneObject& other = world().createObject("Other");
    for (const auto& [tag, sound] : cases) {
        other.setTag(tag);
        engine::Collision hit;
        hit.object = &other;
        // The trace keeps the lines of earlier cases, so each case compares with the count just
        // before its hit.
        const std::size_t before = count("sound");
        striker().onCollision(hit);
        const auto sounds = lines("sound");
        if (sound) {
            ASSERT_EQ(sounds.size(), before + 1) << tag;
            EXPECT_EQ(sounds.back()["name"], *sound) << tag;
        } else {
            EXPECT_EQ(sounds.size(), before) << tag;
        }
    }
}
