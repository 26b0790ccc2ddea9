#include "Picture.hpp"
#include "ProgramRun.hpp"

#include "tests/support/TempDir.hpp"

#include <fstream>
#include <gtest/gtest.h>

namespace {

// In the default 540 x 960 window the form's card spans x 25–515 around the middle: a point on
// the card clear of its text, and one beside it on the screen's backdrop.
constexpr int kOnCardX = 40;
constexpr int kBesideCardX = 10;
constexpr int kMiddleY = 480;

bool isCard(glm::vec3 c) {
    return c.b > c.g + 8.0f && c.b > c.r + 15.0f && c.b < 90.0f;
}

Picture shot(const testsupport::TempDir& data, const std::filesystem::path& file, int frames) {
    const ProgramRun run = ProgramRun::of(
        {"--data-dir", data.path().string(), "--screenshot", file.string(), "--frames", std::to_string(frames)});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    return Picture(file);
}

} // namespace

// The window as a player meets it: on a first launch the form comes up over the consent screen
// (its two answers are made 0.4 s apart, shown by 0.8 s) and stays while the player reads it;
// once the player consented, the next launch shows the consent screen without it.
TEST(ConsentWindow, AFirstLaunchShowsTheFormAndOneAfterConsentDoesNot) {
    testsupport::TempDir data;
    testsupport::TempDir files;
    const Picture form = shot(data, files / "form.png", 90);
    ASSERT_TRUE(form.loaded());
    EXPECT_TRUE(isCard(form.at(kOnCardX, kMiddleY)));
    EXPECT_TRUE(Picture::isGrass(form.at(kBesideCardX, kMiddleY)));

    const Picture reading = shot(data, files / "reading.png", 340);
    ASSERT_TRUE(reading.loaded());
    EXPECT_TRUE(isCard(reading.at(kOnCardX, kMiddleY))) << "the form waits for the player";

    const auto consent = files / "consent.json";
    std::ofstream(consent)
        << R"({"scene": "consent", "frames": 60, "script": [{"frame": 50, "click": "ConsentButton"}]})";
    const ProgramRun given = ProgramRun::of({"run", consent.string(), "--data-dir", data.path().string()});
    ASSERT_EQ(given.exitCode, 0) << given.output;
    const Picture next = shot(data, files / "next.png", 90);
    ASSERT_TRUE(next.loaded());
    EXPECT_TRUE(Picture::isGrass(next.at(kOnCardX, kMiddleY))) << "consent was given at the last launch";
}
