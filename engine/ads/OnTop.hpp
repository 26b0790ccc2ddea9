#pragma once

namespace engine {

// A widget drawn above every scene's widgets, which takes every press on it: an ad covers the
// game whatever scene is on, though its objects were made with the first one.
template <class Widget>
class OnTop : public Widget {
public:
    using Widget::Widget;
    bool onTop() const override { return this->isActiveAndEnabled(); }
    bool takesPress(glm::vec2 point) const override { return this->covers(point); }
    bool overlay() const override { return true; }
};

} // namespace engine
