#pragma once

#include "engine/ui/UiWidget.hpp"

#include <glm/vec4.hpp>
#include <string>
#include <string_view>

namespace engine {

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// A line (or lines) of text.
class TextLabel : public UiWidget {
public:
    TextLabel() = default;
    explicit TextLabel(std::string text) : text_(std::move(text)) {}

    int fontSize = 24; // reference pixels
    glm::vec4 color{0.2f, 0.2f, 0.2f, 1.0f};
    TextAlignment alignment = TextAlignment::MiddleCenter;

    const std::string& text() const { return text_; }
    // Raises the world's UiSystem::textChanged when the text differs from what it was. Copied
    // into the label's own string, which keeps its capacity: a text no longer than any before
    // allocates nothing.
    void setText(std::string_view text);
    // Room for texts of up to `length` bytes, for a label whose text changes in play.
    void reserveText(std::size_t length) { text_.reserve(length); }

private:
    std::string text_;
};

} // namespace engine
