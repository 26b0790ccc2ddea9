#include "app/desktop/UiStyle.hpp"

#include "engine/core/Log.hpp"

#include <filesystem>

namespace app {

void UiStyle::apply(ImGuiIO& io, ImGuiStyle& style) {
    const char* fontFile = SETPIECE_UI_FONT;
    if (std::filesystem::exists(fontFile)) {
        ImFontConfig config;
        config.OversampleH = 2;
        // Latin-1, and the tick that marks a level won.
        static constexpr ImWchar kGlyphs[] = {0x0020, 0x00FF, 0x2713, 0x2713, 0};
        io.Fonts->AddFontFromFileTTF(fontFile, kFontPixels, &config, kGlyphs);
    } else {
        engine::Log::warning(std::string("UI font ") + fontFile + " is missing; using ImGui's own.");
        io.Fonts->AddFontDefault();
    }
    // The canvas window draws nothing of its own.
    style.WindowBorderSize = 0.0f;
}

} // namespace app
