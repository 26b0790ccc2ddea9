#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/WorldService.hpp"

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {
class World;
}

namespace scenes {

// The fields of a scene's components that scene data may set, by "Class.field". A scene builder
// registers them; configuration files and scenarios set them by name, with the value's type
// checked, before the components are set up.
class Tunables : public engine::WorldService {
public:
    using Target = std::variant<float*, int*, bool*>;

    explicit Tunables(engine::World&) {}

    // The field belongs to `owner`; once the owner is destroyed the name no longer resolves.
    template <class T>
    void add(engine::Component& owner, std::string name, T& field) {
        fields_.push_back({std::move(name), &field, &owner});
    }
    void clear() {
        fields_.clear();
        configError.reset();
    }

    bool has(std::string_view name) const { return find(name) != nullptr; }
    std::vector<std::string> names() const;

    // Sets one field; the error names the field and what was wrong.
    std::optional<std::string> set(std::string_view name, const nlohmann::json& value);
    // Sets every "Class.field" of a flat object, or {"Class": {"field": v}} nested one level.
    std::optional<std::string> setAll(const nlohmann::json& values);

    // The problem with the scene's data file, when it had one.
    std::optional<std::string> configError;

private:
    struct Field {
        std::string name;
        Target target;
        engine::Handle<engine::Component> owner;
    };
    const Field* find(std::string_view name) const;

    std::vector<Field> fields_;
};

} // namespace scenes
