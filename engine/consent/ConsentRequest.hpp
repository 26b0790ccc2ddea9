#pragma once

#include <string>
#include <vector>

namespace engine {

// Where the SDK places a listed test device, whatever its real location.
enum class DebugGeography { Disabled, EEA, NotEEA };

// What a consent-information refresh is asked with.
struct ConsentRequest {
    bool tagForUnderAgeOfConsent = false;
    DebugGeography debugGeography = DebugGeography::Disabled;
    // Hashed device identifiers, 32 upper-case hexadecimal digits each.
    std::vector<std::string> testDeviceHashedIds;
};

} // namespace engine
