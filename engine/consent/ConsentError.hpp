#pragma once

#include <string>

namespace engine {

// The record an SDK call answers with when it fails.
struct ConsentError {
    int code = 0;
    std::string message;

    // The record as one log line: "Consent error 3: the consent form could not be loaded".
    std::string text() const { return "Consent error " + std::to_string(code) + ": " + message; }
};

} // namespace engine
