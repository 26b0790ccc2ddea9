/*
 * Runs the program as a child process and checks what a caller sees of it: the exit code and the
 * text it prints. Three tests provoke a refusal through the environment or the arguments, and the
 * last parses the figures of a benchmark run. Each exit code check prints the captured output when
 * it fails.
 */
#include "ProgramRun.hpp"

#include "app/desktop/ExitCode.hpp"

#include <cstdio>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::HasSubstr;

TEST(Program, WithoutADisplaySaysSoAndNamesTheHeadlessCommands) {
    // With both variables removed the child finds neither an X11 nor a Wayland display, even when
    // the test itself has one.
    const ProgramRun run = ProgramRun::of({}, "-u DISPLAY -u WAYLAND_DISPLAY");
    EXPECT_EQ(run.exitCode, app::kExitNoDisplay) << run.output;
    EXPECT_THAT(run.output, HasSubstr("no display found"));
    EXPECT_THAT(run.output, HasSubstr("setpiece run"));
}

TEST(Program, ADriverBelowOpenGl33GetsOneClearLineAndExits) {
    const ProgramRun run =
        ProgramRun::of({"--screenshot", "/dev/null", "--frames", "1"}, "MESA_GL_VERSION_OVERRIDE=3.0");
    EXPECT_EQ(run.exitCode, app::kExitOpenGlTooOld) << run.output;
    EXPECT_THAT(run.output, HasSubstr("offers OpenGL 3.0"));
    EXPECT_THAT(run.output, HasSubstr("needs OpenGL 3.3"));
}

TEST(Program, RefusesAnUnknownSceneNamingTheKnownOnes) {
    const ProgramRun run = ProgramRun::of({"--scene", "nowhere"});
    EXPECT_EQ(run.exitCode, app::kExitRefused) << run.output;
    EXPECT_THAT(run.output, HasSubstr("unknown scene \"nowhere\""));
    EXPECT_THAT(run.output, HasSubstr("swipe"));
}

TEST(Program, BenchmarkPrintsFramesPerSecondAndPercentiles) {
    const ProgramRun run = ProgramRun::of({"--bench-frames", "20", "--size", "270x480"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto line = run.output.find("setpiece bench: 270x480, ");
    ASSERT_NE(line, std::string::npos) << run.output;
    // Searching from the heading onwards keeps an earlier match out.
    const auto figures = run.output.find("20 frames: ", line);
    ASSERT_NE(figures, std::string::npos) << run.output;
    double fps = 0, p50 = 0, p90 = 0, p99 = 0, most = 0;
    // sscanf returns how many figures it converted, so 5 means none was missing.
    ASSERT_EQ(std::sscanf(run.output.c_str() + figures,
                          "20 frames: %lf fps; frame time p50 %lf ms, p90 %lf ms, p99 %lf ms, max %lf ms", &fps, &p50,
                          &p90, &p99, &most),
              5)
        << run.output;
    EXPECT_GT(fps, 0.0);
    // Equality is allowed because neighbouring percentiles of only 20 frames can coincide.
    EXPECT_LE(p50, p90);
    EXPECT_LE(p90, p99);
    EXPECT_LE(p99, most);
}
