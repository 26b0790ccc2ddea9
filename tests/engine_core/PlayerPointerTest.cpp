#include "engine/core/Input.hpp"
#include "engine/core/World.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// down, held, up as one word: "d h u" with dashes for what is not there.
std::string flags(bool down, bool held, bool up) {
    return std::string(down ? "d" : "-") + (held ? "h" : "-") + (up ? "u" : "-");
}
std::string raw(const engine::Input& in) {
    return flags(in.pointerDown(), in.pointerHeld(), in.pointerUp());
}
std::string player(const engine::Input& in) {
    const engine::PointerState p = in.player().pointer();
    return flags(p.down, p.held, p.up);
}

} // namespace

TEST(PlayerPointer, ACapturedPressIsHiddenFromItsStartToItsReleaseAndTheNextPressIsNot) {
    engine::Input input;
    input.pressPointer({10, 20});
    input.sample();
    input.capturePress();
    EXPECT_EQ(raw(input), "dh-");
    EXPECT_EQ(player(input), "---");
    input.movePointer({10, 200});
    input.sample();
    EXPECT_EQ(player(input), "---") << "held and moved, still the UI's";
    EXPECT_EQ(input.player().pointer().position, glm::vec3(10, 200, 0)) << "the position is no secret";
    input.releasePointer();
    input.sample();
    EXPECT_EQ(raw(input), "--u");
    EXPECT_EQ(player(input), "---");

    input.pressPointer({30, 40});
    input.sample();
    input.sample();
    input.capturePress(); // too late: the press began a frame ago
    EXPECT_FALSE(input.pressCaptured());
    EXPECT_EQ(player(input), "-h-");
    input.releasePointer();
    input.sample();
    EXPECT_EQ(player(input), "--u");
}

TEST(PlayerPointer, PressesAndReleasesSharingAFrameKeepTheirOwnCapture) {
    engine::Input input;
    // A tap within one frame, captured: its release is hidden too.
    input.pressPointer({1, 1});
    input.releasePointer();
    input.sample();
    input.capturePress();
    EXPECT_EQ(raw(input), "d-u");
    EXPECT_EQ(player(input), "---");

    // A captured press ends and a free one begins in the same frame.
    input.pressPointer({2, 2});
    input.sample();
    input.capturePress();
    input.releasePointer();
    input.pressPointer({3, 3});
    input.sample();
    EXPECT_EQ(raw(input), "dhu");
    EXPECT_EQ(player(input), "dh-") << "the new press is the game's, the old release is not";

    // The free press ends and a captured one begins.
    input.releasePointer();
    input.pressPointer({4, 4});
    input.sample();
    input.capturePress();
    EXPECT_EQ(player(input), "--u");
}

namespace {

// Stands for the user interface: looks at the input in the input step.
class InputWatcher : public engine::WorldService {
public:
    explicit InputWatcher(engine::World& world) : world_(world) {}
    void inputStep() override {
        journal->push_back("input step, down " + std::to_string(world_.input().pointerDown()));
        if (world_.input().pointerDown()) world_.input().capturePress();
    }
    std::vector<std::string>* journal = nullptr;

private:
    engine::World& world_;
};

class Reader : public engine::Component {
public:
    explicit Reader(std::vector<std::string>& journal) : journal_(journal) {}
    void onStart() override { journal_.push_back("start"); }
    void onPhysicsStep() override { note("physics"); }
    void onFrame() override { note("frame"); }

private:
    void note(const char* step) {
        journal_.push_back(std::string(step) + ", player down " +
                           std::to_string(world().input().player().pointer().down));
    }
    std::vector<std::string>& journal_;
};

} // namespace

TEST(PlayerPointer, TheInputStepSeesTheFramesPressBeforeAnythingStartsOrSteps) {
    std::vector<std::string> journal;
    engine::World world;
    world.service<InputWatcher>().journal = &journal;
    world.createObject("reader").addComponent<Reader>(journal);
    world.input().pressPointer({5, 5});
    world.frame(0.008f);
    EXPECT_EQ(journal, (std::vector<std::string>{"input step, down 1", "start", "physics, player down 0",
                                                 "frame, player down 0"}));
}
