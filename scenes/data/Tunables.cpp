/*
 * Walks a JSON object of field values and writes them through the targets that Descriptions holds.
 * check and setAll share forEach, so both see the same names in the same order.
 */
#include "scenes/data/Tunables.hpp"

#include "engine/core/World.hpp"
#include "scenes/data/Descriptions.hpp"
#include "scenes/data/JsonPath.hpp"

#include <nlohmann/json.hpp>

namespace scenes {

namespace {

std::string at(const std::string& path, const std::string& message) {
    return path.empty() ? message : path + ": " + message;
}

} // namespace

Tunables::Tunables(engine::World& world) : descriptions_(world.service<Descriptions>()) {}

// {"A": {"b": 1}} and {"A.b": 1} both reach `each` as "A.b". An object nested deeper is passed on
// as a value, and an empty inner object yields no call. If both forms name one field, the flat one
// wins, since nlohmann::json iterates its keys sorted and "A" comes before "A.b".
template <class Each>
std::optional<std::string> Tunables::forEach(const nlohmann::json& values, const std::string& path, Each each) const {
    if (!values.is_object()) return at(path, "expected an object of \"Class.field\": value, got " + jsonText(values));
    for (const auto& [key, value] : values.items()) {
        const std::string keyPath = memberPath(path, key);
        if (!value.is_object()) {
            if (auto error = each(key, keyPath, value)) return error;
            continue;
        }
        for (const auto& [field, inner] : value.items())
            if (auto error = each(key + "." + field, memberPath(keyPath, field), inner)) return error;
    }
    return std::nullopt;
}

std::optional<std::string> Tunables::check(const nlohmann::json& values, const std::string& path) const {
    return forEach(values, path,
                   [this](const std::string& name, const std::string& where,
                          const nlohmann::json& value) -> std::optional<std::string> {
                       const ClassDescription::Field* field = descriptions_.field(name);
                       if (!field) return at(where, "unknown field " + jsonText(name));
                       if (auto wrong = field->spec.check(value)) return at(where, *wrong);
                       return std::nullopt;
                   });
}

std::optional<std::string> Tunables::setAll(const nlohmann::json& values, const std::string& path) {
    // The write pass relies on this check: it uses the looked-up field without a null test and
    // converts the value without testing its type.
    if (auto error = check(values, path)) return error;
    return forEach(values, path, [this](const std::string& name, const std::string&, const nlohmann::json& value) {
        // The target's pointer type picks the conversion: a T* reads the value as T.
        std::visit([&](auto* target) { *target = value.get<std::remove_pointer_t<decltype(target)>>(); },
                   descriptions_.field(name)->target);
        return std::optional<std::string>{};
    });
}

} // namespace scenes
