#pragma once

namespace engine {

// A widget drawn, and pressed, above every scene's widgets: an ad covers the game whatever scene
// is on, though its objects were made with the first one.
template <class Widget>
class OnTop : public Widget {
public:
    using Widget::Widget;
    bool onTop() const override { return this->isActiveAndEnabled(); }
};

} // namespace engine
