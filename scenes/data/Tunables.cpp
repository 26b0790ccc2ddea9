#include "scenes/data/Tunables.hpp"

#include <nlohmann/json.hpp>

namespace scenes {

const Tunables::Field* Tunables::find(std::string_view name) const {
    for (const Field& f : fields_)
        if (f.name == name && f.owner.alive()) return &f;
    return nullptr;
}

std::vector<std::string> Tunables::names() const {
    std::vector<std::string> out;
    for (const Field& f : fields_)
        if (f.owner.alive()) out.push_back(f.name);
    return out;
}

std::optional<std::string> Tunables::set(std::string_view name, const nlohmann::json& value) {
    const Field* field = find(name);
    if (!field) return "unknown field \"" + std::string(name) + "\"";
    const auto wrongType = [&](const char* expected) {
        return "field \"" + std::string(name) + "\" takes " + expected + ", not " + value.dump();
    };
    if (auto* f = std::get_if<float*>(&field->target)) {
        if (!value.is_number()) return wrongType("a number");
        **f = value.get<float>();
    } else if (auto* i = std::get_if<int*>(&field->target)) {
        if (!value.is_number_integer()) return wrongType("a whole number");
        **i = value.get<int>();
    } else if (auto* b = std::get_if<bool*>(&field->target)) {
        if (!value.is_boolean()) return wrongType("true or false");
        **b = value.get<bool>();
    }
    return std::nullopt;
}

std::optional<std::string> Tunables::setAll(const nlohmann::json& values) {
    if (!values.is_object()) return std::string("expected an object of \"Class.field\": value");
    for (const auto& [key, value] : values.items()) {
        if (value.is_object()) {
            for (const auto& [field, inner] : value.items())
                if (auto error = set(key + "." + field, inner)) return error;
        } else if (auto error = set(key, value)) {
            return error;
        }
    }
    return std::nullopt;
}

} // namespace scenes
