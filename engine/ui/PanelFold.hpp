#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

#include <vector>

namespace engine {

class SceneObject;

// Panels folded away behind one button: open, the objects it holds are shown; folded, they are
// inactive, so they neither draw nor take presses and the game sees what lies under them. The
// components that fill the panels live on the panels' own objects, not on the folded ones, so they
// go on working while folded. Whether the panels stand open carries over to the next scene
// (UiSystem::panelsOpen).
class PanelFold : public Component {
public:
    // Adds an object to those folded away, shown or hidden at once as the fold stands, so that a
    // control built after the fold joins it; setOpen shows or hides them all.
    void add(SceneObject& object);

    bool isOpen() const { return open_; }
    void setOpen(bool open);
    // What the button does.
    void toggle() { setOpen(!open_); }

private:
    std::vector<Handle<SceneObject>> objects_;
    bool open_ = true;
};

} // namespace engine
