/*
 * Keeps UTF-8 text within a byte limit: typing and setText both go through append, which cuts at a
 * character boundary, and listeners hear only of actual changes.
 */
#include "engine/ui/TextField.hpp"

#include "engine/core/World.hpp"
#include "engine/ui/UiSystem.hpp"

namespace engine {

namespace {

bool continuationByte(char c) {
    // Continuation bytes are 10xxxxxx in binary: of the two-byte character C3 A9, only A9 passes.
    return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u;
}

} // namespace

void TextField::type(std::string_view text) {
    if (append(text)) onValueChanged.raise(text_);
}

bool TextField::append(std::string_view text) {
    const std::size_t room = maxLength_ - text_.size();
    std::size_t taken = text.size();
    if (taken > room) {
        // Never half a character: back off to the start of the one that does not fit.
        taken = room;
        // With room for 3 bytes and two 2-byte characters, text[3] is a continuation byte, so
        // taken drops to 2.
        while (taken > 0 && continuationByte(text[taken]))
            --taken;
        truncated_ = true;
    }
    text_.append(text.substr(0, taken));
    return taken > 0;
}

void TextField::erase() {
    if (text_.empty()) return;
    std::size_t end = text_.size() - 1;
    while (end > 0 && continuationByte(text_[end]))
        --end;
    text_.erase(end);
    truncated_ = false;
    onValueChanged.raise(text_);
}

void TextField::setText(std::string_view text) {
    const std::string before = std::move(text_);
    text_.clear();
    truncated_ = false;
    append(text);
    if (text_ != before) onValueChanged.raise(text_);
}

void TextField::pointerPressed(glm::vec2) {
    world().service<UiSystem>().focus(this);
}

} // namespace engine
