#include "app/desktop/StillLayer.hpp"

#include "engine/core/Bounds.hpp"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace {

using app::DrawnState;
using app::StillLayer;
using Use = StillLayer::Use;

const app::SurfaceLook& look(const char* shader) {
    return app::SurfaceLook::forShader(shader);
}

// A frame's queue: states told apart by the renderer they stand for (fake addresses, never read).
DrawnState item(int id, const char* shader, float x = 0.0f) {
    DrawnState s;
    s.renderer = reinterpret_cast<const engine::MeshRenderer*>(static_cast<std::uintptr_t>(16 * id));
    s.look = &look(shader);
    s.model = glm::translate(glm::mat4(1.0f), {x, 0.0f, 0.0f});
    return s;
}

const glm::mat4 kView = glm::lookAt(glm::vec3(0.0f, 2.0f, -20.0f), glm::vec3(0.0f), glm::vec3(0.0f, 1.0f, 0.0f));
const glm::ivec2 kSize{324, 576};

class StillLayerTest : public ::testing::Test {
protected:
    Use frame(const std::vector<DrawnState>& items, const glm::mat4& view = kView, glm::ivec2 size = kSize) {
        return layer.plan(view, size, items, inLayer);
    }
    StillLayer layer;
    std::vector<bool> inLayer;
};

TEST_F(StillLayerTest, BuiltOnceTheViewAndTheSurfacesStoodForAFrameThenReused) {
    const std::vector<DrawnState> items{item(1, "Pitch"), item(2, "Stadium"), item(3, "Diffuse")};
    EXPECT_EQ(frame(items), Use::None); // nothing to compare with yet
    EXPECT_EQ(frame(items), Use::Build);
    EXPECT_EQ(inLayer, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(frame(items), Use::Reuse);
    EXPECT_EQ(inLayer, (std::vector<bool>{true, true, true}));
}

TEST_F(StillLayerTest, WhatMovesStaysOutAndAMovedLayerSurfaceRebuildsIt) {
    frame({item(1, "Pitch"), item(2, "Diffuse", 0.0f), item(3, "Diffuse", 1.0f)});
    // The keeper (3) moves every frame; the ball (2) stands until it is kicked.
    EXPECT_EQ(frame({item(1, "Pitch"), item(2, "Diffuse", 0.0f), item(3, "Diffuse", 2.0f)}), Use::Build);
    EXPECT_EQ(inLayer, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(frame({item(1, "Pitch"), item(2, "Diffuse", 0.0f), item(3, "Diffuse", 3.0f)}), Use::Reuse);
    EXPECT_EQ(inLayer, (std::vector<bool>{true, true, false}));
    // The ball flies: the layer shows it where it was, so it is built again without it.
    EXPECT_EQ(frame({item(1, "Pitch"), item(2, "Diffuse", 0.5f), item(3, "Diffuse", 4.0f)}), Use::Build);
    EXPECT_EQ(inLayer, (std::vector<bool>{true, false, false}));
    // A surface leaving the scene is a change too.
    EXPECT_EQ(frame({item(2, "Diffuse", 0.5f), item(3, "Diffuse", 5.0f)}), Use::Build);
    EXPECT_EQ(inLayer, (std::vector<bool>{true, false}));
}

TEST_F(StillLayerTest, AMovingViewOrANewSizeDrawsEverythingUntilItStopsAgain) {
    const std::vector<DrawnState> items{item(1, "Pitch"), item(2, "Stadium")};
    frame(items);
    ASSERT_EQ(frame(items), Use::Build);
    const glm::mat4 moved = glm::translate(kView, {0.0f, 0.0f, 0.1f});
    EXPECT_EQ(frame(items, moved), Use::None);
    EXPECT_EQ(inLayer, (std::vector<bool>{false, false}));
    EXPECT_EQ(frame(items, moved), Use::Build);
    EXPECT_EQ(frame(items, moved, {540, 960}), Use::None);
    EXPECT_EQ(frame(items, moved, {540, 960}), Use::Build);
    // Back to the first view: the layer of the old one is not taken for it.
    EXPECT_EQ(frame(items), Use::None);
}

TEST_F(StillLayerTest, ABlendJoinsOnlyWhileNothingThatMovesLiesBeforeItAndOverlaysNever) {
    DrawnState badge = item(6, "Transparent/Diffuse");
    badge.overlay = true;
    const auto queue = [&](float keeperX) {
        return std::vector<DrawnState>{item(1, "Pitch"),   item(2, "Markings"), item(3, "Diffuse", keeperX),
                                       item(4, "Stadium"), item(5, "Net"),      badge};
    };
    frame(queue(0.0f));
    EXPECT_EQ(frame(queue(1.0f)), Use::Build);
    // The markings (before the keeper) and the stand join; the net after the moving keeper does
    // not: the keeper may show through it.
    EXPECT_EQ(inLayer, (std::vector<bool>{true, true, false, true, false, false}));

    // Something new before a blend of the layer: the layer shows the blend without it under, so
    // it is built again, the blend now drawn over the newcomer every frame.
    std::vector<DrawnState> withNew = queue(2.0f);
    withNew.insert(withNew.begin() + 1, item(7, "Diffuse"));
    EXPECT_EQ(frame(withNew), Use::Build);
    EXPECT_EQ(inLayer, (std::vector<bool>{true, false, false, false, true, false, false}));
    EXPECT_EQ(frame(withNew), Use::Reuse);
}

TEST_F(StillLayerTest, AChangedColourTextureOrLookIsAChange) {
    DrawnState wall = item(1, "Diffuse");
    frame({wall});
    ASSERT_EQ(frame({wall}), Use::Build);
    DrawnState recoloured = wall;
    recoloured.color.a = 0.5f;
    EXPECT_EQ(frame({recoloured}), Use::None);
    DrawnState relooked = recoloured;
    relooked.look = &look("Transparent/Diffuse");
    EXPECT_EQ(frame({relooked}), Use::None);
    DrawnState retextured = relooked;
    retextured.texture = reinterpret_cast<const engine::Texture*>(std::uintptr_t{64});
    EXPECT_EQ(frame({retextured}), Use::None);
    EXPECT_EQ(frame({retextured}), Use::Build);
}

TEST(PixelsCovered, TheBoxOnScreenAPixelWiderAndEverythingWhenItReachesBehindTheEye) {
    // An orthographic view of x and y from -1 to 1 over 100 x 50 pixels.
    const glm::mat4 flat = glm::ortho(-1.0f, 1.0f, -1.0f, 1.0f, -10.0f, 10.0f);
    const engine::Bounds box{{0.5f, 0.0f, 0.0f}, {0.13f, 0.22f, 0.1f}};
    EXPECT_EQ(app::pixelsCovered(box, flat, {100, 50}), (app::PixelRect{{67, 18}, {83, 32}}));
    // Off the side of the view: clamped to it, nothing left.
    const engine::Bounds aside{{3.0f, 0.0f, 0.0f}, {0.1f, 0.1f, 0.1f}};
    EXPECT_TRUE(app::pixelsCovered(aside, flat, {100, 50}).empty());
    const glm::mat4 eye = glm::perspective(1.0f, 1.0f, 0.1f, 100.0f);
    const engine::Bounds across{{0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 5.0f}}; // from before the eye to behind it
    EXPECT_EQ(app::pixelsCovered(across, eye, {100, 50}), (app::PixelRect{{0, 0}, {100, 50}}));
}

TEST(ChangedPixels, WhereASurfaceWasAndIsOnceTheViewIsKnown) {
    app::ChangedPixels changed;
    const app::PixelRect still{{0, 0}, {100, 40}};
    const app::PixelRect was{{10, 10}, {20, 20}};
    const app::PixelRect is{{30, 5}, {40, 15}};
    const auto frame = [&](float keeperX, app::PixelRect keeperPixels, const glm::mat4& view = kView) {
        return changed.since(view, kSize, {{item(1, "Stadium"), still}, {item(2, "Diffuse", keeperX), keeperPixels}});
    };
    EXPECT_FALSE(frame(0.0f, was).has_value());    // the first frame: unknown
    EXPECT_EQ(frame(0.0f, was), app::PixelRect{}); // nothing changed
    EXPECT_EQ(frame(1.0f, is), (app::PixelRect{{10, 5}, {40, 20}}));
    EXPECT_FALSE(frame(1.0f, is, glm::translate(kView, {0.1f, 0.0f, 0.0f})).has_value());
    changed.forget();
    EXPECT_FALSE(frame(1.0f, is).has_value());
    // A surface that went: where it was.
    EXPECT_EQ(changed.since(kView, kSize, {{item(1, "Stadium"), still}}), is);
}

} // namespace
