#include "app/desktop/UiDrawer.hpp"

#include "app/desktop/UiStyle.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/Slider.hpp"

#include <gtest/gtest.h>
#include <imgui.h>
#include <optional>

namespace {

// Where vertices of one colour lie in a drawn frame (ImGui units, origin top left).
struct Extent {
    ImVec2 min{1e9f, 1e9f};
    ImVec2 max{-1e9f, -1e9f};
    int first = -1; // index of the first such vertex in drawing order
    ImVec2 centre() const { return {0.5f * (min.x + max.x), 0.5f * (min.y + max.y)}; }
};

// Dear ImGui without a window or GPU: the drawer builds its draw lists as in the game, and the
// test reads them back.
class UiDrawerTest : public ::testing::Test {
protected:
    UiDrawerTest() {
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.DisplaySize = {640.0f, 960.0f};
        io.DeltaTime = 1.0f / 60.0f;
        unsigned char* pixels = nullptr;
        int width = 0;
        int height = 0;
        io.Fonts->AddFontDefault();
        io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
        // Without the soft fringe, filled shapes keep the exact outline they were given.
        ImGui::GetStyle().AntiAliasedFill = false;
        world.screen().setSize(640, 960);
        panel = &world.createObject("Panel");
    }
    ~UiDrawerTest() override { ImGui::DestroyContext(); }

    template <class T, class... A>
    T& widget(glm::vec2 anchor, glm::vec2 size, A&&... args) {
        auto& w = world.createObject("widget", panel).addComponent<T>(std::forward<A>(args)...);
        w.layout.anchorMin = w.layout.anchorMax = anchor;
        w.layout.size = size;
        return w;
    }

    // A game frame, then the UI drawn as the window draws it.
    void frame() {
        world.frame(1.0f / 60.0f);
        ImGui::NewFrame();
        drawer.draw(world);
        ImGui::Render();
    }
    std::optional<Extent> extentOf(ImU32 colour) const {
        Extent e;
        int index = 0;
        const ImDrawData* data = ImGui::GetDrawData();
        for (int l = 0; l < data->CmdListsCount; ++l) {
            for (const ImDrawVert& v : data->CmdLists[l]->VtxBuffer) {
                if (v.col == colour) {
                    if (e.first < 0) e.first = index;
                    e.min = {std::min(e.min.x, v.pos.x), std::min(e.min.y, v.pos.y)};
                    e.max = {std::max(e.max.x, v.pos.x), std::max(e.max.y, v.pos.y)};
                }
                ++index;
            }
        }
        if (e.first < 0) return std::nullopt;
        return e;
    }

    engine::World world;
    engine::SceneObject* panel = nullptr;
    app::UiDrawer drawer;
};

} // namespace

TEST_F(UiDrawerTest, WidgetsAreDrawnOnTheRectanglesTheModelHitsTurnedOverForImGui) {
    // Centred 90 % up the screen: y 824 to 904 from the bottom, so 56 to 136 from the top.
    auto& button = widget<engine::Button>({0.5f, 0.9f}, {200.0f, 80.0f}, "Kick off");
    auto& slider = widget<engine::Slider>({0.5f, 0.25f}, {400.0f, 40.0f}, 0.0f, 1.0f, 0.25f);
    for (const float pixelsPerPoint : {1.0f, 2.0f}) {
        ImGui::GetIO().DisplayFramebufferScale = {pixelsPerPoint, pixelsPerPoint};
        frame();
        const auto face = extentOf(app::UiStyle::kButton);
        ASSERT_TRUE(face.has_value());
        EXPECT_FLOAT_EQ(face->min.x, 220.0f / pixelsPerPoint);
        EXPECT_FLOAT_EQ(face->max.x, 420.0f / pixelsPerPoint);
        EXPECT_FLOAT_EQ(face->min.y, 56.0f / pixelsPerPoint);
        EXPECT_FLOAT_EQ(face->max.y, 136.0f / pixelsPerPoint);
        const engine::ScreenRect rect = button.screenRect();
        EXPECT_EQ(rect.min, glm::vec2(220.0f, 824.0f)) << "the rectangle the hit test uses";

        // The knob sits where a press would put the value: a quarter along its travel.
        const auto knob = extentOf(app::UiStyle::kKnob);
        ASSERT_TRUE(knob.has_value());
        const glm::vec2 centre = slider.knobCentre();
        EXPECT_NEAR(centre.x, 140.0f + 0.25f * 360.0f, 1e-3f);
        EXPECT_NEAR(knob->centre().x, centre.x / pixelsPerPoint, 0.5f);
        EXPECT_NEAR(knob->centre().y, (960.0f - centre.y) / pixelsPerPoint, 0.5f);
        EXPECT_FLOAT_EQ(slider.fractionAt(centre.x), 0.25f);
    }
}

TEST_F(UiDrawerTest, TheHighlightShowsTheWidgetThePressWouldGoTo) {
    auto& under = widget<engine::Button>({0.5f, 0.5f}, {200.0f, 80.0f}, "Under");
    widget<engine::Button>({0.5f, 0.5f}, {100.0f, 40.0f}, "Over");
    world.input().movePointer({400.0f, 480.0f}); // on the lower button only
    frame();
    auto hovered = extentOf(app::UiStyle::kButtonHovered);
    ASSERT_TRUE(hovered.has_value());
    EXPECT_FLOAT_EQ(hovered->max.x - hovered->min.x, 200.0f);

    world.input().movePointer({320.0f, 480.0f}); // where the upper one lies over it
    frame();
    hovered = extentOf(app::UiStyle::kButtonHovered);
    ASSERT_TRUE(hovered.has_value());
    EXPECT_FLOAT_EQ(hovered->max.x - hovered->min.x, 100.0f);

    world.input().pressPointer({400.0f, 480.0f});
    frame();
    EXPECT_TRUE(under.isHeld());
    const auto held = extentOf(app::UiStyle::kButtonHeld);
    ASSERT_TRUE(held.has_value());
    EXPECT_FLOAT_EQ(held->max.x - held->min.x, 200.0f);
}

TEST_F(UiDrawerTest, AnOpenListIsDrawnOverTheWidgetsAfterItOnItsRows) {
    auto& list = widget<engine::Dropdown>({0.5f, 0.5f}, {200.0f, 40.0f}, std::vector<std::string>{"Left", "Right"});
    widget<engine::Button>({0.5f, 0.45f}, {200.0f, 40.0f}, "Later");
    world.input().pressPointer({320.0f, 480.0f});
    world.input().releasePointer();
    frame();
    ASSERT_TRUE(list.isOpen());
    // The chosen row in the accent colour, on the model's first row under the box.
    const auto chosen = extentOf(app::UiStyle::kAccent);
    ASSERT_TRUE(chosen.has_value());
    const engine::ScreenRect row = list.optionRect(0);
    EXPECT_FLOAT_EQ(chosen->min.y, 960.0f - row.max().y);
    EXPECT_FLOAT_EQ(chosen->max.y, 960.0f - row.min.y);
    const auto button = extentOf(app::UiStyle::kButton); // the later button, and the other row
    ASSERT_TRUE(button.has_value());
    EXPECT_LT(button->first, chosen->first) << "the later button is drawn first, under the list";
}

TEST_F(UiDrawerTest, AButtonsOwnFaceCaptionAndRingAreDrawnWithinReach) {
    // 96 x 72 centred 90 % up: x 272 to 368, y 60 to 132 from the top.
    auto& button = widget<engine::Button>({0.5f, 0.9f}, {96.0f, 72.0f}, "4");
    button.face = glm::vec4(0.0f, 1.0f, 0.0f, 1.0f);
    button.caption = "a caption far wider than its button";
    button.highlighted = true;
    frame();
    const auto face = extentOf(IM_COL32(0, 255, 0, 255));
    ASSERT_TRUE(face.has_value()) << "the button's own colour";
    EXPECT_FALSE(extentOf(app::UiStyle::kButton).has_value());
    EXPECT_FLOAT_EQ(face->min.x, 272.0f);
    EXPECT_FLOAT_EQ(face->max.y, 132.0f);
    const auto text = extentOf(app::UiStyle::kButtonText);
    ASSERT_TRUE(text.has_value());
    EXPECT_GE(text->min.x, face->min.x) << "the caption shrinks to the face";
    EXPECT_LE(text->max.x, face->max.x);
    EXPECT_GT(text->max.y, face->min.y + 0.75f * 72.0f) << "a second line low on the face";
    const auto ring = extentOf(app::UiStyle::kHighlight);
    ASSERT_TRUE(ring.has_value());
    EXPECT_LT(ring->min.x, face->min.x);
    EXPECT_GT(ring->max.y, face->max.y);
    EXPECT_LT(ring->max.y, face->max.y + 12.0f) << "clear of the next row";

    // Held, the palette's look comes back; plain, no ring.
    button.highlighted = false;
    button.press();
    frame();
    EXPECT_TRUE(extentOf(app::UiStyle::kButtonHeld).has_value());
    EXPECT_FALSE(extentOf(app::UiStyle::kHighlight).has_value());
}
