// The trace writer serialises fields straight into its line buffer. Its lines must read exactly
// as the same fields built as a JSON object and dumped, and a streamed run must write them, and
// play its frames in flight and at a verdict, without a heap allocation.
#include "headless/scenario/TraceWriter.hpp"
#include "engine/core/World.hpp"
#include "game/moments/GoalDetermineMoments.hpp"
#include "game/moments/ShootMoments.hpp"
#include "headless/scenario/ScenarioSession.hpp"
#include "tests/support/allocations/AllocationCount.hpp"

#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace {

using Json = scenes::TraceFields::Json;
using scenes::TraceFields;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kUnderAddressSanitizer = true; // pooled storage goes back to the heap there
#else
constexpr bool kUnderAddressSanitizer = false;
#endif

// Takes whatever is written and keeps none of it.
class Discard final : public std::streambuf {
protected:
    // Returning eof here would make the stream set its bad bit and drop later output, and an
    // allocation count taken then would cover no real writing. not_eof gives a value other than
    // eof even when c is eof itself.
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    // The whole length is reported as taken, since a short count also marks the stream bad.
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// The line as JSON would write it: the leading keys, then each field set on the object in order.
std::string dumped(engine::World& world, int frame, const std::string& event, const Json& fields) {
    Json line;
    line["frame"] = frame;
    line["time"] = world.time().time();
    line["real"] = world.time().realTime();
    line["event"] = event;
    // Assigning by key replaces a value already there, so the "clash" case's time of 3 overwrites
    // the world's time instead of adding a second "time".
    for (const auto& [key, value] : fields.items())
        line[key] = value;
    return line.dump() + "\n";
}

TEST(TraceWriter, FieldsReadExactlyAsTheSameFieldsBuiltAsJson) {
    engine::World world;
    // The clock moves before the first line is written and not again, so both writers and dumped()
    // read the same times.
    world.frame(1.0f / 60.0f);
    const std::string longText = "a name longer than any short string";
    struct Case {
        std::string event;
        TraceFields fields;
        Json json;
    };
    // The std::string temporary under "kept" is gone once this list is built, so TraceFields must
    // hold its own copy of the text for the loop below to read.
    const std::vector<Case> cases{
        {"none", {}, Json::object()},
        {"numbers",
         {{"int", -7}, {"size", std::size_t{12}}, {"float", 0.1f}, {"double", 2.5e-9}, {"flag", false}},
         {{"int", -7}, {"size", std::size_t{12}}, {"float", 0.1f}, {"double", 2.5e-9}, {"flag", false}}},
        {"extremes",
         {{"big", std::numeric_limits<uint64_t>::max()},
          {"least", std::numeric_limits<int64_t>::min()},
          {"tiny", std::numeric_limits<float>::denorm_min()}},
         {{"big", std::numeric_limits<uint64_t>::max()},
          {"least", std::numeric_limits<int64_t>::min()},
          {"tiny", std::numeric_limits<float>::denorm_min()}}},
        {"text",
         {{"view", std::string_view("Top Left")}, {"literal", "sfx"}, {"kept", std::string(longText)}},
         {{"view", "Top Left"}, {"literal", "sfx"}, {"kept", longText}}},
        // Text that needs escapes: a quote, a backslash, a control character, UTF-8.
        {"escaped",
         {{"quote", "say \"hi\""}, {"slash", "a\\b"}, {"line", "one\ntwo\x01"}, {"utf8", "Gr\xc3\xbcn"}},
         {{"quote", "say \"hi\""}, {"slash", "a\\b"}, {"line", "one\ntwo\x01"}, {"utf8", "Gr\xc3\xbcn"}}},
        {"lists",
         {{"position", {1.5f, -0.25f}},
          {"empty", std::initializer_list<double>{}},
          {"nested", Json::array({Json::array({1, 2}), "x"})}},
         {{"position", {1.5f, -0.25f}}, {"empty", Json::array()}, {"nested", Json::array({Json::array({1, 2}), "x"})}}},
        // A field under a leading key takes that key's place; odd names are escaped.
        {"clash", {{"time", 3}, {"odd \"name\"", 1}}, {{"time", 3}, {"odd \"name\"", 1}}},
        {"odd \"event\"", {{"value", 1}}, {{"value", 1}}},
    };
    for (const Case& c : cases) {
        std::ostringstream fromFields;
        std::ostringstream fromJson;
        // Fresh writers and streams for each case leave exactly one line to compare, and one kept
        // line to index.
        headless::TraceWriter fieldsWriter(world, &fromFields);
        headless::TraceWriter jsonWriter(world, &fromJson);
        fieldsWriter.setFrame(4);
        jsonWriter.setFrame(4);
        fieldsWriter.write(c.event, c.fields);
        jsonWriter.write(c.event, c.json);
        const std::string expected = dumped(world, 4, c.event, c.json);
        EXPECT_EQ(fromFields.str(), expected) << c.event;
        EXPECT_EQ(fromJson.str(), expected) << c.event;
        ASSERT_EQ(fieldsWriter.lines().size(), 1u) << c.event;
        EXPECT_EQ(fieldsWriter.lines()[0].dump() + "\n", expected) << c.event << ": the kept line";
    }
}

TEST(TraceWriter, AStreamedLineOfFieldsAllocatesNothing) {
    engine::World world;
    Discard discard;
    std::ostream out(&discard);
    headless::TraceWriter writer(world, &out);
    // Kept lines would pile up in memory with each write and be counted as allocations.
    writer.setKeepLines(false);
    writer.countEvent("GoalDetermine.EventFinishShoot");
    // At 34 characters this is too long for the usual in-place storage of std::string, so a copy
    // made on the way to the buffer would show in the count.
    const std::string name = "a goal keeper's left hand, by name";
    auto line = [&](int i) {
        writer.write("GoalDetermine.EventFinishShoot", TraceFields{{"isGoal", i % 2 == 0},
                                                                   {"area", "CornerLeft"},
                                                                   {"index", i},
                                                                   {"at", {0.5f * i, 2.0f}},
                                                                   {"other", name},
                                                                   {"count", std::size_t{3}}});
    };
    // The first line is left out of the count so that the buffer can grow. Later lines run
    // slightly longer and must still fit: i = 0 writes true, 0 and 0.0, while i = 99 writes false,
    // 99 and 49.5.
    line(0);
    const long before = testsupport::allocationCount();
    for (int i = 1; i <= 100; ++i)
        line(i);
    EXPECT_EQ(testsupport::allocationCount() - before, 0);
    // One warm-up line and a hundred counted ones, which shows that the writes measured really
    // took place.
    EXPECT_EQ(writer.counted(), 101);
}

TEST(TraceWriter, AStreamedRunOfTheComputersKicksAllocatesNothingInFlightOrAtAVerdict) {
    if (kUnderAddressSanitizer) GTEST_SKIP() << "tween storage is not pooled under AddressSanitizer";
    Discard discard;
    std::ostream out(&discard);
    headless::Scenario scenario;
    scenario.scene = "computer-kicks";
    // Far beyond the 200000 steps the two loops can make together, so the loops decide when play
    // ends.
    scenario.frames = 1 << 30;
    headless::ScenarioSession session(scenario, &out);
    session.trace().setKeepLines(false);
    ASSERT_FALSE(session.prepare());
    int shots = 0;
    int verdicts = 0;
    const auto shot = game::moments::Shoot::EventShoot.subscribe([&] { ++shots; });
    const auto verdict =
        game::moments::GoalDetermine::EventFinishShoot.subscribe([&](bool, game::Area) { ++verdicts; });
    // Warm-up turns grow every pool, list and buffer to what a turn needs.
    constexpr int kWarmUp = 12;
    constexpr int kCounted = 12;
    // The frame cap keeps a stalled scene from hanging the test; the verdict total checked at the
    // end then fails.
    for (int frame = 0; verdicts < kWarmUp && frame < 100000; ++frame)
        session.step();
    long flightFrames = 0;
    long flightAllocations = 0;
    long verdictAllocations = 0;
    for (int frame = 0; verdicts < kWarmUp + kCounted && frame < 100000; ++frame) {
        // Read before the step, so the frame that kicks the ball is not counted as flight: with 12
        // shots and 12 verdicts it starts as not flying, and the next frame, at 13 against 12, is
        // in flight.
        const bool flying = shots > verdicts;
        const int verdictsBefore = verdicts;
        const long before = testsupport::allocationCount();
        session.step();
        const long made = testsupport::allocationCount() - before;
        // Tested ahead of flying, which is also true on the frame a verdict arrives. Frames
        // between a verdict and the next shot fall in neither branch and may allocate.
        if (verdicts > verdictsBefore) {
            verdictAllocations += made;
        } else if (flying) {
            flightAllocations += made;
            ++flightFrames;
        }
    }
    // The callbacks refer to this test's local counters, so they are removed before the ASSERT
    // below, which returns early on failure.
    game::moments::Shoot::EventShoot.unsubscribe(shot);
    game::moments::GoalDetermine::EventFinishShoot.unsubscribe(verdict);
    ASSERT_EQ(verdicts, kWarmUp + kCounted);
    // More than 360 frames, an average of over 30 for each counted turn, so that zero allocations
    // cannot come from having measured next to nothing.
    EXPECT_GT(flightFrames, 60 * kCounted / 2);
    EXPECT_EQ(flightAllocations, 0);
    EXPECT_EQ(verdictAllocations, 0);
}

} // namespace
