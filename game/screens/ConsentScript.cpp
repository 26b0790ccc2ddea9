#include "game/screens/ConsentScript.hpp"

#include "engine/core/Log.hpp"

namespace game {

void ConsentScript::onStart() {
    engine::ConsentRequest request;
    request.tagForUnderAgeOfConsent = false;
    request.debugGeography = engine::DebugGeography::EEA;
    if (!testDeviceHashedId.empty()) request.testDeviceHashedIds.push_back(testDeviceHashedId);
    sdk_.requestConsentInfoUpdate(request, [self = engine::Handle<ConsentScript>(this)](const auto& error) {
        if (self) self->OnConsentInfoUpdated(error);
    });
}

void ConsentScript::OnConsentInfoUpdated(const std::optional<engine::ConsentError>& error) {
    if (error) {
        engine::Log::error(error->text());
        return;
    }
    if (sdk_.isConsentFormAvailable()) LoadConsentForm();
}

void ConsentScript::LoadConsentForm() {
    sdk_.loadConsentForm([self = engine::Handle<ConsentScript>(this)](auto form, const auto& error) {
        if (self) self->OnLoadConsentForm(std::move(form), error);
    });
}

void ConsentScript::OnLoadConsentForm(std::shared_ptr<engine::ConsentForm> form,
                                      const std::optional<engine::ConsentError>& error) {
    if (error) {
        engine::Log::error(error->text());
        return;
    }
    _consentForm = std::move(form);
    if (sdk_.consentStatus() != engine::ConsentStatus::Required) return;
    _consentForm->show([self = engine::Handle<ConsentScript>(this)](const auto& dismissError) {
        if (self) self->OnShowForm(dismissError);
    });
}

// Loading again shows a fresh form if the dismissal left the status Required, and ends the
// exchange otherwise.
void ConsentScript::OnShowForm(const std::optional<engine::ConsentError>& error) {
    if (error) {
        engine::Log::error(error->text());
        return;
    }
    LoadConsentForm();
}

} // namespace game
