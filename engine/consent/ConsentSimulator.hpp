#pragma once

#include "engine/consent/ConsentSdk.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/WorldService.hpp"

#include <functional>
#include <optional>
#include <vector>

namespace engine {

class SceneObject;
class World;

// The consent SDK played locally: nothing is sent anywhere. Every answer waits `latency` seconds
// of real time and is delivered at the input step of the frame it falls due in; each step can be
// made to fail. Its form is drawn by an object the scene hands it (useFormView), shown while the
// form is up; the buttons on it answer with consent() or refuse().
class ConsentSimulator : public WorldService, public ConsentSdk {
public:
    static constexpr const char* kStoreKey = "consent"; // 1 once the player consented

    // The codes of its error records.
    static constexpr int kUpdateFailed = 1;
    static constexpr int kNoFormAvailable = 2;
    static constexpr int kLoadFailed = 3;
    static constexpr int kShowFailed = 4;
    static constexpr int kFormAlreadyShown = 5;
    static constexpr int kFormOnScreen = 6;
    static constexpr int kNowhereToShow = 7;

    struct Settings {
        float latency = 0.0f; // real seconds before each answer; the player's dismissal is answered at once
        bool formAvailable = true;
        bool failUpdate = false;
        bool failLoad = false;
        bool failShow = false;
    };
    // What it was asked, for tests and the trace.
    struct Calls {
        int updates = 0;
        int loads = 0;
        int shows = 0;
    };

    explicit ConsentSimulator(World& world) : world_(world) {}

    Settings settings;

    void requestConsentInfoUpdate(const ConsentRequest& request, Updated onUpdated) override;
    bool isConsentFormAvailable() const override;
    void loadConsentForm(Loaded onLoaded) override;
    ConsentStatus consentStatus() const override { return status_; }

    // The object that draws the form, hidden until a form is shown on it; it goes with its scene,
    // and a form up on it goes too.
    void useFormView(SceneObject& view);
    bool formShown() const;
    // The player's answers on the form that is up; nothing when none is. Consent is kept in the
    // store; a refusal leaves the status as it was, so the form is asked for again.
    void consent();
    void refuse();
    // The status as if the SDK had found it.
    void setStatus(ConsentStatus status) { status_ = status; }

    const std::optional<ConsentRequest>& lastRequest() const { return lastRequest_; }
    const Calls& calls() const { return calls_; }

    void inputStep() override;

private:
    class Form;
    struct Pending {
        double due;
        std::function<void()> call;
    };

    void answer(double delay, std::function<void()> call);
    void show(ConsentForm::Dismissed onDismissed);
    void dismiss();

    World& world_;
    ConsentStatus status_ = ConsentStatus::Unknown;
    Handle<SceneObject> view_;
    ConsentForm::Dismissed onDismissed_; // of the form up; empty when none is
    std::vector<Pending> pending_;
    std::optional<ConsentRequest> lastRequest_;
    Calls calls_;
};

} // namespace engine
