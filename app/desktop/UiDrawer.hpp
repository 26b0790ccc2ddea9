#pragma once

#include <imgui.h>

namespace engine {
class Button;
class Dropdown;
class FillImage;
class Slider;
class TextLabel;
class Toggle;
class UiWidget;
class World;
} // namespace engine

namespace app {

// Draws every shown widget of the world's UI model with ImGui, each at its layout, and feeds the
// pointer back into the model: buttons are pressed, held, released or cancelled, sliders follow
// a drag, toggles flip, drop-downs choose. Call between ImGui::NewFrame and ImGui::Render; the
// model's pixels (origin bottom left) become ImGui's (origin top left) here.
class UiDrawer {
public:
    void draw(engine::World& world);

private:
    struct Box {
        ImVec2 min;
        ImVec2 max;
        ImVec2 size() const { return {max.x - min.x, max.y - min.y}; }
    };

    Box boxOf(const engine::UiWidget& widget) const;
    void drawWidget(engine::UiWidget& widget);
    void label(const engine::TextLabel& label, const Box& box);
    void button(engine::Button& button, const Box& box);
    void slider(engine::Slider& slider, const Box& box);
    void toggle(engine::Toggle& toggle, const Box& box);
    void fill(const engine::FillImage& fill, const Box& box);
    void dropdown(engine::Dropdown& dropdown, const Box& box);
    void centredText(const char* text, const Box& box, float size, ImU32 color);

    float screenHeight_ = 0.0f; // model pixels
    float pixelsPerPoint_ = 1.0f;
    float scale_ = 1.0f; // reference pixels to ImGui units
};

} // namespace app
