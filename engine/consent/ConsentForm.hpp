#pragma once

#include "engine/consent/ConsentError.hpp"

#include <functional>
#include <optional>

namespace engine {

// A loaded consent form. It can be shown once; the answer comes when the user dismisses it, or
// at once with an error when it cannot be shown.
class ConsentForm {
public:
    using Dismissed = std::function<void(const std::optional<ConsentError>& error)>;

    virtual ~ConsentForm() = default;
    virtual void show(Dismissed onDismissed) = 0;
};

} // namespace engine
