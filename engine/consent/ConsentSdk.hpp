#pragma once

#include "engine/consent/ConsentError.hpp"
#include "engine/consent/ConsentForm.hpp"
#include "engine/consent/ConsentRequest.hpp"
#include "engine/consent/ConsentStatus.hpp"

#include <functional>
#include <memory>
#include <optional>

namespace engine {

// The consent-management SDK as the game uses it. Answers come later, on the main thread.
class ConsentSdk {
public:
    using Updated = std::function<void(const std::optional<ConsentError>& error)>;
    // A form, or none with the error.
    using Loaded = std::function<void(std::shared_ptr<ConsentForm> form, const std::optional<ConsentError>& error)>;

    virtual ~ConsentSdk() = default;

    // Refreshes what is known of the user's consent.
    virtual void requestConsentInfoUpdate(const ConsentRequest& request, Updated onUpdated) = 0;
    // Whether a form can be loaded, as the last refresh found.
    virtual bool isConsentFormAvailable() const = 0;
    virtual void loadConsentForm(Loaded onLoaded) = 0;
    virtual ConsentStatus consentStatus() const = 0;
};

} // namespace engine
