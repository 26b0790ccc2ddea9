// What the build makes passes the engine's own checks: every texture and sound loads as itself,
// with no line, and never as the placeholder that stands in for a refused file.
#include "engine/audio/AudioClip.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/Texture.hpp"
#include "tests/tools/ExpectedAssets.hpp"

#include <gtest/gtest.h>

TEST(EngineLoadsAssets, EveryTextureAndSoundIsDecodedWithinTheLimits) {
    const std::filesystem::path root = expected::assetRoot();
    ASSERT_FALSE(root.empty()) << "SETPIECE_ASSETS is not set";
    engine::LogCapture log;
    for (const std::string& path : expected::textures()) {
        SCOPED_TRACE(path);
        const auto texture = engine::Texture::fromImageFile(path, root / (path + ".png"));
        ASSERT_NE(texture, nullptr);
        EXPECT_GT(texture->width() * texture->height(), 1);
    }
    for (const std::string& path : expected::sounds()) {
        SCOPED_TRACE(path);
        EXPECT_NE(engine::AudioClip::fromWavFile(path, root / (path + ".wav")), nullptr);
    }
    for (const auto& line : log.lines())
        ADD_FAILURE() << line.text;
}
