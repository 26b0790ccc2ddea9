#pragma once

#include "engine/consent/ConsentSdk.hpp"
#include "engine/core/Component.hpp"

#include <memory>
#include <optional>
#include <string>

namespace game {

// The consent scene's exchange with the consent SDK: refresh the consent information, load the
// form when one is available, show it while the status is Required, and after each dismissal
// load it again. The first error ends the exchange with one error line. At the classic pacing the
// scene moves on (ConsentLoad) whatever the exchange has reached, and answers that come later find
// nobody; at the player's it waits until the exchange is settled, and the player's answer on the
// form settles it for this launch (a refusal is asked again at the next).
class ConsentScript : public engine::Component {
public:
    explicit ConsentScript(engine::ConsentSdk& sdk) : sdk_(sdk) {}

    // The developers' test device, 32 upper-case hexadecimal digits (configuration); empty: none.
    std::string testDeviceHashedId;

    void onStart() override;

    // Consent is settled: the status no longer Required, no form available, an error that ended
    // the exchange, or (at the player's pacing) the player's answer on the form.
    bool settled() const { return settled_; }
    // A form is on the screen, waiting for the player.
    bool formUp() const { return formUp_; }
    // Real time of the last request to the SDK still unanswered, if there is one.
    std::optional<double> waitingSince() const { return waitingSince_; }

private:
    void OnConsentInfoUpdated(const std::optional<engine::ConsentError>& error);
    void LoadConsentForm();
    void OnLoadConsentForm(std::shared_ptr<engine::ConsentForm> form, const std::optional<engine::ConsentError>& error);
    void OnShowForm(const std::optional<engine::ConsentError>& error);

    engine::ConsentSdk& sdk_;
    void asked();
    void answered();
    void settle();

    std::shared_ptr<engine::ConsentForm> _consentForm;
    bool settled_ = false;
    bool formUp_ = false;
    std::optional<double> waitingSince_;
};

} // namespace game
