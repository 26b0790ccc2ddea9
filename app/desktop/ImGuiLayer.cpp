/*
 * Sets up ImGui with its two backends and carries a UI frame from beginFrame() to either render()
 * or discard(). Both closing calls go by frameOpen_, so whichever comes second, or comes without a
 * frame, does nothing.
 */
#include "app/desktop/ImGuiLayer.hpp"

#include "app/desktop/UiStyle.hpp"

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

namespace app {

ImGuiLayer::ImGuiLayer(SDL_Window* window, SDL_GLContext context) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr; // nothing to remember between runs
    UiStyle::apply(io, ImGui::GetStyle());
    ImGui_ImplSDL2_InitForOpenGL(window, context);
    ImGui_ImplOpenGL3_Init("#version 330 core");
}

ImGuiLayer::~ImGuiLayer() {
    // The backends' shutdown still uses the ImGui context, so the context goes last.
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

void ImGuiLayer::processEvent(const SDL_Event& event) {
    ImGui_ImplSDL2_ProcessEvent(&event);
}

void ImGuiLayer::beginFrame() {
    // The backends go first: ImGui::NewFrame() reads the display size and input they set.
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    frameOpen_ = true;
}

void ImGuiLayer::render() {
    if (!frameOpen_) return;
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    frameOpen_ = false;
}

void ImGuiLayer::discard() {
    if (!frameOpen_) return;
    // Closes the frame without drawing, so the next NewFrame() finds none still open.
    ImGui::EndFrame();
    frameOpen_ = false;
}

} // namespace app
