#pragma once

#include "engine/core/Event.hpp"
#include "engine/ui/UiWidget.hpp"

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// A one-line text the player types or pastes into. A press on it gives it the focus (see
// UiSystem::focusedField); typed characters and pastes come as widget actions at the input step,
// like clicks. Text past `maxLength` bytes is dropped, whole characters at a time, and the field
// remembers that it was cut, so a caller can say so rather than act on half an input.
class TextField : public UiWidget {
public:
    // No field takes more than this, whatever its own limit says: a script's text is refused past it.
    static constexpr std::size_t kLongestText = std::size_t{1} << 17;

    TextField() = default;
    explicit TextField(std::size_t maxLength) : maxLength_(maxLength < kLongestText ? maxLength : kLongestText) {}

    // Shown while the field is empty.
    std::string placeholder;

    // Raised with the whole text whenever it changes.
    Event<const std::string&> onValueChanged;

    const std::string& text() const { return text_; }
    std::size_t maxLength() const { return maxLength_; }
    // Whether input was dropped at the limit since the text was last set or cleared.
    bool truncated() const { return truncated_; }

    // Appends what was typed or pasted, as far as the limit allows.
    void type(std::string_view text);
    // Takes away the last character (a backspace).
    void erase();
    void setText(std::string_view text);
    void clear() { setText({}); }

    bool takesPress(glm::vec2 point) const override { return covers(point); }
    void pointerPressed(glm::vec2 point) override;

private:
    bool append(std::string_view text);

    std::string text_;
    std::size_t maxLength_ = 256;
    bool truncated_ = false;
};

} // namespace engine
