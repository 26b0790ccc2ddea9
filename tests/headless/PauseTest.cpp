/*
 * Checks that a pause delays a game and changes nothing else in it. A component that starts
 * several kinds of timed work journals each frame it runs, and a run with a pause in the middle
 * must leave the same journal as a run without one. A whole scenario is then held to the same
 * rule: its trace must equal the unpaused trace once the lines caused by the pause are taken out
 * and the later frame numbers are shifted.
 */
#include "ScenarioTestRun.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/World.hpp"
#include "engine/tween/TweenService.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Everything in a world that follows a clock, written down each frame it runs.
class Clockwork : public engine::Component {
public:
    // Keeps a reference to the journal, so the journal must outlive this component's use of it.
    // The method is exposed under the name that `onStart` hands to `invoke`.
    Clockwork(std::vector<std::string>& journal, std::shared_ptr<engine::AudioClip> clip)
        : journal_(journal), clip_(std::move(clip)) {
        exposeMethod("later", [this] { note("delayed call"); });
    }

    // The waits end at 0.2, 0.3, 0.4 and 0.5 seconds. A pause after 10 frames of 1/60 second falls
    // at about 0.17, with all of them pending, and its 45 frames (0.75 seconds) would outlast each
    // one if its clock kept running.
    void onStart() override {
        startRoutine(waitGame());
        startRoutine(waitReal());
        invoke("later", 0.2f);
        world().service<engine::TweenService>().value(&sceneObject(), 0.0f, 1.0f, 0.5f,
                                                      [this](float v) { tween_ = v; });
        sound_ = &sceneObject().addComponent<engine::AudioSource>(clip_);
        sound_->play();
    }
    void onPhysicsStep() override { ++physicsSteps_; }
    void onFrame() override {
        // Real time is in the line too, so any clock that moved during a pause alters the next
        // frame's text, and a frame run while paused adds a line.
        std::ostringstream line;
        line << "frame: time " << world().time().time() << ", real " << world().time().realTime() << ", steps "
             << physicsSteps_ << ", tween " << tween_ << ", sound at " << sound_->time();
        journal_.push_back(line.str());
    }

private:
    engine::Routine waitGame() {
        co_await engine::gameSeconds(0.3);
        note("game-time routine");
    }
    engine::Routine waitReal() {
        co_await engine::realSeconds(0.4);
        note("real-time routine");
    }
    void note(const std::string& what) { journal_.push_back(what + " at " + std::to_string(world().time().time())); }

    std::vector<std::string>& journal_;
    std::shared_ptr<engine::AudioClip> clip_;
    engine::AudioSource* sound_ = nullptr;
    int physicsSteps_ = 0;
    // Outside the tween's range of 0 to 1, so a frame before its first value cannot pass for one
    // at its start.
    float tween_ = -1.0f;
};

constexpr float kStep = 1.0f / 60.0f;

// A pause after `before` frames that lasts `paused` frames; then `after` frames.
std::vector<std::string> journalOf(int before, int paused, int after, std::vector<float>* pausedMix = nullptr) {
    // Declared before the world, so it is destroyed after the world and the component that writes
    // to it.
    std::vector<std::string> journal;
    engine::World world;
    // The clip holds 0.5 throughout, so zeros in the paused mix cannot come from the clip itself.
    auto clip = engine::AudioClip::fromSamples("Sound/hum", 1, 100, std::vector<float>(200, 0.5f));
    world.createObject("clockwork").addComponent<Clockwork>(journal, clip);
    for (int i = 0; i < before; ++i)
        world.frame(kStep);
    if (paused > 0) {
        world.setPaused(true);
        for (int i = 0; i < paused; ++i)
            world.frame(kStep);
        if (pausedMix) {
            // Filled with ones so that the mixer has to write the silence: a buffer it left alone
            // would fail the comparison with zeros. The mix is taken before the resume.
            pausedMix->assign(64, 1.0f);
            world.service<engine::AudioSystem>().mix(pausedMix->data(), 32, 100);
        }
        world.setPaused(false);
    }
    for (int i = 0; i < after; ++i)
        world.frame(kStep);
    return journal;
}

} // namespace

TEST(Pause, FreezesClocksPhysicsRoutinesDelayedCallsTweensAndSoundUntilResumed) {
    const auto straight = journalOf(60, 0, 0);
    std::vector<float> pausedMix;
    const auto paused = journalOf(10, 45, 50, &pausedMix);
    // The paused frames add nothing and change nothing: the journal is the straight one.
    EXPECT_EQ(paused, straight);
    // Equal journals would also result if an event fired in neither run, so each must be there
    // exactly once.
    for (const char* event : {"delayed call", "game-time routine", "real-time routine"})
        EXPECT_EQ(std::count_if(paused.begin(), paused.end(),
                                [&](const std::string& line) { return line.rfind(event, 0) == 0; }),
                  1)
            << event;
    EXPECT_EQ(pausedMix, std::vector<float>(64, 0.0f)) << "a paused game is silent";
}

TEST(Pause, AScenariosVerdictComesLaterByExactlyThePausedFrames) {
    std::ifstream in(std::string(SETPIECE_SOURCE_DIR) + "/examples/kick.json");
    std::stringstream text;
    text << in.rdbuf();
    const std::string kick = text.str();
    // The ball is in flight from frame 4; pause it mid-air for 37 frames.
    constexpr int kPauseAt = 20;
    constexpr int kPaused = 37;
    std::string pausedKick = kick;
    // `"script": [` is 11 characters long, so the entries go in right after the bracket. Their
    // closing comma relies on the script having an entry already. The pause comes at frame 20 and
    // the resume at 20 + 37 = 57.
    pausedKick.insert(pausedKick.find("\"script\": [") + 11,
                      "{\"frame\": " + std::to_string(kPauseAt) + ", \"pause\": true}, {\"frame\": " +
                          std::to_string(kPauseAt + kPaused) + ", \"pause\": false},");

    const auto straight = testsupport::runScenarioText(kick);
    auto paused = testsupport::runScenarioText(pausedKick);
    // The sound manager tells of the pause and the resume, and mutes and restores the sound.
    const auto frameOf = [](const headless::TraceWriter::Line& line) { return line["frame"].get<int>(); };
    // Only lines at frames 20 and 57 are dropped, so the same events elsewhere still count in the
    // comparison. The straight run has no counterpart for the dropped ones, and the traces could
    // not match in length with them.
    const std::size_t ownLines = std::erase_if(paused.trace, [&](const headless::TraceWriter::Line& line) {
        const bool atPause = frameOf(line) == kPauseAt || frameOf(line) == kPauseAt + kPaused;
        return atPause && ((line["event"] == "log" && line["text"].get<std::string>().starts_with("Pause : ")) ||
                           line["event"] == "SoundManager.EventRecheckAllSound");
    });
    EXPECT_EQ(ownLines, 6u) << "a line and two re-checks each for the pause and the resume";
    ASSERT_FALSE(straight.refusal);
    ASSERT_FALSE(paused.refusal) << *paused.refusal;
    const auto verdict = [](const testsupport::ScenarioOutcome& run) {
        for (const auto& line : run.trace)
            if (line["event"] == "GoalDetermine.EventFinishShoot") return line;
        // A null line stands for a run without a verdict, which the assertion below catches before
        // its frame is read.
        return headless::TraceWriter::Line();
    };
    ASSERT_FALSE(verdict(straight).is_null());
    ASSERT_GT(verdict(straight)["frame"].get<int>(), kPauseAt) << "the pause must fall before the verdict";
    EXPECT_EQ(verdict(paused)["frame"].get<int>(), verdict(straight)["frame"].get<int>() + kPaused);

    // Line for line the same run, its frames from the pause on shifted by the pause, its clocks
    // (game and real time) the same.
    ASSERT_EQ(paused.trace.size(), straight.trace.size());
    for (std::size_t i = 0; i < straight.trace.size(); ++i) {
        auto expected = straight.trace[i];
        // What the straight run does at frame 20 happens at frame 57 in the paused one, while
        // frame 19 stays 19. Only the frame number is adjusted, so a clock that ran on during the
        // pause makes the lines differ.
        if (expected["frame"].get<int>() >= kPauseAt) expected["frame"] = expected["frame"].get<int>() + kPaused;
        EXPECT_EQ(paused.trace[i], expected) << "line " << i;
    }
}
