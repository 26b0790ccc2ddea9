/*
 * Works the keeper panel's sliders, toggle and buttons in the real scene and checks that they and
 * the keeper agree. A control moved by hand must reach the keeper or its level, and a level set
 * elsewhere must come back to the slider and its label. Widgets are looked up by name in the
 * running world, after the fixture's first frame has set the starting level.
 */
#include "KeeperFixture.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/TextLabel.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/UiLookup.hpp"

#include <stdexcept>

namespace {

class Panels : public KeeperFixture {
protected:
    template <class Widget>
    Widget& widget(const char* name) {
        // An object with the name but without the wanted component is passed over. With nothing
        // found there is no reference to return, so the throw ends the test after the failure is
        // recorded.
        for (const auto& object : world().objects())
            if (object->name() == name)
                if (Widget* w = object->getComponent<Widget>()) return *w;
        ADD_FAILURE() << "no widget " << name;
        throw std::runtime_error(name);
    }
    std::string text(const char* label) { return widget<engine::TextLabel>(label).text(); }
    // Relies on find giving null for a hidden object, as the tests take null to mean hidden.
    bool shown(const char* name) { return world().find(name) != nullptr; }
};

} // namespace

TEST_F(Panels, AfterTheFirstFrameTheAIKeepsAtThePanelsLevel) {
    // The switch to AI control applies the remembered level 0 first; the panel then picks 1,
    // and the turn controller its starting level, 1 in the play scenes' data.
    const auto changes = lines("GoalKeeperLevel.EventChangeLevel");
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[0]["index"], 0);
    EXPECT_EQ(changes[1]["index"], 1);
    EXPECT_EQ(changes[2]["index"], 1);
    EXPECT_TRUE(fly().IsAIControl());
    EXPECT_EQ(levels().level(), 1);
    // The last change went from 1 to 1, so the level left behind is 1 and not 0.
    EXPECT_EQ(levels().previousLevel(), 1);
    EXPECT_FLOAT_EQ(keeper()._predictFactor, 1.0f);
    EXPECT_EQ(text("GKPredictFactorLabel"), "1");
    EXPECT_EQ(text("GKLevelLabel"), "1");
    EXPECT_EQ(text("GKFlyDistanceLabel"), "0.9");
    EXPECT_FALSE(shown("GKMoveLeftButton"));
    EXPECT_TRUE(shown("GKShootButton"));
}

TEST_F(Panels, ThePredictionSliderGivesWholeFactorsFromOneToTwenty) {
    auto& slider = widget<engine::Slider>("GKPredictFactorSlider");
    for (auto [value, factor, label] : {std::tuple{0.5f, 10.0f, "10"}, {1.0f, 20.0f, "20"}, {0.0f, 1.0f, "1"}}) {
        slider.setValue(value);
        EXPECT_FLOAT_EQ(keeper()._predictFactor, factor) << value;
        EXPECT_EQ(text("GKPredictFactorLabel"), label);
    }
}

TEST_F(Panels, TheLevelSliderAndTheLevelAreExactInverses) {
    auto& slider = widget<engine::Slider>("GKLevelSlider");
    for (int level = 0; level <= 13; ++level) {
        // 13 is the highest level, so a level sits at level / 13 on the slider, from 0.0 for level
        // 0 to 1.0 for the player's.
        slider.setValue(static_cast<float>(level) / 13.0f);
        EXPECT_EQ(levels().level(), level);
        EXPECT_EQ(text("GKLevelLabel"), std::to_string(level));
    }
    // Passing through 4 gives the remembered level a value other than 7, so a second change to 7
    // by the slider would show.
    levels().setLevel(4);
    levels().setLevel(7);
    EXPECT_FLOAT_EQ(slider.value(), 7.0f / 13.0f) << "the slider follows a level set elsewhere";
    EXPECT_EQ(text("GKLevelLabel"), "7");
    EXPECT_EQ(levels().previousLevel(), 4) << "without setting the level a second time";
}

TEST_F(Panels, TheBeGoalkeeperToggleHandsTheKeeperToThePlayer) {
    auto& toggle = widget<engine::Toggle>("GKBeGoalKeeperToggle");
    toggle.setIsOn(true);
    EXPECT_FALSE(fly().IsAIControl());
    EXPECT_EQ(levels().level(), 13);
    EXPECT_TRUE(shown("GKMoveLeftButton"));
    EXPECT_TRUE(shown("GKMoveRightButton"));
    EXPECT_FALSE(shown("GKShootButton"));
    toggle.setIsOn(false);
    EXPECT_TRUE(fly().IsAIControl());
    EXPECT_EQ(levels().level(), 1);
    EXPECT_FALSE(shown("GKMoveLeftButton"));
    EXPECT_FALSE(shown("GKMoveRightButton"));
    EXPECT_TRUE(shown("GKShootButton"));
}

TEST_F(Panels, TheFlySliderHoldsUntilTheNextLevelChange) {
    auto& slider = widget<engine::Slider>("GKFlyDistanceSlider");
    const std::size_t events = count("GoalKeeperHorizontalFly.EventChangeFlyDistance");
    slider.setValue(0.5f);
    // The figures fit a distance of four times the slider's value: 0.5 gives 2.0 here, and level
    // 3's 1.2 puts the slider at 0.3 below.
    EXPECT_FLOAT_EQ(fly()._deltaDistance, 2.0f);
    EXPECT_EQ(text("GKFlyDistanceLabel"), "2");
    EXPECT_EQ(count("GoalKeeperHorizontalFly.EventChangeFlyDistance"), events) << "set directly, without the event";
    levels().setLevel(3);
    EXPECT_FLOAT_EQ(fly()._deltaDistance, 1.2f);
    EXPECT_FLOAT_EQ(slider.value(), 0.3f);
    EXPECT_EQ(text("GKFlyDistanceLabel"), "1.2");
}

TEST_F(Panels, HeldWalkingButtonsMoveAPlayerKeeper) {
    widget<engine::Toggle>("GKBeGoalKeeperToggle").setIsOn(true);
    auto* left = engine::findWidget<engine::Button>(world(), "GKMoveLeftButton");
    ASSERT_NE(left, nullptr);
    const float start = keeperPosition().x;
    left->press();
    frames(30);
    // In the kicker's view the screen's left is -x, the keeper's own right.
    EXPECT_NEAR(keeperPosition().x - start, -1.04f * 0.5f, 2e-3f) << "walks toward -x while held, with no touch count";
    left->release();
    frames(30);
    // One frame at 1.04 m/s covers about 0.017 m, so the wider tolerance of 0.02 admits one more
    // frame of walking after the release but not two.
    EXPECT_NEAR(keeperPosition().x - start, -1.04f * 0.5f, 2e-2f) << "and stops when let go";
}
