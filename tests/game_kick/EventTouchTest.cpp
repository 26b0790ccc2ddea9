/*
 * Checks how pointer input becomes touch callbacks, phases and swipes, and how long the shared
 * tracker of a world lives. A fixture subscribes to each callback and writes their names down, so
 * a test feeds input, runs one frame and compares the resulting text. The later tests cover swipe
 * thresholds, two fingers, creation, destruction and quitting. The last one runs whole scenarios
 * and reads the same callbacks from the trace.
 */
#include "game/kick/EventTouch.hpp"
#include "engine/core/World.hpp"
#include "headless/scenario/ScenarioSession.hpp"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using game::EventTouch;
using Phase = game::EventTouch::Phase;

namespace {

// The shared tracker of a bare world driven through the engine's own input, with every callback
// it raises written down, frame by frame.
class Tracker : public ::testing::Test {
protected:
    // The share call creates the tracker in the new world, so the subscriptions below are in place
    // before the first frame.
    Tracker() : touch(EventTouch::share(world)) {
        // Pairs each label with a pointer to member, so that one loop can subscribe to them all.
        const std::pair<const char*, game::EventTouchDelegate EventTouch::*> callbacks[] = {
            {"SwipeLeft", &EventTouch::eventSwipeLeft},
            {"SwipeRight", &EventTouch::eventSwipeRight},
            {"SwipeUp", &EventTouch::eventSwipeUp},
            {"SwipeDown", &EventTouch::eventSwipeDown},
            {"Tap", &EventTouch::eventTap},
            {"TouchBegan", &EventTouch::eventTouchBegan},
            {"TouchStationary", &EventTouch::eventTouchStationary},
            {"TouchMoved", &EventTouch::eventTouchMoved},
            {"TouchEnded", &EventTouch::eventTouchEnded},
            {"MultiTouchBegan", &EventTouch::eventTouchMultiTouchBegan},
            {"MultiTouchEnded", &EventTouch::eventTouchMultiTouchEnded},
        };
        // The lambda keeps its own copy of the name pointer, which outlives the loop because it
        // points to a string literal.
        for (const auto& [name, callback] : callbacks)
            (touch.*callback).subscribe([this, name](EventTouch&) { note(name); });
        // eventTouch with the phase it announces.
        touch.eventTouch.subscribe([this](EventTouch& t) { note(std::string("Touch ") + game::phaseName(t.phase())); });
    }

    engine::Input& input() { return world.input(); }
    // One frame; what the tracker raised in it, comma separated.
    std::string frame() {
        // Cleared before the frame, so the result holds only what this frame raised; an empty
        // string means that nothing was.
        heard.clear();
        world.frame(1.0f / 60.0f);
        return heard;
    }
    void note(const std::string& what) { heard += (heard.empty() ? "" : ", ") + what; }

    // Must stay declared before the reference below: members are initialized in this order, and
    // the tracker is made inside this world.
    engine::World world;
    EventTouch& touch;
    std::string heard;
};

// The action feeds input before a frame; the expected text is everything that frame raises, in
// order.
struct Step {
    std::function<void(engine::Input&)> act;
    const char* expected;
};
struct Gesture {
    const char* name;
    std::vector<Step> steps;
};

void nothing(engine::Input&) {}
// Returns the action instead of running it, with the coordinates captured by value because the
// parameters are gone when the step runs.
auto press(float x, float y) {
    return [=](engine::Input& in) { in.pressPointer({x, y}); };
}
auto move(float x, float y) {
    return [=](engine::Input& in) { in.movePointer({x, y}); };
}
void release(engine::Input& in) {
    in.releasePointer();
}

} // namespace

TEST_F(Tracker, EachGestureRaisesItsCallbacksFrameByFrameInOrder) {
    // All gestures run on one tracker without a reset, so each must leave the pointer up for the
    // next. Y grows upward: 300 to 500 is a swipe up. The larger movement picks the axis, so
    // (-200, 10) is left, while the tie (100, -100) goes to vertical and gives down. A still frame
    // before the release ends the drag without a swipe.
    const Gesture gestures[] = {
        {"idle", {{nothing, "Touch Canceled"}, {nothing, "Touch Canceled"}}},
        {"press and release in place",
         {{press(100, 100), "TouchBegan, Touch Began"},
          {nothing, "TouchStationary, Touch Stationary"},
          {release, "Tap, TouchEnded, Touch Ended"},
          {nothing, "Touch Canceled"}}},
        {"a drag that stops before the release",
         {{press(100, 100), "TouchBegan, Touch Began"},
          {move(100, 400), "TouchMoved, Touch Moved"},
          {nothing, "TouchMoved, Touch Moved"}, // the first still frame is a moving step, with no movement
          {nothing, "TouchStationary, Touch Stationary"},
          {release, "TouchEnded, Touch Ended"}}},
        {"swipes in the four directions",
         {{press(300, 300), "TouchBegan, Touch Began"},
          {move(300, 500), "TouchMoved, Touch Moved"},
          {release, "SwipeUp, TouchEnded, Touch Ended"},
          {press(300, 300), "TouchBegan, Touch Began"},
          {move(300, 100), "TouchMoved, Touch Moved"},
          {release, "SwipeDown, TouchEnded, Touch Ended"},
          {press(300, 300), "TouchBegan, Touch Began"},
          {move(100, 310), "TouchMoved, Touch Moved"},
          {release, "SwipeLeft, TouchEnded, Touch Ended"},
          {press(300, 300), "TouchBegan, Touch Began"},
          {move(500, 290), "TouchMoved, Touch Moved"},
          {release, "SwipeRight, TouchEnded, Touch Ended"}}},
        {"a diagonal counts as vertical",
         {{press(300, 300), "TouchBegan, Touch Began"},
          {move(400, 200), "TouchMoved, Touch Moved"},
          {release, "SwipeDown, TouchEnded, Touch Ended"}}},
        {"a press and its release within one frame",
         {{[](engine::Input& in) {
               // Press, move and release all arrive before the tracker runs. It still announces
               // beginning and end, but with no moving step between them the long movement counts
               // as a tap.
               in.pressPointer({50, 60});
               in.movePointer({50, 900});
               in.releasePointer();
           },
           "TouchBegan, Touch Began, Tap, TouchEnded, Touch Ended"},
          {nothing, "Touch Canceled"}}},
        {"a release and the next press within one frame",
         {{press(50, 60), "TouchBegan, Touch Began"},
          {[](engine::Input& in) {
               // The old touch must be closed before the new one begins, so one frame carries both
               // sequences, in the order of the input.
               in.releasePointer();
               in.pressPointer({70, 80});
           },
           "Tap, TouchEnded, Touch Ended, TouchBegan, Touch Began"},
          {release, "Tap, TouchEnded, Touch Ended"}}},
    };
    for (const Gesture& gesture : gestures) {
        for (std::size_t i = 0; i < gesture.steps.size(); ++i) {
            gesture.steps[i].act(input());
            // The whole string is compared, so an extra, missing or reordered callback fails the
            // step named in the message.
            EXPECT_EQ(frame(), gesture.steps[i].expected) << gesture.name << ", frame " << i;
        }
    }
}

TEST_F(Tracker, APressAndReleaseInOneFrameKeepEachPosition) {
    input().pressPointer({50, 60});
    input().movePointer({50, 900});
    input().releasePointer();
    // The returned text is not needed here; this test looks at the state the frame leaves behind.
    frame();
    EXPECT_EQ(touch.phase(), Phase::Ended);
    EXPECT_EQ(touch.previousPos(), glm::vec3(50, 60, 0)) << "where it was pressed";
    EXPECT_EQ(touch.currentPos(), glm::vec3(50, 900, 0)) << "where it was let go";
    EXPECT_EQ(touch.deltaPos(), glm::vec3(0.0f)) << "no moving step ran";
}

// The release speed is the last moving step's movement over its time; the threshold is set to
// exactly that speed, or to the next float above or below it.
TEST_F(Tracker, HorizontalSwipesNeedTheThresholdAndVerticalOnesMore) {
    struct Case {
        const char* name;
        glm::vec2 movement;
        float towards; // which neighbour of the speed the threshold takes (0: the speed itself)
        const char* expected;
    };
    // Direction for nextafter: toward plus infinity the threshold lands just above the speed,
    // toward minus infinity just below it.
    const float up = std::numeric_limits<float>::infinity();
    // Horizontal swipes accept a speed equal to the threshold, vertical ones must exceed it. The
    // movement (-300, 300) is a tie and follows the vertical rule, so at the threshold it gives
    // nothing and just over it gives up rather than left.
    const Case cases[] = {
        {"horizontal at the threshold", {300, 10}, 0.0f, "SwipeRight"},
        {"horizontal just under it", {300, 10}, up, ""},
        {"vertical at the threshold", {10, 300}, 0.0f, ""},
        {"vertical just over it", {10, 300}, -up, "SwipeUp"},
        {"diagonal at the threshold", {-300, 300}, 0.0f, ""},
        {"diagonal just over it", {-300, 300}, -up, "SwipeUp"},
    };
    for (const Case& c : cases) {
        input().pressPointer({200, 200});
        frame();
        // The second frame makes the press stationary, so the movement below starts from a finger
        // at rest.
        frame();
        input().movePointer(glm::vec2(200, 200) + c.movement);
        frame();
        ASSERT_EQ(touch.phase(), Phase::Moved);
        // Takes the axis by the same rule as the swipes: x only when it is strictly larger, so the
        // tied cases use y.
        const float along = std::abs(c.movement.x) > std::abs(c.movement.y) ? touch.deltaPos().x : touch.deltaPos().y;
        // Built from the tracker's own delta and time, not from the nominal frame length, because
        // a rounding difference of one float would decide these cases wrongly.
        const float speed = std::abs(along / touch.deltaTime());
        // Set while the finger is still down, before the frame that handles the release and makes
        // the comparison.
        touch._touchThresHold = c.towards == 0.0f ? speed : std::nextafter(speed, c.towards);
        input().releasePointer();
        const std::string released = frame();
        // Keeps what comes before the end callback: "SwipeRight, TouchEnded, Touch Ended" leaves
        // "SwipeRight, ". For the cases without a swipe it must be empty, which also rules out a
        // tap.
        const std::string swipe = released.substr(0, released.find("TouchEnded"));
        EXPECT_EQ(swipe, c.expected[0] ? std::string(c.expected) + ", " : "") << c.name << ": " << released;
    }
}

TEST_F(Tracker, TwoFingersRaiseOnlyMultiTouchUntilOneIsLeft) {
    input().pressPointer({100, 100});
    frame();
    // The finger moves first, so the cleared movement checked after the restart is a real change
    // and not the initial state.
    input().movePointer({100, 300});
    frame();
    input().setTouchCount(2);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(frame(), "MultiTouchBegan") << "every frame, and nothing else";
    EXPECT_TRUE(touch.isMultiTouchBegan());

    input().setTouchCount(1);
    // The remaining finger is also at a new place. The restart takes that place as its starting
    // point, which is why the delta below is zero and not the jump from (100, 300).
    input().movePointer({150, 350});
    EXPECT_EQ(frame(), "MultiTouchEnded") << "no eventTouchBegan, no eventTouch";
    // The state is that of a new touch even though no callback for a beginning was raised.
    EXPECT_EQ(touch.phase(), Phase::Began);
    EXPECT_FALSE(touch.isMultiTouchBegan());
    EXPECT_FALSE(touch.isMoved());
    EXPECT_EQ(touch.currentPos(), glm::vec3(150, 350, 0));
    EXPECT_EQ(touch.deltaPos(), glm::vec3(0.0f));
    EXPECT_EQ(touch.deltaTime(), 0.0f);
    // The touch's clock starts again at the current world time, not at the original press.
    EXPECT_FLOAT_EQ(touch.currentTime(), static_cast<float>(world.time().time()));

    input().releasePointer();
    EXPECT_EQ(frame(), "Tap, TouchEnded, Touch Ended") << "the restart counts as a press that never moved";
}

TEST_F(Tracker, ShareMakesOneTrackerAndANewOneOnceItIsDestroyed) {
    EXPECT_EQ(&EventTouch::share(world), &touch);
    EXPECT_EQ(touch.sceneObject().name(), "EventTouchSingleTon");
    auto& byHand = world.createObject("placed").addComponent<EventTouch>();
    EXPECT_EQ(&EventTouch::share(world), &touch) << "a tracker placed by hand is not shared";
    EXPECT_NE(&byHand, &touch);

    // The handle can still be asked whether the object lives after the reference has become
    // invalid.
    const engine::Handle<EventTouch> first(touch);
    touch.sceneObject().destroy();
    EventTouch& second = EventTouch::share(world);
    // Destruction is only marked at this point, yet share must already pass over the old tracker
    // and make another.
    EXPECT_NE(&second, &touch) << "an object about to go is no tracker to share";
    // The frame completes the destruction; from here on the test uses only the handle and the
    // second tracker.
    world.frame(1.0f / 60.0f);
    EXPECT_FALSE(first.alive());
    EXPECT_EQ(&EventTouch::share(world), &second);

    // Trackers are kept per world, so asking in a second world must not hand back the first one's.
    engine::World other;
    EXPECT_EQ(&EventTouch::share(other).world(), &other) << "another world's tracker is not this one's";
}

TEST_F(Tracker, QuitEmptiesTheSinglePointerCallbacksKeepsMultiTouchAndDestroysTheSharedTracker) {
    const engine::Handle<EventTouch> shared(touch);
    auto& byHand = world.createObject("placed").addComponent<EventTouch>();
    // Separate counters, because quitting treats the two groups of callbacks differently.
    int single = 0;
    int multi = 0;
    using Callback = game::EventTouchDelegate EventTouch::*;
    for (Callback callback :
         {&EventTouch::eventTouch, &EventTouch::eventSwipeLeft, &EventTouch::eventSwipeRight, &EventTouch::eventSwipeUp,
          &EventTouch::eventSwipeDown, &EventTouch::eventTap, &EventTouch::eventTouchBegan,
          &EventTouch::eventTouchStationary, &EventTouch::eventTouchMoved, &EventTouch::eventTouchEnded})
        (byHand.*callback).subscribe([&](EventTouch&) { ++single; });
    byHand.eventTouchMultiTouchBegan.subscribe([&](EventTouch&) { ++multi; });
    byHand.eventTouchMultiTouchEnded.subscribe([&](EventTouch&) { ++multi; });

    // The quit step of any tracker destroys the shared one, its own callbacks emptied.
    byHand.onQuit();
    // No frame has run since the quit step, so the reference can still be read here; later the
    // handle is used instead.
    EXPECT_TRUE(touch.sceneObject().isDestroyed());
    EXPECT_FALSE(byHand.sceneObject().isDestroyed());
    // A press would raise two single-pointer callbacks on the tracker placed by hand, so a count
    // of zero shows that its subscriptions are gone.
    input().pressPointer({10, 10});
    frame();
    // Exactly one frame with two fingers, since MultiTouchBegan repeats in each such frame. One
    // beginning and one end make the expected count of 2.
    input().setTouchCount(2);
    frame();
    input().setTouchCount(1);
    frame();
    EXPECT_EQ(single, 0);
    EXPECT_EQ(multi, 2) << "MultiTouchBegan and MultiTouchEnded are kept";
    EXPECT_FALSE(shared.alive());

    // The application's quit reaches every tracker.
    EventTouch& next = EventTouch::share(world);
    world.quit();
    EXPECT_TRUE(next.sceneObject().isDestroyed());
}

namespace {

// Plays a script in the swipe scene and returns its touch lines. The JSON is dumped to text and
// parsed again, so the script goes through the same reader as a scenario file.
std::vector<headless::TraceWriter::Line> touchLines(const nlohmann::json& script, int frames) {
    const nlohmann::json text = {{"scene", "swipe"}, {"frames", frames}, {"script", script}};
    auto parsed = headless::parseScenario(text.dump(), "touch.json");
    // The error message is fetched only when the expectation fails, which is when the variant does
    // not hold a scenario.
    EXPECT_TRUE(std::holds_alternative<headless::Scenario>(parsed))
        << std::get<headless::ScenarioError>(parsed).message;
    headless::ScenarioSession session(std::get<headless::Scenario>(std::move(parsed)));
    EXPECT_FALSE(session.prepare().has_value());
    session.run();
    return session.trace().linesOf("touch");
}

// "frame callback phase" for each line.
std::vector<std::string> summary(const std::vector<headless::TraceWriter::Line>& lines) {
    std::vector<std::string> out;
    for (const auto& line : lines)
        out.push_back(std::to_string(line["frame"].get<int>()) + " " + line["callback"].get<std::string>() + " " +
                      line["phase"].get<std::string>());
    return out;
}

} // namespace

TEST(TouchTrace, EveryCallbackOfTheSharedTrackerIsATouchLineFromTheCallThatCreatesIt) {
    const nlohmann::json pointer = nlohmann::json::array({
        {{"frame", 2}, {"pointer", "down"}, {"at", {320, 200}}},
        {{"frame", 3}, {"pointer", "move"}, {"at", {320, 700}}},
        {{"frame", 4}, {"pointer", "up"}},
    });
    // The pointer script alone leaves no lines, so those in the second run come from the tracker
    // that the call creates.
    EXPECT_TRUE(touchLines(pointer, 6).empty()) << "no tracker, no touch lines";

    nlohmann::json script = pointer;
    // Appended after entries for later frames; the expected lines show that a step takes effect by
    // its frame number and not by its place in the list.
    script.push_back({{"frame", 1}, {"call", "EventTouch.share"}});
    script.push_back({{"frame", 3}, {"call", "EventTouch.share"}}); // the same tracker, announced once
    script.push_back({{"frame", 5}, {"call", "EventTouch.quit"}});
    script.push_back({{"frame", 7}, {"call", "EventTouch.share"}});
    const auto lines = touchLines(script, 8);
    // Comparing the complete list also checks that the second share call in frame 3 adds no line
    // of its own.
    EXPECT_EQ(summary(lines), (std::vector<std::string>{
                                  "1 eventTouch Canceled",
                                  "2 eventTouchBegan Began",
                                  "2 eventTouch Began",
                                  "3 eventTouchMoved Moved",
                                  "3 eventTouch Moved",
                                  "4 eventSwipeUp Ended",
                                  "4 eventTouchEnded Ended",
                                  "4 eventTouch Ended",
                                  // 5, 6: quit, the tracker gone; 7: a new one, announced too
                                  "7 eventTouch Canceled",
                              }));
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[3]["position"], nlohmann::json::array({320.0, 700.0}));
    EXPECT_EQ(lines[3]["delta"], nlohmann::json::array({0.0, 500.0}));
}
