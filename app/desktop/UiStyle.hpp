#pragma once

#include <imgui.h>

namespace app {

// The game's look for ImGui: DejaVu Sans Bold and the widget drawer's palette.
struct UiStyle {
    // Glyphs are rasterised at this size and scaled for every label.
    static constexpr float kFontPixels = 48.0f;

    static constexpr ImU32 kButton = IM_COL32(255, 196, 38, 255);
    static constexpr ImU32 kButtonHovered = IM_COL32(255, 214, 92, 255);
    static constexpr ImU32 kButtonHeld = IM_COL32(222, 150, 20, 255);
    static constexpr ImU32 kButtonDisabled = IM_COL32(150, 150, 150, 220);
    static constexpr ImU32 kButtonText = IM_COL32(40, 28, 10, 255);
    static constexpr ImU32 kEdge = IM_COL32(255, 255, 255, 200);
    static constexpr ImU32 kShade = IM_COL32(0, 0, 0, 90);
    static constexpr ImU32 kTrack = IM_COL32(20, 30, 45, 220);
    static constexpr ImU32 kAccent = IM_COL32(80, 200, 120, 255);
    static constexpr ImU32 kKnob = IM_COL32(250, 250, 250, 255);
    static constexpr ImU32 kHighlight = IM_COL32(255, 250, 230, 255);

    // Loads the font (falling back to ImGui's own, with a warning, when the file is missing).
    static void apply(ImGuiIO& io, ImGuiStyle& style);
};

} // namespace app
