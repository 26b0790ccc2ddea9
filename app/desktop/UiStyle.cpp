#include "app/desktop/UiStyle.hpp"

#include "engine/core/Log.hpp"

#include <filesystem>

namespace app {

void UiStyle::apply(ImGuiIO& io, ImGuiStyle& style) {
    const char* fontFile = SETPIECE_UI_FONT;
    if (std::filesystem::exists(fontFile)) {
        ImFontConfig config;
        config.OversampleH = 2;
        io.Fonts->AddFontFromFileTTF(fontFile, kFontPixels, &config);
    } else {
        engine::Log::warning(std::string("UI font ") + fontFile + " is missing; using ImGui's own.");
        io.Fonts->AddFontDefault();
    }
    style.WindowRounding = 16.0f;
    style.FrameRounding = 14.0f;
    style.PopupRounding = 14.0f;
    style.GrabRounding = 14.0f;
    style.FramePadding = {14.0f, 10.0f};
    style.ItemSpacing = {12.0f, 10.0f};
    style.WindowBorderSize = 0.0f;
    ImVec4* colors = style.Colors;
    colors[ImGuiCol_FrameBg] = ImColor(UiStyle::kTrack);
    colors[ImGuiCol_FrameBgHovered] = ImColor(30, 45, 65, 200);
    colors[ImGuiCol_PopupBg] = ImColor(20, 30, 45, 235);
    colors[ImGuiCol_Header] = ImColor(UiStyle::kButtonHeld);
    colors[ImGuiCol_HeaderHovered] = ImColor(UiStyle::kButtonHovered);
    colors[ImGuiCol_HeaderActive] = ImColor(UiStyle::kButton);
    colors[ImGuiCol_Button] = ImColor(UiStyle::kButton);
    colors[ImGuiCol_Text] = ImVec4(1.0f, 1.0f, 1.0f, 1.0f);
}

} // namespace app
