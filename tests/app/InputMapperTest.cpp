/*
 * Feeds made-up SDL events to the input mapper and checks what the world then sees: pointer, touch
 * count, pause, screen size and quit. Pointer and touch state is read after a world frame has run,
 * while pause, size and quit show as soon as the event is handled. With a sink set, the same
 * events come out as commands and the world stays untouched. Positions go in from the top left and
 * come out in pixels from the bottom left.
 */
#include "SdlEvents.hpp"

#include "app/desktop/InputMapper.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/World.hpp"

#include <gtest/gtest.h>
#include <vector>

using namespace sdl_events;

namespace {

// Keeps each onPause call in order, so a test can tell one pause from two in a row.
class PauseRecorder : public engine::Component {
public:
    std::vector<bool> pauses;
    void onPause(bool paused) override { pauses.push_back(paused); }
};

class InputMapperTest : public ::testing::Test {
protected:
    InputMapperTest() {
        world.screen().setSize(540, 960);
        // Pixels and points are equal here, so one mouse unit is one pixel unless a test sets
        // another size.
        mapper.setWindowSize({540, 960}, {540, 960});
        world.frame(0.016f);
    }
    void send(const SDL_Event& e) { mapper.handle(e, world); }
    void frame() { world.frame(0.016f); }
    glm::vec2 pointer() { return glm::vec2(world.input().pointerPosition()); }

    engine::World world;
    app::InputMapper mapper;
};

TEST_F(InputMapperTest, MouseDragIsThePrimaryPointerInPixelsFromTheBottomLeft) {
    send(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 900));
    frame();
    EXPECT_TRUE(world.input().pointerDown());
    // A mouse position names a whole pixel and the pointer its centre: x is 100 + 0.5, and y is
    // flipped to 960 - 900 - 0.5 = 59.5.
    EXPECT_EQ(pointer(), glm::vec2(100.5f, 59.5f));
    send(mouseMotion(110, 700));
    frame();
    EXPECT_TRUE(world.input().pointerHeld());
    EXPECT_EQ(pointer(), glm::vec2(110.5f, 259.5f));
    send(mouseButton(SDL_MOUSEBUTTONUP, 112, 650));
    frame();
    EXPECT_TRUE(world.input().pointerUp());
    EXPECT_EQ(pointer(), glm::vec2(112.5f, 309.5f));
}

TEST_F(InputMapperTest, OnAHighDensityWindowPointsBecomePixels) {
    // The size in pixels comes first, then the size in points: two pixels to a point. The half is
    // added before scaling, so x is 100.5 * 2 = 201 and y is 1920 - 900.5 * 2 = 119.
    mapper.setWindowSize({1080, 1920}, {540, 960});
    send(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 900));
    frame();
    EXPECT_EQ(pointer(), glm::vec2(201.0f, 119.0f));
}

TEST_F(InputMapperTest, FingersDriveThePointerAndTheTouchCountAndTheirMouseEchoIsIgnored) {
    // Finger positions are fractions of the window from the top left: 0.5 * 540 = 270 and (1 -
    // 0.75) * 960 = 240, with no half pixel added.
    send(finger(SDL_FINGERDOWN, 7, 0.5f, 0.75f));
    // SDL can report a touch a second time as a mouse event with this id. If it were taken, the
    // pointer would jump to the corner at 5, 5.
    send(mouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_TOUCH_MOUSEID));
    frame();
    EXPECT_TRUE(world.input().pointerDown());
    EXPECT_EQ(pointer(), glm::vec2(270.0f, 240.0f));
    EXPECT_EQ(world.input().touchCount(), 1);

    // A second finger is multi-touch; it does not move the pointer, and lifting it leaves the
    // first one pressing.
    send(finger(SDL_FINGERDOWN, 8, 0.9f, 0.1f));
    send(finger(SDL_FINGERMOTION, 8, 0.8f, 0.1f));
    frame();
    EXPECT_EQ(world.input().touchCount(), 2);
    EXPECT_EQ(pointer(), glm::vec2(270.0f, 240.0f));
    send(finger(SDL_FINGERUP, 8, 0.8f, 0.1f));
    // The first finger still drives the pointer after the second has gone: halfway down is 480.
    send(finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f));
    frame();
    EXPECT_EQ(world.input().touchCount(), 1);
    EXPECT_TRUE(world.input().pointerHeld());
    EXPECT_EQ(pointer(), glm::vec2(270.0f, 480.0f));

    send(finger(SDL_FINGERUP, 7, 0.5f, 0.5f));
    frame();
    EXPECT_TRUE(world.input().pointerUp());
    EXPECT_EQ(world.input().touchCount(), 0);
}

TEST_F(InputMapperTest, FocusLossAndMinimisingPauseUntilBothAreOver) {
    auto& recorder = world.createObject("recorder").addComponent<PauseRecorder>();
    frame();
    send(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    send(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_TRUE(world.application().paused());
    send(windowEvent(SDL_WINDOWEVENT_RESTORED));
    EXPECT_TRUE(world.application().paused()) << "still without focus";
    send(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_FALSE(world.application().paused());
    // Two reasons to pause overlapped, yet components hear of one pause and one resume.
    EXPECT_EQ(recorder.pauses, (std::vector<bool>{true, false}));

    // A mapper made with false leaves the world running when the focus goes.
    app::InputMapper scripted(false);
    scripted.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), world);
    EXPECT_FALSE(world.application().paused());
}

// The window events in the order SDL sends them, and whether the game is paused after them.
TEST(InputMapperPause, HidingMinimisingAndFocusLossPauseUntilTheWindowIsBack) {
    struct Case {
        const char* what;
        std::vector<Uint8> events;
        bool paused;
    };
    // The order of events matters. A focus loss that comes before minimising outlasts the restore
    // and needs a focus gain, while one that comes after hiding and minimising ends when the
    // window is back, as no focus event may follow.
    const Case cases[] = {
        {"focus moved to another window", {SDL_WINDOWEVENT_FOCUS_LOST}, true},
        {"and back", {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}, false},
        // Without a window manager, unmapping sends these three and mapping again gives no focus.
        {"unmapped", {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_LOST}, true},
        {"unmapped and mapped again",
         {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_RESTORED,
          SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_EXPOSED},
         false},
        {"hidden", {SDL_WINDOWEVENT_HIDDEN}, true},
        {"hidden and shown", {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN}, false},
        {"minimised and maximised", {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MAXIMIZED}, false},
        // A window manager takes the focus first and hands it back after restoring.
        {"minimised by a window manager, restored",
         {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
         true},
        {"and given the focus",
         {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED,
          SDL_WINDOWEVENT_FOCUS_GAINED},
         false},
    };
    for (const Case& c : cases) {
        // A new world and mapper for each case, so no pause carries over into the next.
        engine::World world;
        world.frame(0.016f);
        app::InputMapper mapper;
        for (Uint8 event : c.events)
            mapper.handle(windowEvent(event), world);
        EXPECT_EQ(world.application().paused(), c.paused) << c.what;
    }
}

TEST_F(InputMapperTest, ResizingReachesTheScreenInBothOrientations) {
    send(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 960, 540));
    EXPECT_EQ(world.screen().width(), 960);
    EXPECT_EQ(world.screen().height(), 540);
    EXPECT_EQ(world.screen().orientation(), engine::ScreenOrientation::LandscapeLeft);
    // The mapper must take the new height from the event as well: the top left pixel is now at 540
    // - 0.5 = 539.5, where the old height would give 959.5.
    send(mouseButton(SDL_MOUSEBUTTONDOWN, 0, 0));
    frame();
    EXPECT_EQ(pointer(), glm::vec2(0.5f, 539.5f));
    send(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 540, 960));
    EXPECT_EQ(world.screen().orientation(), engine::ScreenOrientation::Portrait);
}

TEST_F(InputMapperTest, ClosingTheWindowQuits) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    send(quit);
    EXPECT_TRUE(world.application().quitRequested());
}

} // namespace

// With a sink, the window's input becomes the commands a record keeps, and none of it reaches the
// world on its own; the mouse moving with no button held is left out.
TEST_F(InputMapperTest, WithASinkInputBecomesCommandsInsteadOfReachingTheWorld) {
    std::vector<std::string> commands;
    mapper.setSink([&](const headless::Command& c) {
        // The ordered JSON type keeps keys as inserted, which lets the test compare whole lines as
        // text.
        nlohmann::ordered_json line = headless::commandJson(c);
        commands.push_back(line.dump());
    });
    send(mouseMotion(50, 50));
    send(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 900));
    send(mouseMotion(110, 700));
    // The release is away from the last motion, so it becomes two commands: a move to 112.5, 309.5
    // and then the up, which carries no position.
    send(mouseButton(SDL_MOUSEBUTTONUP, 112, 650));
    send(mouseMotion(60, 60));
    // A finger also gives two commands, the touch count before the pointer press.
    send(finger(SDL_FINGERDOWN, 7, 0.5f, 0.75f));
    send(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    send(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 960, 540));
    frame();
    EXPECT_EQ(commands, (std::vector<std::string>{
                            R"({"pointer":"down","at":[100.5,59.5]})",
                            R"({"pointer":"move","at":[110.5,259.5]})",
                            R"({"pointer":"move","at":[112.5,309.5]})",
                            R"({"pointer":"up"})",
                            R"({"touches":1})",
                            R"({"pointer":"down","at":[270.0,240.0]})",
                            R"({"pause":true})",
                            R"({"screen":[960,540]})",
                        }));
    // Had the events reached the world too, the finger would be pressing, the focus loss would
    // have paused it and the width would be 960.
    EXPECT_FALSE(world.input().pointerDown());
    EXPECT_FALSE(world.input().pointerHeld());
    EXPECT_FALSE(world.application().paused());
    EXPECT_EQ(world.screen().width(), 540);
}
