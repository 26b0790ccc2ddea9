#pragma once

#include "engine/consent/ConsentSdk.hpp"
#include "engine/core/Component.hpp"

#include <memory>
#include <optional>
#include <string>

namespace game {

// The consent scene's exchange with the consent SDK: refresh the consent information, load the
// form when one is available, show it while the status is Required, and after each dismissal
// load it again. The first error ends the exchange with one error line. The scene moves on
// (ConsentLoad) whatever the exchange has reached; answers that come later find nobody.
class ConsentScript : public engine::Component {
public:
    explicit ConsentScript(engine::ConsentSdk& sdk) : sdk_(sdk) {}

    // The developers' test device, 32 upper-case hexadecimal digits (configuration); empty: none.
    std::string testDeviceHashedId;

    void onStart() override;

private:
    void OnConsentInfoUpdated(const std::optional<engine::ConsentError>& error);
    void LoadConsentForm();
    void OnLoadConsentForm(std::shared_ptr<engine::ConsentForm> form, const std::optional<engine::ConsentError>& error);
    void OnShowForm(const std::optional<engine::ConsentError>& error);

    engine::ConsentSdk& sdk_;
    std::shared_ptr<engine::ConsentForm> _consentForm;
};

} // namespace game
