#pragma once

#include <optional>
#include <string_view>

namespace engine {

// What the consent-management SDK knows of the user's consent. Only Required asks for the form.
enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

// "Unknown", "NotRequired", "Required", "Obtained".
std::string_view consentStatusName(ConsentStatus status);
std::optional<ConsentStatus> consentStatusNamed(std::string_view name);

} // namespace engine
