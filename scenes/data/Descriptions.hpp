#pragma once

#include "engine/core/Event.hpp"
#include "engine/core/WorldService.hpp"
#include "scenes/data/ClassDescription.hpp"

#include <string_view>
#include <vector>

namespace engine {
class World;
}

namespace scenes {

// The descriptions of the classes in the active scene, added by its builders. A name belongs to
// the first live description that declares it.
class Descriptions : public engine::WorldService {
public:
    explicit Descriptions(engine::World&) {}

    void add(const ClassDescription& description);
    // Forgets every description: a scene's builder starts with this.
    void clear() { classes_.clear(); }

    const std::vector<ClassDescription>& all() const { return classes_; }
    const ClassDescription::Field* field(std::string_view name) const;
    const ClassDescription::Operation* operation(std::string_view name) const;

    // Raised by add: a trace watches the callbacks of classes that arrive with a later scene.
    engine::Event<const ClassDescription&> described;

private:
    std::vector<ClassDescription> classes_;
};

} // namespace scenes
