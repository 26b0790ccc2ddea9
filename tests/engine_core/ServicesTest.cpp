/*
 * Drives four engine services directly, with no World around them: random draws, pointer input,
 * asset lookup and the opening of web addresses. Input events are fed in first and read only after
 * sample(), which turns whatever came since the previous call into that frame's flags, edges and
 * position. Asset lookup runs against a temporary folder, and the application gets an opener that
 * merely records addresses, so no browser starts.
 */
#include "engine/core/Application.hpp"
#include "engine/core/Input.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Resources.hpp"
#include "tests/support/TempDir.hpp"

#include <fstream>
#include <gtest/gtest.h>

TEST(Random, FloatDrawsStayInTheClosedRangeWhicheverWayItIsGivenAndRepeatBySeed) {
    engine::Random a(7);
    // Same seed as a, and drawn from in step with it through the first loop; after that a draws on
    // alone.
    engine::Random b(7);
    for (int i = 0; i < 2000; ++i) {
        const float v = a.range(3.0f, -2.0f);
        EXPECT_GE(v, -2.0f);
        EXPECT_LE(v, 3.0f);
        EXPECT_EQ(v, b.range(3.0f, -2.0f));
    }
    EXPECT_EQ(a.range(1.5f, 1.5f), 1.5f);
    for (int i = 0; i < 200; ++i) {
        // Unlike the float draw, the integer range leaves out its upper end: 2 to 5 gives 2, 3 or
        // 4. rangeInclusive may also return the end.
        const int n = a.range(2, 5);
        EXPECT_TRUE(n >= 2 && n < 5);
        const int m = a.rangeInclusive(2, 21);
        EXPECT_TRUE(m >= 2 && m <= 21);
    }
    EXPECT_EQ(a.range(4, 4), 4) << "an empty range gives its start";
}

TEST(Input, APressAndReleaseWithinOneFrameStillReadAsAPress) {
    engine::Input input;
    input.pressPointer({10, 20});
    input.movePointer({15, 40});
    input.releasePointer();
    input.sample();
    EXPECT_TRUE(input.pointerDown());
    EXPECT_TRUE(input.pointerUp());
    // Held tells the state at the end of the frame, when the pointer is already up again, while
    // down and up tell what happened during it.
    EXPECT_FALSE(input.pointerHeld());
    EXPECT_EQ(input.pointerPosition(), glm::vec3(15, 40, 0));
    // A sample with no new events clears both flags, so each lasts a single frame.
    input.sample();
    EXPECT_FALSE(input.pointerDown());
    EXPECT_FALSE(input.pointerUp());

    input.pressPointer({1, 1});
    input.setTouchCount(2);
    input.sample();
    input.sample();
    EXPECT_TRUE(input.pointerHeld());
    EXPECT_FALSE(input.pointerDown()) << "down only in the frame of the press";
    EXPECT_EQ(input.touchCount(), 2);
}

TEST(Input, EveryPressAndReleaseOfAFrameIsKeptInOrderWhereItHappened) {
    using Kind = engine::PointerEdge::Kind;
    engine::Input input;
    input.pressPointer({1, 2});
    input.movePointer({3, 4});
    input.releasePointer();
    input.releasePointer(); // nothing was down: no release
    input.pressPointer({5, 6});
    input.sample();
    const auto edges = input.pointerEdges();
    ASSERT_EQ(edges.size(), 3u);
    EXPECT_EQ(edges[0].kind, Kind::Press);
    EXPECT_EQ(edges[0].position, glm::vec3(1, 2, 0));
    EXPECT_EQ(edges[1].kind, Kind::Release);
    EXPECT_EQ(edges[1].position, glm::vec3(3, 4, 0));
    EXPECT_EQ(edges[2].kind, Kind::Press);
    EXPECT_EQ(edges[2].position, glm::vec3(5, 6, 0));
    // Press, release, press sets all three flags, which no longer show the order; that is what the
    // edge list preserves.
    EXPECT_TRUE(input.pointerDown() && input.pointerHeld() && input.pointerUp()) << "the flags fold them as before";
    input.movePointer({7, 8});
    input.sample();
    EXPECT_TRUE(input.pointerEdges().empty()) << "a held, moving pointer has no edge";
}

TEST(Resources, PathsResolveUnderTheAssetFolderAndNeverLeaveIt) {
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir.path() / "Sound");
    std::ofstream(dir.path() / "Sound" / "shoot.wav") << "RIFF";
    std::ofstream(dir.path() / "secret.wav") << "RIFF";
    // The root folder does not exist yet at this point; it only has to be there by the time find
    // is called.
    engine::Resources resources(dir.path() / "assets-root");
    std::filesystem::create_directories(dir.path() / "assets-root");
    std::filesystem::rename(dir.path() / "Sound", dir.path() / "assets-root" / "Sound");
    EXPECT_TRUE(resources.find("Sound/shoot", ".wav").has_value());
    EXPECT_FALSE(resources.find("Sound/missing", ".wav").has_value());
    // The file secret.wav does exist one level above the root, so an empty result here comes from
    // the path leaving the root and not from a missing file. The absolute path below names the
    // same file.
    EXPECT_FALSE(resources.find("../secret", ".wav").has_value());
    EXPECT_FALSE(resources.find((dir.path() / "secret").string(), ".wav").has_value());
}

TEST(Application, OnlyWebAddressesReachTheBrowser) {
    engine::Application app;
    std::vector<std::string> opened;
    app.setUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    EXPECT_TRUE(app.openUrl("https://example.org/privacy"));
    // The scheme is matched without regard to case.
    EXPECT_TRUE(app.openUrl("HTTP://example.org"));
    // Covers other schemes, a space or line break inside the address, text that reads like a
    // command option, and a scheme with no host.
    for (const char* refused :
         {"file:///etc/passwd", "javascript:alert(1)", "https://a b", "--help", "https://x\n;rm -rf /", "http://"}) {
        EXPECT_FALSE(app.openUrl(refused)) << refused;
    }
    // Only the two accepted addresses were recorded, so a refusal happens before the opener is
    // called.
    EXPECT_EQ(opened.size(), 2u);
}
