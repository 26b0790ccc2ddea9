#include "engine/render/TextureLibrary.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"
#include "tests/support/TempDir.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

using engine::LogCapture;
using engine::TextureLibrary;
using engine::World;

namespace {

class TextureLibraryTest : public ::testing::Test {
protected:
    TextureLibraryTest() { world.resources().setRoot(assets.path()); }

    // A 2 x 2 image: top row red, green; bottom row blue, half-transparent white.
    void writeKit(const std::string& relative) {
        const std::filesystem::path file = assets.path() / relative;
        std::filesystem::create_directories(file.parent_path());
        const unsigned char rgba[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};
        ASSERT_NE(stbi_write_png(file.string().c_str(), 2, 2, 4, rgba, 2 * 4), 0);
    }

    testsupport::TempDir assets;
    World world;
};

} // namespace

TEST_F(TextureLibraryTest, LoadsAPngByResourcePathOnceWithTheBottomRowFirst) {
    writeKit("Uniform/UniformFootball_Brazil.png");
    auto& library = world.service<TextureLibrary>();
    const auto texture = library.load("Uniform/UniformFootball_Brazil");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->name(), "Uniform/UniformFootball_Brazil");
    EXPECT_EQ(texture->width(), 2);
    EXPECT_EQ(texture->height(), 2);
    EXPECT_EQ(texture->pixels().size(), 16u);
    EXPECT_EQ(texture->pixel(0, 0), glm::u8vec4(0, 0, 255, 255));
    EXPECT_EQ(texture->pixel(1, 0), glm::u8vec4(255, 255, 255, 128));
    EXPECT_EQ(texture->pixel(0, 1), glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(texture->pixel(1, 1), glm::u8vec4(0, 255, 0, 255));

    // Cached: a later change on disk is not read again, and every caller shares one texture.
    std::filesystem::remove(assets.path() / "Uniform/UniformFootball_Brazil.png");
    EXPECT_EQ(library.load("Uniform/UniformFootball_Brazil"), texture);

    // Another world decodes its own.
    World other;
    other.resources().setRoot(assets.path());
    writeKit("Uniform/UniformFootball_Brazil.png");
    const auto separate = other.service<TextureLibrary>().load("Uniform/UniformFootball_Brazil");
    ASSERT_NE(separate, nullptr);
    EXPECT_NE(separate, texture);
}

TEST_F(TextureLibraryTest, MissingOrOutsideTexturesAreNullWithoutALogLine) {
    writeKit("Numbers/number2.png");
    LogCapture log;
    auto& library = world.service<TextureLibrary>();
    EXPECT_EQ(library.load("Uniform/UniformFootball_None"), nullptr);
    EXPECT_EQ(library.load("Numbers/number21"), nullptr);
    EXPECT_EQ(library.load("../" + assets.path().filename().string() + "/Numbers/number2"), nullptr);
    EXPECT_EQ(library.load(""), nullptr);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_NE(library.load("Numbers/number2"), nullptr);
}

TEST_F(TextureLibraryTest, AFileThatIsNotAnImageIsNullAndReported) {
    std::filesystem::create_directories(assets.path() / "Numbers");
    std::ofstream(assets.path() / "Numbers/number7.png") << "not a png";
    LogCapture log;
    EXPECT_EQ(world.service<TextureLibrary>().load("Numbers/number7"), nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Warning);
    EXPECT_NE(log.lines()[0].text.find("Numbers/number7"), std::string::npos);
}

TEST(Texture, PixelsMustMatchTheSize) {
    LogCapture log;
    EXPECT_EQ(engine::Texture::fromPixels("short", 2, 2, std::vector<std::uint8_t>(15)), nullptr);
    EXPECT_EQ(engine::Texture::fromPixels("empty", 0, 0, {}), nullptr);
    EXPECT_EQ(log.lines().size(), 2u);
    ASSERT_NE(engine::Texture::fromPixels("white", 1, 2, std::vector<std::uint8_t>(8, 255)), nullptr);
}
