/*
 * Paints one frame of the game's widgets into a single full-screen, undecorated ImGui window,
 * using its draw list and none of ImGui's own widgets. draw() first stores the world, its UI
 * system, the screen height and the pixel ratio in members. It then passes each widget to
 * drawWidget(), which works out that widget's scale, converts its rectangle with boxOf() and picks
 * a painter by concrete type. The painters and the hover and press tests read those members, so
 * they depend on draw() having set them first.
 */
#include "app/desktop/UiDrawer.hpp"

#include "app/desktop/UiStyle.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/FillImage.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/TextField.hpp"
#include "engine/ui/TextLabel.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/UiSystem.hpp"

#include <algorithm>
#include <cfloat>
#include <sstream>
#include <string>
#include <vector>

namespace app {

namespace {

// ImVec2 has no arithmetic of its own unless ImGui's math operators are switched on. Only addition
// is defined here, so a subtraction further down is written out by component.
ImVec2 operator+(ImVec2 a, ImVec2 b) {
    return {a.x + b.x, a.y + b.y};
}

// Each channel is limited to 0..1 and becomes a byte: 0.5 gives 128, and anything above 1 gives
// 255.
ImU32 colorOf(const glm::vec4& c) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a));
}

// Splits at newlines. Blank lines inside the text are kept, so "a", a blank and "b" give three
// lines, but a newline at the very end adds none, and empty text gives no lines.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The window must not show or take over anything: without NoBringToFrontOnFocus, for one, a click
// on it would raise this screen-sized window over the other ImGui windows.
constexpr ImGuiWindowFlags kCanvasFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                          ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                                          ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoNav |
                                          ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoScrollWithMouse;

} // namespace

void UiDrawer::draw(engine::World& world) {
    const ImGuiIO& io = ImGui::GetIO();
    const engine::Screen& screen = world.screen();
    world_ = &world;
    ui_ = &world.service<engine::UiSystem>();
    screenHeight_ = static_cast<float>(screen.height());
    // Model pixels per ImGui unit, taken from the horizontal ratio for both axes. At a ratio of 2,
    // a width of 1080 pixels becomes 540 units. The fallback to 1 keeps the divisions by it valid
    // when ImGui reports no scale.
    pixelsPerPoint_ = io.DisplayFramebufferScale.x > 0.0f ? io.DisplayFramebufferScale.x : 1.0f;

    ImGui::SetNextWindowPos({0.0f, 0.0f});
    ImGui::SetNextWindowSize(io.DisplaySize);
    // Begin reads the padding, so it has to be pushed before; the pop at the end keeps it from
    // reaching other windows.
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0.0f, 0.0f});
    ImGui::Begin("##game-ui", nullptr, kCanvasFlags);
    // Fetched once and walked twice, so both passes work on the same list. The draw list paints in
    // order, so within a pass a later widget covers an earlier one.
    const std::vector<engine::UiWidget*> widgets = ui_->widgets();
    for (engine::UiWidget* widget : widgets)
        if (!widget->onTop()) drawWidget(*widget);
    // What lies over everything for presses lies over everything on screen.
    for (engine::UiWidget* widget : widgets)
        if (widget->onTop()) drawWidget(*widget);
    // ImGui wants End for every Begin, whatever Begin returned.
    ImGui::End();
    ImGui::PopStyleVar();
}

// Flips the vertical axis: the model's upper edge, its largest y, becomes the box's smallest. With
// a screen 960 pixels high and 2 pixels per unit, a rectangle from y 100 to 200 becomes 380 to
// 430.
UiDrawer::Box UiDrawer::boxOf(const engine::ScreenRect& rect) const {
    return {{rect.min.x / pixelsPerPoint_, (screenHeight_ - rect.max().y) / pixelsPerPoint_},
            {rect.max().x / pixelsPerPoint_, (screenHeight_ - rect.min.y) / pixelsPerPoint_}};
}

// Compares addresses with the one widget the model finds at the pointer, so at most one widget is
// hovered at a time. The pointer stays in model pixels for this.
bool UiDrawer::hovered(const engine::UiWidget& widget) const {
    return ui_->widgetAt(glm::vec2(world_->input().pointerPosition())) == &widget;
}

// Both conditions are needed: a widget the model still records as pressed does not look pressed
// once the pointer is up.
bool UiDrawer::pressed(const engine::UiWidget& widget) const {
    return ui_->pressedWidget() == &widget && world_->input().pointerHeld();
}

// The first matching cast wins, so a type derived from another in this chain would have to be
// tested before its base. A widget of none of these types draws nothing.
void UiDrawer::drawWidget(engine::UiWidget& widget) {
    // Set anew for each widget, before its painter runs, because the layout area may differ. A
    // layout scale of 1.5 at 2 pixels per unit gives 0.75, so a limit of 40 reference pixels
    // becomes 30 units.
    scale_ = engine::RectLayout::scaleFor(widget.layoutArea()) / pixelsPerPoint_;
    const Box box = boxOf(widget.screenRect());
    // Leaves out collapsed or inverted rectangles, so the painters can count on a positive width
    // and height.
    if (box.size().x <= 0.0f || box.size().y <= 0.0f) return;
    if (auto* l = dynamic_cast<engine::TextLabel*>(&widget)) {
        label(*l, box);
    } else if (auto* b = dynamic_cast<engine::Button*>(&widget)) {
        button(*b, box);
    } else if (auto* s = dynamic_cast<engine::Slider*>(&widget)) {
        slider(*s, box);
    } else if (auto* t = dynamic_cast<engine::Toggle*>(&widget)) {
        toggle(*t, box);
    } else if (auto* f = dynamic_cast<engine::FillImage*>(&widget)) {
        fill(*f, box);
    } else if (auto* d = dynamic_cast<engine::Dropdown*>(&widget)) {
        dropdown(*d, box);
    } else if (auto* tf = dynamic_cast<engine::TextField*>(&widget)) {
        textField(*tf, box);
    }
}

// Text is measured only up to the box's width. A text that is too long therefore starts near the
// left edge and runs on past the right one, instead of starting left of the box.
void UiDrawer::centredText(const char* text, const Box& box, float size, ImU32 color) {
    const ImVec2 extent = ImGui::GetFont()->CalcTextSizeA(size, box.size().x, 0.0f, text);
    const ImVec2 at{box.min.x + 0.5f * (box.size().x - extent.x), box.min.y + 0.5f * (box.size().y - extent.y)};
    ImGui::GetWindowDrawList()->AddText(ImGui::GetFont(), size, at, color, text);
}

void UiDrawer::label(const engine::TextLabel& label, const Box& box) {
    // The alignments run upper left to lower right, three to a row.
    const int a = static_cast<int>(label.alignment);
    // Alignment 5, for example, gives column 2 and row 1: right, middle.
    const int column = a % 3; // left, centre, right
    const int row = a / 3;    // upper, middle, lower
    const float size = static_cast<float>(label.fontSize) * scale_;
    const std::vector<std::string> lines = linesOf(label.text());
    // Lines are stacked at exactly the font size. Three lines at size 20 are 60 high; in a box 100
    // high they start 20 below the top for the middle row and 40 below it for the lower row.
    const float height = size * static_cast<float>(lines.size());
    float y = box.min.y;
    if (row == 1) y += 0.5f * (box.size().y - height);
    if (row == 2) y += box.size().y - height;
    ImDrawList* draw = ImGui::GetWindowDrawList();
    ImFont* font = ImGui::GetFont();
    const ImVec2 shadowOffset{0.06f * size, 0.06f * size};
    for (const std::string& line : lines) {
        // Measured without a width limit, so a centred line wider than the box hangs over both
        // sides equally.
        const float width = font->CalcTextSizeA(size, FLT_MAX, 0.0f, line.c_str()).x;
        float x = box.min.x;
        if (column == 1) x += 0.5f * (box.size().x - width);
        if (column == 2) x += box.size().x - width;
        // A soft shadow keeps light text readable over grass and sky alike.
        draw->AddText(font, size, ImVec2(x, y) + shadowOffset, UiStyle::kShade, line.c_str());
        // Drawn after the shadow so that it covers it.
        draw->AddText(font, size, {x, y}, colorOf(label.color), line.c_str());
        y += size;
    }
}

// Paints from back to front: shadow, highlight ring, face, edge, then the text. The draw list has
// no depth, so this order is what puts the text on top.
void UiDrawer::button(const engine::Button& button, const Box& box) {
    const bool interactable = button.interactable();
    const bool held = button.isHeld();
    // The ends are half circles up to a height of 56 reference pixels; on taller buttons the
    // corner radius stays at 28.
    const float rounding = std::min(0.5f * box.size().y, 28.0f * scale_);
    // A held button moves down while its shadow stays 5 below the resting box, so the visible gap
    // shrinks from 5 to 2 reference pixels and the button looks pushed in.
    const ImVec2 sink{0.0f, held ? 3.0f * scale_ : 0.0f};
    const Box face{box.min + sink, box.max + sink};
    ImDrawList* draw = ImGui::GetWindowDrawList();
    draw->AddRectFilled(box.min + ImVec2(0.0f, 5.0f * scale_), box.max + ImVec2(0.0f, 5.0f * scale_), UiStyle::kShade,
                        rounding);
    if (button.highlighted) {
        // The ring lies 7 reference pixels outside the face. Its corner radius grows by the same
        // amount, which keeps the gap even around the corners.
        const ImVec2 ring{7.0f * scale_, 7.0f * scale_};
        draw->AddRect({face.min.x - ring.x, face.min.y - ring.y}, face.max + ring, UiStyle::kHighlight,
                      rounding + ring.x, 0, 4.0f * scale_);
    }
    // The order sets the priority: disabled beats held, held beats the button's own face colour,
    // and that colour beats hovering. A button with its own colour therefore does not change under
    // the pointer.
    const ImU32 colour = !interactable     ? UiStyle::kButtonDisabled
                         : held            ? UiStyle::kButtonHeld
                         : button.face     ? colorOf(*button.face)
                         : hovered(button) ? UiStyle::kButtonHovered
                                           : UiStyle::kButton;
    draw->AddRectFilled(face.min, face.max, colour, rounding);
    draw->AddRect(face.min, face.max, UiStyle::kEdge, rounding, 0, 2.5f * scale_);
    // Without a caption the label has the whole face, at 45% of the height until the limit of 40
    // reference pixels is reached, at a height of about 89.
    if (button.caption.empty()) {
        centredText(button.label.c_str(), face, std::min(0.45f * box.size().y, 40.0f * scale_), UiStyle::kButtonText);
        return;
    }
    // The label in the upper part, the caption in a smaller line below it.
    const float split = face.min.y + 0.62f * face.size().y;
    centredText(button.label.c_str(), {face.min, {face.max.x, split}}, std::min(0.4f * box.size().y, 36.0f * scale_),
                UiStyle::kButtonText);
    // Shrunk to the face's width where it would run past its rounded ends.
    float captionSize = std::min(0.25f * box.size().y, 22.0f * scale_);
    const float width = ImGui::GetFont()->CalcTextSizeA(captionSize, FLT_MAX, 0.0f, button.caption.c_str()).x;
    // Text width grows in proportion to its size, so one multiplication is enough. On a face 200
    // wide the limit is 172; a caption measured at 215 is scaled by 0.8 and fits exactly.
    if (width > 0.86f * face.size().x) captionSize *= 0.86f * face.size().x / width;
    // The caption's box starts 6% of the face above the split, so it covers 56% to 100% of the
    // height and the text is centred at 78%.
    centredText(button.caption.c_str(), {{face.min.x, split - 0.06f * face.size().y}, face.max}, captionSize,
                UiStyle::kButtonText);
}

void UiDrawer::slider(const engine::Slider& slider, const Box& box) {
    // The knob and track values are half sizes. In a box 50 high the knob is drawn with a radius
    // of 22.5, nine tenths of 25, and the track reaches 12 to each side of the middle.
    const float knob = 0.5f * box.size().y;
    const float middle = 0.5f * (box.min.y + box.max.y);
    const float track = 0.24f * box.size().y;
    // The knob where the model puts it, so that a press lands where the knob is seen.
    const float at = slider.knobCentre().x / pixelsPerPoint_;
    ImDrawList* draw = ImGui::GetWindowDrawList();
    draw->AddRectFilled({box.min.x, middle - track}, {box.max.x, middle + track}, UiStyle::kTrack, track);
    // The filled part ends at the knob's centre. Its rounded end stays hidden because the knob,
    // painted later, has a radius of 0.45 of the height against the track's 0.24.
    draw->AddRectFilled({box.min.x, middle - track}, {at, middle + track}, UiStyle::kAccent, track);
    // A light rim keeps the track in sight over the crowd and the stands, dark as they are.
    draw->AddRect({box.min.x, middle - track}, {box.max.x, middle + track}, UiStyle::kEdge, track, 0,
                  std::max(1.0f, 1.5f * scale_));
    draw->AddCircleFilled({at, middle + 2.0f * scale_}, 0.9f * knob, UiStyle::kShade);
    // pressed() does not look at where the pointer is, so the knob can stay lit while a drag runs
    // outside the box.
    draw->AddCircleFilled({at, middle}, 0.9f * knob, pressed(slider) ? UiStyle::kButtonHovered : UiStyle::kKnob);
}

// The switch is a square as large as the shorter side, at the left edge and centred vertically: a
// 200 by 40 box gets a 40 by 40 square, and the rest stays unpainted.
void UiDrawer::toggle(const engine::Toggle& toggle, const Box& box) {
    const float side = std::min(box.size().x, box.size().y);
    const ImVec2 lo{box.min.x, box.min.y + 0.5f * (box.size().y - side)};
    const ImVec2 hi = lo + ImVec2(side, side);
    ImDrawList* draw = ImGui::GetWindowDrawList();
    draw->AddRectFilled(lo, hi, toggle.isOn() ? UiStyle::kAccent : UiStyle::kTrack, 0.25f * side);
    draw->AddRect(lo, hi, UiStyle::kEdge, 0.25f * side, 0, 2.5f * scale_);
    if (toggle.isOn()) {
        // The points are shares of the square's side. Since y grows downward, the middle point at
        // 0.7 is the lowest, where the tick turns upward.
        const ImVec2 tick[] = {lo + ImVec2(0.24f * side, 0.52f * side), lo + ImVec2(0.43f * side, 0.7f * side),
                               lo + ImVec2(0.77f * side, 0.3f * side)};
        draw->AddPolyline(tick, 3, UiStyle::kKnob, 0, 0.12f * side);
    }
}

void UiDrawer::fill(const engine::FillImage& fill, const Box& box) {
    const float rounding = fill.roundEnds ? 0.5f * std::min(box.size().y, box.size().x) : 0.0f;
    ImDrawList* draw = ImGui::GetWindowDrawList();
    draw->AddRectFilled(box.min, box.max, UiStyle::kTrack, rounding);
    // The amount is a share of the width, filled from the left: 0.25 of a box 200 wide covers 50.
    // It is not limited here, so a value above 1 would paint past the track.
    if (fill.fillAmount() > 0.0f)
        draw->AddRectFilled(box.min, {box.min.x + fill.fillAmount() * box.size().x, box.max.y}, colorOf(fill.color),
                            rounding);
}

void UiDrawer::dropdown(const engine::Dropdown& dropdown, const Box& box) {
    const float rounding = std::min(0.25f * box.size().y, 12.0f * scale_);
    ImDrawList* draw = ImGui::GetWindowDrawList();
    draw->AddRectFilled(box.min, box.max, UiStyle::kTrack, rounding);
    draw->AddRect(box.min, box.max, UiStyle::kEdge, rounding, 0, 2.0f * scale_);
    const float side = 0.3f * box.size().y;
    // The arrow is centred in a square at the right end, as wide as the box is high. In a box of
    // 200 by 40 it sits at x 180, and the caption gets the first 160.
    const ImVec2 arrow{box.max.x - 0.5f * box.size().y, 0.5f * (box.min.y + box.max.y)};
    // Clockwise on screen, as ImGui's smoothing of filled edges requires.
    draw->AddTriangleFilled(arrow + ImVec2(-0.5f * side, -0.25f * side), arrow + ImVec2(0.5f * side, -0.25f * side),
                            arrow + ImVec2(0.0f, 0.35f * side), UiStyle::kKnob);
    const Box caption{box.min, {box.max.x - box.size().y, box.max.y}};
    centredText(dropdown.captionText().c_str(), caption, 0.45f * box.size().y, UiStyle::kKnob);
    // Painted last, so the rows cover what was drawn earlier; a widget that comes later in the
    // drawing order would cover them in turn.
    if (dropdown.isOpen()) dropdownList(dropdown);
}

// Rows come from the model's own option rectangles. The pointer is left in model pixels because
// optionAt() works in the model's space, while only the drawn rows go through boxOf().
void UiDrawer::dropdownList(const engine::Dropdown& dropdown) {
    const glm::vec2 pointer(world_->input().pointerPosition());
    ImDrawList* draw = ImGui::GetWindowDrawList();
    const auto& options = dropdown.options();
    for (int i = 0; i < static_cast<int>(options.size()); ++i) {
        const Box row = boxOf(dropdown.optionRect(i));
        // The chosen option keeps its accent even under the pointer. A value outside the list
        // marks no row.
        const ImU32 colour = i == dropdown.value()             ? UiStyle::kAccent
                             : dropdown.optionAt(pointer) == i ? UiStyle::kButtonHovered
                                                               : UiStyle::kButton;
        draw->AddRectFilled(row.min, row.max, colour);
        draw->AddRect(row.min, row.max, UiStyle::kEdge, 0.0f, 0, 1.5f * scale_);
        centredText(options[static_cast<std::size_t>(i)].c_str(), row, 0.45f * row.size().y, UiStyle::kButtonText);
    }
}

// One line: the end of a text longer than the box shows (where typing goes on), with a caret
// while the field has the focus; the placeholder, greyed, while it is empty.
void UiDrawer::textField(const engine::TextField& field, const Box& box) {
    const float rounding = std::min(0.2f * box.size().y, 10.0f * scale_);
    const bool focused = ui_->focusedField() == &field;
    ImDrawList* draw = ImGui::GetWindowDrawList();
    draw->AddRectFilled(box.min, box.max, UiStyle::kKnob, rounding);
    draw->AddRect(box.min, box.max, focused ? UiStyle::kAccent : UiStyle::kEdge, rounding, 0,
                  (focused ? 3.0f : 2.0f) * scale_);
    ImFont* font = ImGui::GetFont();
    const float size = 0.45f * box.size().y;
    // The padding is taken off both sides: a box of 200 by 40 has 10 on each side and 180 of room
    // for text.
    const float pad = 0.25f * box.size().y;
    const float room = box.size().x - 2.0f * pad;
    const float y = box.min.y + 0.5f * (box.size().y - size);
    if (field.text().empty()) {
        if (!field.placeholder.empty())
            draw->AddText(font, size, {box.min.x + pad, y}, UiStyle::kTrack, field.placeholder.c_str());
    } else {
        // Only the tail that fits, whole characters from the right.
        const std::string& text = field.text();
        std::size_t from = text.size();
        // Moves the start of the shown tail left by one character at a time and stops at the first
        // that would make it wider than the room. If not even the last character fits, nothing is
        // drawn.
        while (from > 0) {
            std::size_t start = from - 1;
            // Steps back over UTF-8 continuation bytes, whose top bits are 10, to the character's
            // first byte. For C3 A9 it passes A9 and stops at C3; starting in between would draw a
            // broken character.
            while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0u) == 0x80u)
                --start;
            if (font->CalcTextSizeA(size, FLT_MAX, 0.0f, text.c_str() + start).x > room) break;
            from = start;
        }
        draw->AddText(font, size, {box.min.x + pad, y}, UiStyle::kButtonText, text.c_str() + from);
    }
    if (focused) {
        // The caret follows the whole text's width, limited to the room. With a longer text it
        // stands at the right end, perhaps slightly after the last character shown; in an empty
        // field it stands where the placeholder begins.
        const float end = field.text().empty()
                              ? 0.0f
                              : std::min(room, font->CalcTextSizeA(size, FLT_MAX, 0.0f, field.text().c_str()).x);
        const float x = box.min.x + pad + end + 1.0f;
        draw->AddLine({x, y}, {x, y + size}, UiStyle::kButtonText, std::max(1.0f, 1.5f * scale_));
    }
}

} // namespace app
