/*
 * Runs the consent exchange as a chain of SDK callbacks: update the consent info, load the form,
 * show it, handle its dismissal. The update and the load each stamp the time they were asked and
 * clear it when answered, which lets ConsentLoad stop waiting for a silent SDK. An error at any
 * step is logged and settles the exchange, so a failure does not hold the scene.
 */
#include "game/screens/ConsentScript.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Pacing.hpp"
#include "engine/core/World.hpp"

namespace game {

void ConsentScript::onStart() {
    engine::ConsentRequest request;
    request.tagForUnderAgeOfConsent = false;
    request.debugGeography = engine::DebugGeography::EEA;
    if (!testDeviceHashedId.empty()) request.testDeviceHashedIds.push_back(testDeviceHashedId);
    asked();
    // The callback keeps a handle rather than a bare this, so an answer that comes after the
    // component is gone is dropped.
    sdk_.requestConsentInfoUpdate(request, [self = engine::Handle<ConsentScript>(this)](const auto& error) {
        if (self) self->OnConsentInfoUpdated(error);
    });
}

void ConsentScript::asked() {
    waitingSince_ = world().time().realTime();
}

void ConsentScript::answered() {
    waitingSince_.reset();
}

void ConsentScript::settle() {
    waitingSince_.reset();
    settled_ = true;
}

void ConsentScript::OnConsentInfoUpdated(const std::optional<engine::ConsentError>& error) {
    answered();
    if (error) {
        engine::Log::error(error->text());
        settle();
        return;
    }
    if (sdk_.isConsentFormAvailable()) {
        LoadConsentForm();
    } else {
        settle();
    }
}

void ConsentScript::LoadConsentForm() {
    asked();
    sdk_.loadConsentForm([self = engine::Handle<ConsentScript>(this)](auto form, const auto& error) {
        if (self) self->OnLoadConsentForm(std::move(form), error);
    });
}

void ConsentScript::OnLoadConsentForm(std::shared_ptr<engine::ConsentForm> form,
                                      const std::optional<engine::ConsentError>& error) {
    answered();
    if (error) {
        engine::Log::error(error->text());
        settle();
        return;
    }
    _consentForm = std::move(form);
    // A form can be available although consent is not required; it is then kept but not shown.
    if (sdk_.consentStatus() != engine::ConsentStatus::Required) {
        settle();
        return;
    }
    // Raised before show, so that a dismissal reported from inside that call still leaves the flag
    // lowered.
    formUp_ = true;
    _consentForm->show([self = engine::Handle<ConsentScript>(this)](const auto& dismissError) {
        if (self) self->OnShowForm(dismissError);
    });
}

// Loading again shows a fresh form if the dismissal left the status Required, and ends the
// exchange otherwise; at the player's pacing the answer given is the one for this launch.
void ConsentScript::OnShowForm(const std::optional<engine::ConsentError>& error) {
    formUp_ = false;
    if (error) {
        engine::Log::error(error->text());
        settle();
        return;
    }
    if (!world().service<engine::Pacing>().classic) {
        settle();
        return;
    }
    LoadConsentForm();
}

} // namespace game
