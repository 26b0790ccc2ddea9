#include "app/desktop/UiDrawer.hpp"

#include "engine/core/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Toggle.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

namespace {

// Dear ImGui without a window or GPU: the drawer's interaction logic runs as in the game, the
// draw lists are built and thrown away.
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

    // One frame of the game loop with the pointer at a model pixel (origin bottom left).
    void frame(glm::vec2 at, bool down) {
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = {at.x, 960.0f - at.y};
        io.MouseDown[0] = down;
        ImGui::NewFrame();
        drawer.draw(world);
        ImGui::Render();
        world.frame(1.0f / 60.0f);
    }
    void tap(glm::vec2 at) {
        frame(at, true);
        frame(at, false);
    }

    engine::World world;
    engine::SceneObject* panel = nullptr;
    app::UiDrawer drawer;
};

TEST_F(UiDrawerTest, AButtonNearTheTopIsPressedHeldAndClickedWhereItIsDrawn) {
    // Centred 90 % up the screen: at y 864 from the bottom, 96 from the top.
    auto& button = widget<engine::Button>({0.5f, 0.9f}, {200.0f, 80.0f}, "Kick off");
    int clicks = 0;
    int held = 0;
    button.onClick.subscribe([&] { ++clicks; });
    button.onHeld.subscribe([&] { ++held; });
    frame({320.0f, 100.0f}, false);

    tap({320.0f, 96.0f}); // where it would be if the y axis were not turned over
    EXPECT_EQ(clicks, 0);

    frame({320.0f, 864.0f}, true);
    frame({330.0f, 870.0f}, true);
    frame({330.0f, 870.0f}, true);
    EXPECT_TRUE(button.isHeld());
    EXPECT_GE(held, 2);
    frame({330.0f, 870.0f}, false);
    EXPECT_FALSE(button.isHeld());
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiDrawerTest, SlidingOffAButtonLetsGoWithoutAClick) {
    auto& button = widget<engine::Button>({0.5f, 0.5f}, {200.0f, 80.0f}, "Menu");
    int clicks = 0;
    button.onClick.subscribe([&] { ++clicks; });
    frame({0.0f, 0.0f}, false);
    frame({320.0f, 480.0f}, true);
    EXPECT_TRUE(button.isHeld());
    frame({320.0f, 700.0f}, true);
    EXPECT_FALSE(button.isHeld());
    frame({320.0f, 480.0f}, true);
    frame({320.0f, 480.0f}, false);
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiDrawerTest, AButtonThatIsNotInteractableOrWhosePanelIsHiddenIgnoresTaps) {
    auto& button = widget<engine::Button>({0.5f, 0.5f}, {200.0f, 80.0f}, "Locked");
    int clicks = 0;
    button.onClick.subscribe([&] { ++clicks; });
    button.setInteractable(false);
    frame({0.0f, 0.0f}, false);
    tap({320.0f, 480.0f});
    EXPECT_EQ(clicks, 0);

    button.setInteractable(true);
    panel->setActive(false);
    tap({320.0f, 480.0f});
    EXPECT_EQ(clicks, 0);
    panel->setActive(true);
    tap({320.0f, 480.0f});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiDrawerTest, DraggingASliderSetsItsValueAndATapFlipsAToggle) {
    // 400 wide with a round knob 40 across: the knob's centre travels from x 140 to 500.
    auto& slider = widget<engine::Slider>({0.5f, 0.5f}, {400.0f, 40.0f}, 10.0f, 20.0f, 10.0f);
    auto& toggle = widget<engine::Toggle>({0.5f, 0.25f}, {60.0f, 60.0f});
    std::vector<float> values;
    slider.onValueChanged.subscribe([&](float v) { values.push_back(v); });
    frame({0.0f, 0.0f}, false);

    frame({140.0f, 480.0f}, true);
    frame({230.0f, 485.0f}, true);
    frame({410.0f, 600.0f}, true); // off the bar vertically: the drag still holds it
    frame({410.0f, 600.0f}, false);
    EXPECT_NEAR(slider.value(), 17.5f, 1e-3f);
    ASSERT_EQ(values.size(), 2u);
    EXPECT_NEAR(values[0], 12.5f, 1e-3f);
    frame({900.0f, 480.0f}, false); // hovering after the drag changes nothing
    EXPECT_NEAR(slider.value(), 17.5f, 1e-3f);

    tap({320.0f, 240.0f});
    EXPECT_TRUE(toggle.isOn());
    tap({320.0f, 240.0f});
    EXPECT_FALSE(toggle.isOn());
}

} // namespace
