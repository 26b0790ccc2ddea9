/*
 * Calls widget methods directly, without a pointer, and checks the resulting values and the
 * notifications sent. Handlers collect what they receive in local lists, so each test can tell a
 * real change from a repeated, clamped or silent one. Frames are run just for the button test,
 * where holding is counted per frame. The last test looks widgets up by object name and type, and
 * through the UI service's list of shown widgets.
 */
#include "engine/ui/Button.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/FillImage.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/TextLabel.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/UiLookup.hpp"
#include "engine/ui/UiSystem.hpp"

#include "engine/core/World.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

class WidgetTest : public ::testing::Test {
protected:
    // Each call makes a new object without a parent, so hiding one widget's object leaves the
    // others shown. The arguments go to the widget's constructor.
    template <class T, class... A>
    T& widget(const char* name, A&&... args) {
        return world.createObject(name).addComponent<T>(std::forward<A>(args)...);
    }

    World world;
};

// Stands for a panel's handler bound by member, as the tuning panels bind theirs.
class LevelPanel : public Component {
public:
    void onValueChanged_LevelGK(float value) { received.push_back(value); }
    std::vector<float> received;
};

} // namespace

TEST_F(WidgetTest, SliderClampsAndNotifiesItsHandlerOncePerChange) {
    auto& slider = widget<Slider>("_sliderLevelGK", 0.0f, 1.0f);
    auto& panel = world.createObject("GKDebug").addComponent<LevelPanel>();
    slider.onValueChanged.add<&LevelPanel::onValueChanged_LevelGK>(&panel);

    slider.setValue(1.0f / 13.0f);
    // Setting the same value again sends nothing, so the four calls give three notifications:
    // 1/13, then 7 clamped to 1, then -3 clamped to 0.
    slider.setValue(1.0f / 13.0f);
    slider.setValue(7.0f);
    slider.setValue(-3.0f);
    EXPECT_EQ(panel.received, (std::vector<float>{1.0f / 13.0f, 1.0f, 0.0f}));
    EXPECT_EQ(slider.value(), 0.0f);

    slider.setValueWithoutNotify(0.25f);
    EXPECT_EQ(slider.value(), 0.25f);
    EXPECT_EQ(panel.received.size(), 3u);
}

TEST_F(WidgetTest, SliderWithWholeNumbersRoundsAndARangeChangeMovesTheValue) {
    auto& slider = widget<Slider>("strength", 0.0f, 13.0f, 6.0f);
    std::vector<float> received;
    slider.onValueChanged.subscribe([&](float v) { received.push_back(v); });
    // The value is 6, already whole, so switching this on notifies nobody. The first entry
    // received is the 5 that 4.6 rounds to.
    slider.setWholeNumbers(true);
    slider.setValue(4.6f);
    EXPECT_EQ(slider.value(), 5.0f);
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 5.0f / 13.0f);
    // The value 5 no longer fits and moves to the new maximum of 3, which the handler hears of as
    // it would of a set value.
    slider.setRange(0.0f, 3.0f);
    EXPECT_EQ(slider.value(), 3.0f);
    slider.setNormalizedValue(0.5f); // 1.5 rounds to 2
    EXPECT_EQ(received, (std::vector<float>{5.0f, 3.0f, 2.0f}));
}

TEST_F(WidgetTest, AButtonIsHeldUntilReleasedAndClicksOnRelease) {
    auto& left = widget<Button>("_buttonGKLeft", "<");
    int clicks = 0;
    int heldFrames = 0;
    left.onClick.subscribe([&] { ++clicks; });
    left.onHeld.subscribe([&] { ++heldFrames; });

    world.frame(0.016f);
    left.press();
    EXPECT_TRUE(left.isHeld());
    world.frame(0.016f);
    world.frame(0.016f);
    EXPECT_TRUE(left.isHeld());
    // Held notifications come from frames, not from press() itself: two frames after the press
    // make 2. The frame after the release adds none.
    EXPECT_EQ(heldFrames, 2);
    EXPECT_EQ(clicks, 0);
    left.release();
    EXPECT_FALSE(left.isHeld());
    EXPECT_EQ(clicks, 1);
    world.frame(0.016f);
    EXPECT_EQ(heldFrames, 2);

    // A direct click needs no press before it.
    left.click();
    EXPECT_EQ(clicks, 2);

    // Sliding off, a hidden panel and a switched-off button end a press without a click.
    left.press();
    left.cancel();
    // The press has already been cancelled, so this release finds nothing to complete and does not
    // click.
    left.release();
    left.press();
    // Hiding the object ends the press at once, with no frame in between.
    left.sceneObject().setActive(false);
    EXPECT_FALSE(left.isHeld());
    left.sceneObject().setActive(true);
    left.press();
    left.setInteractable(false);
    EXPECT_FALSE(left.isHeld());
    // A button that is not interactable ignores both a press and a direct click, so the count
    // stays at 2: one from the first release and one from the direct click.
    left.press();
    left.click();
    EXPECT_FALSE(left.isHeld());
    EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetTest, ALabelAnnouncesOnlyRealTextChanges) {
    auto& percent = widget<TextLabel>("percentText", "0%");
    std::vector<std::string> changes;
    // The subscription is on the UI service and not on the label, so the handler uses the label
    // passed to it to tell whose text changed.
    world.service<UiSystem>().textChanged.subscribe(
        [&](TextLabel& label) { changes.push_back(label.sceneObject().name() + "=" + label.text()); });
    // Equal to the text given at construction, so it is no change.
    percent.setText("0%");
    percent.setText("45%");
    percent.setText("45%");
    percent.setText("90%");
    EXPECT_EQ(changes, (std::vector<std::string>{"percentText=45%", "percentText=90%"}));
}

TEST_F(WidgetTest, ToggleAndDropdownNotifyOnlyOnChange) {
    auto& beKeeper = widget<Toggle>("BeGoalKeeper");
    std::vector<bool> states;
    beKeeper.onValueChanged.subscribe([&](bool on) { states.push_back(on); });
    // A new toggle is off, so this is silent. The first click turns it on and notifies, and
    // setting it on again is silent.
    beKeeper.setIsOn(false);
    beKeeper.click();
    beKeeper.setIsOn(true);
    // The silent reset means that the next click turns the toggle on again, so the list holds true
    // twice and no false.
    beKeeper.setIsOnWithoutNotify(false);
    beKeeper.click();
    EXPECT_EQ(states, (std::vector<bool>{true, true}));

    auto& direction = widget<Dropdown>("PopupShootDirection", std::vector<std::string>{"Left", "Right", "Both"});
    std::vector<int> picks;
    direction.onValueChanged.subscribe([&](int index) { picks.push_back(index); });
    direction.setValue(0);
    // Index 5 is past the end and becomes 2, the last option. The call before it sets the initial
    // index 0 and so sends nothing.
    direction.setValue(5);
    direction.setValue(1);
    EXPECT_EQ(picks, (std::vector<int>{2, 1}));
    EXPECT_EQ(direction.captionText(), "Right");
    // With a single option left, index 1 falls back to 0. The caption follows, but no pick is
    // announced.
    direction.setOptions({"Only"});
    EXPECT_EQ(direction.value(), 0);
    EXPECT_EQ(direction.captionText(), "Only");
    EXPECT_EQ(picks.size(), 2u);
}

TEST_F(WidgetTest, FillAmountStaysBetweenEmptyAndFull) {
    auto& bar = widget<FillImage>("loadingBar");
    // A value within the range is kept as it is; 1.5 and -0.1 below stop at the ends.
    bar.setFillAmount(0.45f);
    EXPECT_FLOAT_EQ(bar.fillAmount(), 0.45f);
    bar.setFillAmount(1.5f);
    EXPECT_EQ(bar.fillAmount(), 1.0f);
    bar.setFillAmount(-0.1f);
    EXPECT_EQ(bar.fillAmount(), 0.0f);
}

TEST_F(WidgetTest, WidgetsAreFoundByObjectNameOnlyWhileShown) {
    SceneObject& panel = world.createObject("mainmenupanel");
    auto& play = world.createObject("PlayButton", &panel).addComponent<Button>("Play");
    auto& title = widget<TextLabel>("Title", "Setpiece");
    EXPECT_EQ(findWidget<Button>(world, "PlayButton"), &play);
    // The object exists but carries no slider, so name and type must both match.
    EXPECT_EQ(findWidget<Slider>(world, "PlayButton"), nullptr);
    EXPECT_EQ(findWidget<Button>(world, "NoSuchButton"), nullptr);
    EXPECT_EQ(world.service<UiSystem>().widgets(), (std::vector<UiWidget*>{&play, &title}));

    // Hiding the parent is enough to remove the button from lookup and list, while the title,
    // which stands outside the panel, remains.
    panel.setActive(false);
    EXPECT_EQ(findWidget<Button>(world, "PlayButton"), nullptr);
    EXPECT_EQ(world.service<UiSystem>().widgets(), std::vector<UiWidget*>{&title});
}
