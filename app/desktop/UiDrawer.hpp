#pragma once

#include <imgui.h>

namespace engine {
class Button;
class Dropdown;
class FillImage;
class Slider;
class TextField;
class TextLabel;
class Toggle;
class UiSystem;
class UiWidget;
class World;
struct ScreenRect;
} // namespace engine

namespace app {

// Draws every shown widget of the world's UI model with ImGui, each at its screen rectangle. It
// only draws: which widget a press goes to, and what the press does, the model decides at the
// frame's input step from the same rectangles, so what is drawn is what is hit. Call between
// ImGui::NewFrame and ImGui::Render; the model's pixels (origin bottom left) become ImGui's
// (origin top left) here.
class UiDrawer {
public:
    void draw(engine::World& world);

    // A model rectangle in ImGui's units, as it is drawn.
    struct Box {
        ImVec2 min;
        ImVec2 max;
        ImVec2 size() const { return {max.x - min.x, max.y - min.y}; }
    };
    Box boxOf(const engine::ScreenRect& rect) const;

private:
    void drawWidget(engine::UiWidget& widget);
    void label(const engine::TextLabel& label, const Box& box);
    void button(const engine::Button& button, const Box& box);
    void slider(const engine::Slider& slider, const Box& box);
    void toggle(const engine::Toggle& toggle, const Box& box);
    void fill(const engine::FillImage& fill, const Box& box);
    void dropdown(const engine::Dropdown& dropdown, const Box& box);
    void dropdownList(const engine::Dropdown& dropdown);
    void textField(const engine::TextField& field, const Box& box);
    void centredText(const char* text, const Box& box, float size, ImU32 color);
    // The widget a press at the pointer would go to, and whether the pointer holds it.
    bool hovered(const engine::UiWidget& widget) const;
    bool pressed(const engine::UiWidget& widget) const;

    engine::World* world_ = nullptr;
    engine::UiSystem* ui_ = nullptr;
    float screenHeight_ = 0.0f; // model pixels
    float pixelsPerPoint_ = 1.0f;
    float scale_ = 1.0f; // reference pixels to ImGui units
};

} // namespace app
