/*
 * Drains SDL's event queue, passing each event to the UI layer first and then, used or not, to
 * input.
 */
#include "app/desktop/WindowEvents.hpp"

#include "app/desktop/ImGuiLayer.hpp"
#include "app/desktop/InputMapper.hpp"

#include <SDL.h>

namespace app {

void pollWindowEvents(InputMapper& input, engine::World& world, ImGuiLayer* ui) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (ui) ui->processEvent(event);
        input.handle(event, world);
    }
}

} // namespace app
