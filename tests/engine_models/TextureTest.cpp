/*
 * Checks loading of PNG textures, from the file lookup and cache down to the decoder's limits. The
 * library resolves a path below the world's resource root and hands the bytes on for decoding. A
 * missing file gives null silently, while a file that is refused gives one warning and a white
 * placeholder. Decoding directly has no placeholder: it returns null and logs the reason. Tests
 * capture the log around each load, so the number of lines is part of what they check.
 */
#include "engine/render/TextureLibrary.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"
#include "tests/support/BlackPng.hpp"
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
    // Points the world at the temporary directory before a test loads anything.
    TextureLibraryTest() { world.resources().setRoot(assets.path()); }

    // A 2 x 2 image: top row red, green; bottom row blue, half-transparent white.
    void writeKit(const std::string& relative) {
        const std::filesystem::path file = assets.path() / relative;
        // The PNG writer opens the file but does not create its directories.
        std::filesystem::create_directories(file.parent_path());
        const unsigned char rgba[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};
        // The last argument is the length of a row, 2 pixels of 4 bytes. A failed assertion leaves
        // only this helper, and the test goes on.
        ASSERT_NE(stbi_write_png(file.string().c_str(), 2, 2, 4, rgba, 2 * 4), 0);
    }

    // Declared before the world, so the directory outlives it when the fixture is destroyed.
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
    // Row 0 is the bottom one. PNG stores the top row first, so blue, from the second row written,
    // is found here.
    EXPECT_EQ(texture->pixel(0, 0), glm::u8vec4(0, 0, 255, 255));
    EXPECT_EQ(texture->pixel(1, 0), glm::u8vec4(255, 255, 255, 128));
    EXPECT_EQ(texture->pixel(0, 1), glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(texture->pixel(1, 1), glm::u8vec4(0, 255, 0, 255));

    // Cached: a later change on disk is not read again, and every caller shares one texture.
    std::filesystem::remove(assets.path() / "Uniform/UniformFootball_Brazil.png");
    // The file is gone, so only the cache can answer, and with the very same pointer.
    EXPECT_EQ(library.load("Uniform/UniformFootball_Brazil"), texture);

    // Another world decodes its own.
    World other;
    other.resources().setRoot(assets.path());
    // Written again because the first copy was removed above.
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
    // A name that merely begins like an existing file's must not match it.
    EXPECT_EQ(library.load("Numbers/number21"), nullptr);
    // Leaves the root and comes back to a file that exists; it is refused for its form, not
    // because nothing is there.
    EXPECT_EQ(library.load("../" + assets.path().filename().string() + "/Numbers/number2"), nullptr);
    EXPECT_EQ(library.load(""), nullptr);
    EXPECT_TRUE(log.lines().empty());
    // Shows that the file was there all along, so the nulls above come from the paths.
    EXPECT_NE(library.load("Numbers/number2"), nullptr);
}

TEST_F(TextureLibraryTest, ARefusedFileIsReportedOnceAndAPlainPlaceholderStandsIn) {
    struct Case {
        const char* path;
        std::string bytes;
        // 0 leaves the file at the length of its bytes.
        std::uintmax_t size; // grown, sparse, to this many bytes
        const char* reason;
    };
    // Each file breaks one rule: the content, the side length or the file size. The last holds a
    // valid small image and is refused for being one byte over 64 MiB.
    const std::vector<Case> cases{
        {"Numbers/number7", "not a png", 0, "not a PNG"},
        {"Ball/ball", testsupport::blackPng(13000, 13000), 0, "4096 px"},
        {"Pitch/grass", testsupport::blackPng(8, 8), (64u << 20) + 1, "64 MiB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const std::filesystem::path file = assets.path() / (std::string(c.path) + ".png");
        std::filesystem::create_directories(file.parent_path());
        testsupport::writeBytes(file, c.bytes);
        // Growing the file pads it with zeros after the image, so no 64 MiB buffer is needed here.
        if (c.size > 0) std::filesystem::resize_file(file, c.size);
        // A new capture for each case, so the count of one line below covers this file alone.
        LogCapture log;
        auto& library = world.service<TextureLibrary>();
        const auto texture = library.load(c.path);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->name(), c.path);
        ASSERT_EQ(texture->width(), 1);
        ASSERT_EQ(texture->height(), 1);
        EXPECT_EQ(texture->pixel(0, 0), glm::u8vec4(255, 255, 255, 255));
        // Kept like any texture: asking again neither decodes nor reports it again.
        EXPECT_EQ(library.load(c.path), texture);
        // Counted after the second load, so a repeated warning would show as two lines.
        ASSERT_EQ(log.lines().size(), 1u);
        const auto& line = log.lines()[0];
        EXPECT_EQ(line.level, engine::LogLevel::Warning);
        EXPECT_NE(line.text.find(file.string()), std::string::npos) << line.text;
        EXPECT_NE(line.text.find(c.reason), std::string::npos) << line.text;
        EXPECT_NE(line.text.find("placeholder"), std::string::npos) << line.text;
    }
}

TEST(Texture, ImagesOverTheLimitsOrNotPngAreRefusedBeforeDecoding) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    };
    std::string bmp;
    const unsigned char red[] = {255, 0, 0};
    // The writer hands over its output in pieces, so the callback appends rather than assigns.
    stbi_write_bmp_to_func(
        [](void* out, void* data, int size) {
            static_cast<std::string*>(out)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
        },
        &bmp, 1, 1, 3, red);
    // 4096 x 4096 keeps to the side limit but needs 4096 * 4096 * 4 bytes = 64 MiB, over the 32
    // MiB allowed. The signature holds no zero byte, so building a string from the literal keeps
    // all of it.
    const std::vector<Case> cases{
        {"too wide", testsupport::blackPng(4097, 1), "4096 px"},
        {"too tall", testsupport::blackPng(1, 4097), "4096 px"},
        {"too many pixels", testsupport::blackPng(4096, 4096), "32 MiB"},
        // A small header over 64 MiB of data: decoding would fill whatever the data grows to.
        {"data outgrows the header", testsupport::blackPng(64, 64, 64u << 20), "inflates past"},
        {"a BMP", bmp, "not a PNG"},
        {"only the signature", std::string("\x89PNG\r\n\x1a\n"), "IHDR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        // Only a view of the case's bytes, which outlive the call.
        const std::span bytes(reinterpret_cast<const std::uint8_t*>(c.bytes.data()), c.bytes.size());
        // Null here, where the library would put its placeholder.
        EXPECT_EQ(engine::Texture::fromImageBytes("Ball/ball", bytes), nullptr);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Warning);
        EXPECT_NE(log.lines()[0].text.find("Ball/ball"), std::string::npos) << log.lines()[0].text;
        EXPECT_NE(log.lines()[0].text.find(c.reason), std::string::npos) << log.lines()[0].text;
    }
}

// The counterpart of the refusals: 4096 x 2048 at 4 bytes a pixel is exactly 32 MiB and must still
// pass, so the limits are inclusive.
TEST(Texture, ImagesAtTheLimitsDecode) {
    struct Case {
        const char* what;
        std::string bytes;
        int width;
        int height;
    };
    // A 3 x 3 interlaced image's passes: 1 x 1, none, none, 1 x 1, 2 x 1, 1 x 2 and 3 x 1 pixels.
    const std::vector<Case> cases{
        {"the widest", testsupport::blackPng(4096, 2048), 4096, 2048},
        {"the tallest", testsupport::blackPng(1, 4096), 1, 4096},
        {"interlaced", testsupport::blackPng(3, 3, 2 + 2 + 3 + 4 + 4, true), 3, 3},
    };
    // The interlaced case's byte count is one filter byte a row plus one byte a pixel: 2 and 2 for
    // the single pixels, 3 for 2 x 1, 2 * 2 = 4 for 1 x 2 and 4 for 3 x 1, 15 in all.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        const std::span bytes(reinterpret_cast<const std::uint8_t*>(c.bytes.data()), c.bytes.size());
        const auto texture = engine::Texture::fromImageBytes("Ball/ball", bytes);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->width(), c.width);
        EXPECT_EQ(texture->height(), c.height);
        // The far corner, opaque black, shows that the image was decoded to its end.
        EXPECT_EQ(texture->pixel(c.width - 1, c.height - 1), glm::u8vec4(0, 0, 0, 255));
        EXPECT_TRUE(log.lines().empty());
    }
}

TEST(Texture, PixelsMustMatchTheSize) {
    LogCapture log;
    // 2 x 2 pixels need 16 bytes, so 15 is one short.
    EXPECT_EQ(engine::Texture::fromPixels("short", 2, 2, std::vector<std::uint8_t>(15)), nullptr);
    // No bytes do match a size of 0 x 0, but an image without pixels is refused all the same.
    EXPECT_EQ(engine::Texture::fromPixels("empty", 0, 0, {}), nullptr);
    EXPECT_EQ(log.lines().size(), 2u);
    // 1 x 2 pixels at 4 bytes make the 8 given.
    ASSERT_NE(engine::Texture::fromPixels("white", 1, 2, std::vector<std::uint8_t>(8, 255)), nullptr);
}
