/*
 * Maps consent statuses to their names and back through one shared table, so the two directions
 * can't disagree.
 */
#include "engine/consent/ConsentStatus.hpp"

#include <array>
#include <utility>

namespace engine {

namespace {

constexpr std::array<std::pair<ConsentStatus, std::string_view>, 4> kNames{{
    {ConsentStatus::Unknown, "Unknown"},
    {ConsentStatus::NotRequired, "NotRequired"},
    {ConsentStatus::Required, "Required"},
    {ConsentStatus::Obtained, "Obtained"},
}};

} // namespace

std::string_view consentStatusName(ConsentStatus status) {
    for (const auto& [s, name] : kNames)
        if (s == status) return name;
    // Reached only by a value outside the table, such as one cast from an integer.
    return "Unknown";
}

std::optional<ConsentStatus> consentStatusNamed(std::string_view name) {
    for (const auto& [s, n] : kNames)
        if (n == name) return s;
    return std::nullopt;
}

} // namespace engine
