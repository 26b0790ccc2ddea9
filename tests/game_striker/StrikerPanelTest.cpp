/*
 * Drives the striker's tuning panel through its real widgets in the swipe scene and checks the
 * result on ShootAI, in the labels or in the trace. Control runs both ways: a widget or handler
 * sets a striker value, and the striker's curve event moves the panel's slider and label. The last
 * two tests press buttons and read the kick times from the trace, one kick coming after a delay
 * and the other at once.
 */
#include "StrikerFixture.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/TextLabel.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/UiLookup.hpp"
#include "game/tuning/ShootAIDebug.hpp"

#include <stdexcept>

namespace {

using game::Direction;

class StrikerPanel : public StrikerFixture {
protected:
    template <class Widget>
    Widget& widget(const char* name) {
        // The return type is a reference, so a missing widget cannot be handed back as null: the
        // failure names it, then the exception ends the test.
        if (Widget* w = engine::findWidget<Widget>(world(), name)) return *w;
        ADD_FAILURE() << "no widget " << name;
        throw std::runtime_error(name);
    }
    std::string text(const char* label) { return widget<engine::TextLabel>(label).text(); }
    game::ShootAIDebug& panel() { return *game::ShootAIDebug::Instance; }
    std::vector<double> shotTimes() {
        std::vector<double> times;
        for (const auto& line : session->trace().linesOf("Shoot.EventShoot"))
            times.push_back(line["time"].get<double>());
        return times;
    }
};

} // namespace

TEST_F(StrikerPanel, ItsControlsStartAtTheStrikersValuesAndSetThem) {
    EXPECT_EQ(widget<engine::Dropdown>("ShootAIDirectionDropdown").captionText(), "Both");
    EXPECT_TRUE(widget<engine::Toggle>("ShootAIByUserToggle").isOn());
    EXPECT_EQ(text("ShootAIYMiddleLabel"), "2.8");
    EXPECT_EQ(text("ShootAIYEndLabel"), "2.36");

    auto& side = widget<engine::Dropdown>("ShootAIDirectionDropdown");
    for (auto [index, direction] : {std::pair{0, Direction::Left}, {1, Direction::Right}, {2, Direction::Both}}) {
        // Index 0 is reached from 1, and indexes 1 and 2 from 0, so the setValue under check is a
        // real change each time.
        side.setValue(index == 0 ? 1 : 0); // a change either way notifies
        side.setValue(index);
        EXPECT_EQ(striker()._shootDirection, direction) << index;
    }
    // Any index other than 0 and 1 means either side.
    for (int index : {5, -1}) {
        // Going to Left first makes sure that Both comes from the odd index and is not left over
        // from the call before.
        panel().onValueChanged_PopupShootDirection(0);
        panel().onValueChanged_PopupShootDirection(index);
        EXPECT_EQ(striker()._shootDirection, Direction::Both) << index;
    }

    widget<engine::Slider>("ShootAICurveLevelSlider").setValue(0.7f);
    EXPECT_FLOAT_EQ(striker()._curveLevel, 0.7f);
    widget<engine::Slider>("ShootAIDifficultySlider").setValue(0.9f);
    EXPECT_FLOAT_EQ(striker()._difficulty, 0.9f);
    widget<engine::Toggle>("ShootAIByUserToggle").click();
    EXPECT_FALSE(striker().willBeShootByUser);
}

TEST_F(StrikerPanel, TheHeightSlidersMapOntoTheirRangesAndShowTheValue) {
    struct Case {
        float slider;
        float yMiddle;
        const char* middleText;
        float yEnd;
        const char* endText;
    };
    // Both ranges start at 0.145 and are 4.155 and 3.355 long. Sliders of -0.2 and 1.7 are held to
    // the ends; 0.5 gives 0.145 + 2.0775 = 2.2225 and 0.145 + 1.6775 = 1.8225.
    const Case cases[] = {
        {-0.2f, 0.145f, "0.145", 0.145f, "0.145"},
        {1.7f, 4.3f, "4.3", 3.5f, "3.5"},
        {0.5f, 0.145f + 4.155f * 0.5f, "2.2225", 0.145f + 3.355f * 0.5f, "1.8225"},
    };
    for (const Case& c : cases) {
        // The handlers are called directly, so that values outside 0 to 1 reach the mapping
        // whatever the slider widget does with them.
        panel().onChange_yMiddle(c.slider);
        panel().onChange_yEnd(c.slider);
        EXPECT_FLOAT_EQ(striker().yMiddle, c.yMiddle) << c.slider;
        EXPECT_FLOAT_EQ(striker().yEnd, c.yEnd) << c.slider;
        EXPECT_EQ(text("ShootAIYMiddleLabel"), c.middleText);
        EXPECT_EQ(text("ShootAIYEndLabel"), c.endText);
    }
    // The sliders drive the same mappings.
    widget<engine::Slider>("ShootAIYMiddleSlider").setValue(1.0f);
    EXPECT_FLOAT_EQ(striker().yMiddle, 4.3f);
}

TEST_F(StrikerPanel, EachPathsBendShowsBetweenTheLimitsWithFourDecimals) {
    newTurn(0.0f, -18.0f);
    striker().shoot(Direction::Right, 0.5f, 0.5f);
    auto& range = widget<engine::Slider>("ShootAICurveRangeSlider");
    const float left = striker()._maxLeft;
    const float right = striker()._maxRight;
    // Undoes the panel's mapping of a bend onto 0 to 1: with limits of -3 and 3, a slider at 0.75
    // would mean 0.75 x 6 - 3 = 1.5.
    const float chosen = range.value() * (right - left) + left;
    char expected[32];
    std::snprintf(expected, sizeof expected, "%.4f", static_cast<double>(chosen));
    EXPECT_EQ(text("ShootAICurveLabel"), expected);

    game::ShootAI::EventChangeCurveRange.raise(left);
    EXPECT_FLOAT_EQ(range.value(), 0.0f);
    game::ShootAI::EventChangeCurveRange.raise(right);
    EXPECT_FLOAT_EQ(range.value(), 1.0f);
    game::ShootAI::EventChangeCurveRange.raise(-1.234567f);
    EXPECT_EQ(text("ShootAICurveLabel"), "-1.2346");

    // Without its slider the panel shows nothing at all.
    panel()._sliderCurveRange = nullptr;
    // The label keeps the text of the previous event, so the handler gives up before writing it
    // when the slider is gone.
    game::ShootAI::EventChangeCurveRange.raise(0.5f);
    EXPECT_EQ(text("ShootAICurveLabel"), "-1.2346");
}

TEST_F(StrikerPanel, TwoQuickPressesOfTheTestShotMakeTwoKicksEachThreeSecondsLater) {
    auto& button = widget<engine::Button>("ShootAITestShotButton");
    const double start = world().time().time();
    button.click();
    // Sixty frames are one second. The presses come at 0 s and 1 s; after 170 frames (2.83 s)
    // nothing has been kicked, after 190 (3.17 s) the first kick is out, and after 250 (4.17 s)
    // the second.
    frames(60);
    button.click();
    frames(110);
    EXPECT_TRUE(shotTimes().empty()) << "nothing before three seconds";
    frames(20);
    ASSERT_EQ(shotTimes().size(), 1u);
    frames(60);
    const auto times = shotTimes();
    ASSERT_EQ(times.size(), 2u);
    // The tolerance is a little over one frame of 1/60 s, since a kick can only fall on a frame.
    EXPECT_NEAR(times[0] - start, 3.0, 0.02);
    EXPECT_NEAR(times[1] - times[0], 1.0, 0.02);
}

TEST_F(StrikerPanel, TheKeeperPanelsShootButtonMakesTheComputerKick) {
    striker().willBeShootByUser = false;
    newTurn(-4.0f, -20.0f);
    widget<engine::Button>("GKShootButton").click();
    // Counted before another frame is played: this button kicks within the click, unlike the test
    // shot with its three seconds.
    EXPECT_EQ(shotTimes().size(), 1u);
    EXPECT_TRUE(striker().isShootByAI());
    frames(10);
    EXPECT_GT(ballPosition().z, -19.0f) << "the ball is on its way";
    // A goal and a miss both pass here; an empty result would mean that no verdict came within the
    // frame limit.
    EXPECT_TRUE(untilVerdict().has_value());
}
