/*
 * Copies a differing text into the label and tells the world's UiSystem about it.
 */
#include "engine/ui/TextLabel.hpp"

#include "engine/core/World.hpp"
#include "engine/ui/UiSystem.hpp"

namespace engine {

void TextLabel::setText(std::string_view text) {
    if (text == text_) return;
    text_.assign(text);
    world().service<UiSystem>().textChanged.raise(*this);
}

} // namespace engine
