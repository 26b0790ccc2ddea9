/*
 * Drives widgets with simulated pointer input and whole world frames, and checks which presses the
 * UI keeps and which reach the game. The fixture's press, move and release helpers each make one
 * pointer change and then run a frame, after which the pointer state left for the player is logged
 * in gameSaw. An empty gameSaw therefore means that the UI took the press from start to end, while
 * "dh" followed by "u" is a tap that went through to the game. The last test posts actions to
 * widgets instead of pressing them, and uses a journal to pin where they run within a frame.
 */
#include "engine/ui/Button.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/FillImage.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/TextLabel.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/UiSystem.hpp"

#include "engine/core/World.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

// The pointer as a player moves it, one change per frame, on the 640 x 960 reference screen;
// what the game would read of it is gathered frame by frame.
class UiPointer : public ::testing::Test {
protected:
    // This calls world.frame directly rather than the helper below, so gameSaw is still empty when
    // a test begins.
    UiPointer() {
        world.screen().setSize(640, 960);
        panel = &world.createObject("Panel");
        world.frame(0.016f);
    }

    // Both anchors get the same point, so size is the widget's full size in pixels and the widget
    // is centred on that point. Anchor (0.5, 0.25) on the 640 x 960 screen gives the centre (320,
    // 240).
    template <class T, class... A>
    T& widget(glm::vec2 anchor, glm::vec2 size, A&&... args) {
        auto& w = world.createObject("widget", panel).addComponent<T>(std::forward<A>(args)...);
        w.layout.anchorMin = w.layout.anchorMax = anchor;
        w.layout.size = size;
        return w;
    }

    void frame() {
        world.frame(0.016f);
        // Read after the world's frame, when the UI has already had its turn at the input. A frame
        // with no flag set adds no entry, so plain hovering leaves no trace in the log.
        const PointerState p = world.input().player().pointer();
        if (p.down || p.held || p.up)
            gameSaw.push_back(std::string(p.down ? "d" : "") + (p.held ? "h" : "") + (p.up ? "u" : ""));
    }
    void press(glm::vec2 at) {
        world.input().pressPointer(at);
        frame();
    }
    void move(glm::vec2 at) {
        world.input().movePointer(at);
        frame();
    }
    void release() {
        world.input().releasePointer();
        frame();
    }
    void tap(glm::vec2 at) {
        press(at);
        release();
    }
    UiSystem& ui() { return world.service<UiSystem>(); }

    World world;
    SceneObject* panel = nullptr;
    std::vector<std::string> gameSaw;
};

} // namespace

TEST_F(UiPointer, APressOnAButtonIsTheButtonsFromPressToReleaseAndNeverTheGames) {
    // Centred 90 % up the screen: from y 824 to 904, counted from the bottom.
    auto& button = widget<Button>({0.5f, 0.9f}, {200.0f, 80.0f}, "Kick off");
    int clicks = 0;
    int held = 0;
    button.onClick.subscribe([&] { ++clicks; });
    button.onHeld.subscribe([&] { ++held; });

    tap({320.0f, 96.0f}); // where it would be with the y axis from the top
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(gameSaw, (std::vector<std::string>{"dh", "u"})) << "a press beside a widget is the game's";

    gameSaw.clear();
    // Y 864 is 0.9 of 960, the middle of the button.
    press({320.0f, 864.0f});
    EXPECT_TRUE(button.isHeld());
    EXPECT_EQ(ui().pressedWidget(), &button);
    move({330.0f, 870.0f});
    move({330.0f, 400.0f}); // off the button: it lets go, the press stays the UI's
    EXPECT_FALSE(button.isHeld());
    move({330.0f, 870.0f}); // and back on: no new press
    release();
    EXPECT_EQ(clicks, 0);
    // The press frame and the move inside the button count as held. The frame at y 400 and the one
    // after coming back do not, which gives 2.
    EXPECT_EQ(held, 2);
    EXPECT_EQ(gameSaw, std::vector<std::string>{});

    press({320.0f, 864.0f});
    // Still inside the button, which spans x 220 to 420 and y 824 to 904, so the release clicks.
    move({300.0f, 830.0f});
    release();
    EXPECT_EQ(clicks, 1);
    // The helpers would run a frame after each change. Calling the input directly puts press and
    // release into the same frame.
    world.input().pressPointer({320.0f, 864.0f});
    world.input().releasePointer();
    frame();
    EXPECT_EQ(clicks, 2) << "a tap within one frame clicks too";
    EXPECT_EQ(gameSaw, std::vector<std::string>{});
    EXPECT_EQ(ui().pressedWidget(), nullptr);
}

TEST_F(UiPointer, OnlyShownInteractableControlsKeepAPressFromTheGame) {
    auto& button = widget<Button>({0.5f, 0.5f}, {200.0f, 80.0f}, "Locked");
    widget<TextLabel>({0.5f, 0.25f}, {400.0f, 100.0f}, "Tap to kick");
    widget<FillImage>({0.5f, 0.75f}, {400.0f, 40.0f});
    int clicks = 0;
    button.onClick.subscribe([&] { ++clicks; });
    button.setInteractable(false);
    const struct {
        const char* what;
        glm::vec2 at;
    } throughs[] = {{"a button switched off", {320, 480}}, {"a label", {320, 240}}, {"a bar", {320, 720}}};
    // Each point is the centre of its widget, so a tap that goes through does so because of the
    // widget's kind or state, not because it missed.
    for (const auto& through : throughs) {
        gameSaw.clear();
        tap(through.at);
        EXPECT_EQ(gameSaw, (std::vector<std::string>{"dh", "u"})) << through.what;
    }

    button.setInteractable(true);
    // Hides the button through its parent. The button has just been made interactable again, so
    // being hidden is what lets this press through.
    panel->setActive(false);
    gameSaw.clear();
    tap({320, 480});
    EXPECT_EQ(gameSaw, (std::vector<std::string>{"dh", "u"})) << "a hidden panel";
    panel->setActive(true);
    gameSaw.clear();
    tap({320, 480});
    EXPECT_EQ(gameSaw, std::vector<std::string>{});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ui().widgetAt({320, 480}), &button);
    // The label is shown at this point, yet the lookup skips it, just as a press does.
    EXPECT_EQ(ui().widgetAt({320, 240}), nullptr);
}

TEST_F(UiPointer, ASliderFollowsTheDragFromWhereItWasPressedAndATogglesTapFlipsIt) {
    // 400 wide and 40 high, the knob 40 across: its centre travels from x 140 to 500.
    auto& slider = widget<Slider>({0.5f, 0.5f}, {400.0f, 40.0f}, 10.0f, 20.0f, 10.0f);
    auto& toggle = widget<Toggle>({0.5f, 0.25f}, {60.0f, 60.0f});
    std::vector<float> values;
    slider.onValueChanged.subscribe([&](float v) { values.push_back(v); });

    // The knob centre travels 360 pixels, so x 230 is (230 - 140) / 360 = 0.25 of the range 10 to
    // 20, which is 12.5. Likewise x 410 gives 0.75, or 17.5.
    press({230.0f, 485.0f});
    EXPECT_NEAR(slider.value(), 12.5f, 1e-3f);
    move({410.0f, 900.0f}); // far off the bar: the drag still holds it
    EXPECT_NEAR(slider.value(), 17.5f, 1e-3f);
    // Beyond the right end of the travel, so the value stops at the maximum of 20.
    move({900.0f, 900.0f});
    release();
    EXPECT_EQ(slider.value(), 20.0f);
    // One notification each for 12.5, 17.5 and 20. The release repeats the last value and adds
    // none.
    EXPECT_EQ(values.size(), 3u);
    EXPECT_NEAR(slider.knobCentre().x, 500.0f, 1e-3f);
    move({140.0f, 480.0f}); // hovering after the drag changes nothing
    EXPECT_EQ(slider.value(), 20.0f);

    tap({320.0f, 240.0f});
    EXPECT_TRUE(toggle.isOn());
    press({320.0f, 240.0f});
    // The toggle covers y 210 to 270, so this leaves it while the press is still down.
    move({320.0f, 600.0f});
    release();
    EXPECT_TRUE(toggle.isOn()) << "released off the toggle: no flip";
    EXPECT_EQ(gameSaw, std::vector<std::string>{});
}

TEST_F(UiPointer, TheTopmostWidgetTakesThePressAndAnOpenListLiesOverAll) {
    auto& under = widget<Button>({0.5f, 0.5f}, {200.0f, 80.0f}, "Under");
    auto& over = widget<Button>({0.5f, 0.5f}, {100.0f, 40.0f}, "Over");
    EXPECT_EQ(ui().widgetAt({320, 480}), &over) << "drawn later, so on top";
    // The upper button reaches from x 270 to 370 and the lower one from 220 to 420, so x 400 lies
    // on the lower one alone.
    EXPECT_EQ(ui().widgetAt({400, 480}), &under);

    // Three rows of 40 below a box at y 780..820: 740..780, 700..740, 660..700.
    auto& list =
        widget<Dropdown>({0.5f, 0.833333f}, {200.0f, 40.0f}, std::vector<std::string>{"Left", "Right", "Both"});
    auto& late = widget<Button>({0.5f, 0.75f}, {200.0f, 40.0f}, "Late"); // under the open list
    std::vector<int> picks;
    list.onValueChanged.subscribe([&](int v) { picks.push_back(v); });
    // While the list is closed its rows take no space, and the later button is found at the point
    // where the row "Right" will open.
    EXPECT_EQ(ui().widgetAt({320, 720}), &late);
    tap({320, 800});
    ASSERT_TRUE(list.isOpen());
    EXPECT_EQ(ui().widgetAt({320, 720}), &list);
    EXPECT_EQ(ui().widgetAt({10, 10}), &list) << "an open list takes every press";
    // Y 720 is the middle of the second row, so index 1 is chosen, and the button beneath gets
    // nothing.
    tap({320, 720});
    EXPECT_FALSE(list.isOpen());
    EXPECT_EQ(picks, std::vector<int>{1});

    tap({320, 800});
    press({320, 760}); // pressed on one row, released on another: no choice
    move({320, 680});
    release();
    tap({320, 800});
    tap({10, 10}); // a tap beside the open list closes it
    EXPECT_FALSE(list.isOpen());
    EXPECT_EQ(picks, std::vector<int>{1});
    // This also covers the tap at (10, 10), where no widget lies: the open list took that press as
    // well as closing on it.
    EXPECT_EQ(gameSaw, std::vector<std::string>{});
}

namespace {

// Notes the frame step it runs in.
class Stepper : public Component {
public:
    explicit Stepper(std::vector<std::string>& journal) : journal_(journal) {}
    void onStart() override { journal_.push_back("start"); }
    void onFrame() override { journal_.push_back("frame"); }

private:
    // The journal is a local of the test body, so no frame may run after that body has returned.
    std::vector<std::string>& journal_;
};

} // namespace

TEST_F(UiPointer, QueuedActionsRunAtTheInputStepOfTheNextFrame) {
    std::vector<std::string> journal;
    auto& slider = widget<Slider>({0.5f, 0.5f}, {400.0f, 40.0f});
    auto& toggle = widget<Toggle>({0.5f, 0.25f}, {60.0f, 60.0f});
    auto& button = widget<Button>({0.5f, 0.75f}, {60.0f, 60.0f});
    // to_string gives six decimals, and the first four characters turn 0.5 into "0.50".
    slider.onValueChanged.subscribe([&](float v) { journal.push_back("slider " + std::to_string(v).substr(0, 4)); });
    toggle.onValueChanged.subscribe([&](bool on) {
        journal.push_back(on ? "toggle on" : "toggle off");
        // Posted while delivering: waits for the frame after.
        ui().post(button, [](Button& b) { b.click(); });
    });
    button.onClick.subscribe([&] { journal.push_back("click"); });
    world.createObject("late").addComponent<Stepper>(journal);

    ui().post(slider, [](Slider& s) { s.setValue(0.5f); });
    ui().post(toggle, [](Toggle& t) { t.setIsOn(true); });
    // These two get a posted action while they are still shown, and are then destroyed or hidden
    // before the frame that would deliver it. Their shared handler writes an entry that the
    // expected journal lacks, so a delivery to either would fail the test.
    auto& gone = widget<Slider>({0.1f, 0.1f}, {60.0f, 60.0f});
    auto& hidden = widget<Slider>({0.1f, 0.2f}, {60.0f, 60.0f});
    for (Slider* s : {&gone, &hidden}) {
        s->onValueChanged.subscribe([&](float) { journal.push_back("gone or hidden"); });
        ui().post(*s, [](Slider& posted) { posted.setValue(1.0f); });
    }
    world.destroy(gone.sceneObject());
    hidden.sceneObject().setActive(false);
    EXPECT_TRUE(journal.empty()) << "nothing acts before the frame";
    world.frame(0.016f);
    // Actions run in the order they were posted and ahead of the component's start and frame
    // steps. The click that the toggle's handler posted is not in this frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"slider 0.50", "toggle on", "start", "frame"}));
    world.frame(0.016f);
    EXPECT_EQ(journal.back(), "frame");
    // The click comes just before "frame", so the second frame too runs its queue ahead of the
    // components.
    EXPECT_EQ(journal[journal.size() - 2], "click");
    // The actions for the destroyed and the hidden slider have left the queue too, although they
    // did not run.
    EXPECT_EQ(ui().queuedActions(), 0u);
}
