/*
 * Shows or hides a group of objects together and passes the open state on to the UiSystem; an
 * object added later takes the current state at once.
 */
#include "engine/ui/PanelFold.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/UiSystem.hpp"

namespace engine {

void PanelFold::add(SceneObject& object) {
    objects_.emplace_back(object);
    object.setActive(open_);
}

void PanelFold::setOpen(bool open) {
    open_ = open;
    world().service<UiSystem>().panelsOpen = open;
    // An object that is gone yields null from its handle and is skipped.
    for (const Handle<SceneObject>& object : objects_)
        if (SceneObject* o = object.get()) o->setActive(open);
}

} // namespace engine
