#include "engine/consent/ConsentSimulator.hpp"

#include "engine/core/World.hpp"
#include "engine/store/StoreService.hpp"

#include <algorithm>

namespace engine {

// A form of the simulator's; like a real one it can be shown once.
class ConsentSimulator::Form : public ConsentForm {
public:
    explicit Form(ConsentSimulator& simulator) : simulator_(simulator) {}

    void show(Dismissed onDismissed) override {
        if (shown_) {
            simulator_.answer(simulator_.settings.latency, [onDismissed] {
                onDismissed(ConsentError{kFormAlreadyShown, "this consent form was already shown"});
            });
            return;
        }
        shown_ = true;
        simulator_.show(std::move(onDismissed));
    }

private:
    ConsentSimulator& simulator_;
    bool shown_ = false;
};

void ConsentSimulator::requestConsentInfoUpdate(const ConsentRequest& request, Updated onUpdated) {
    ++calls_.updates;
    lastRequest_ = request;
    answer(settings.latency, [this, request, onUpdated = std::move(onUpdated)] {
        if (settings.failUpdate) {
            onUpdated(ConsentError{kUpdateFailed, "the consent information could not be updated"});
            return;
        }
        if (world_.service<StoreService>().store().getInt(kStoreKey) == 1) {
            status_ = ConsentStatus::Obtained;
        } else if (status_ == ConsentStatus::Unknown) {
            // The simulated device is the developers' test device: listed, it is where the debug
            // geography puts it; otherwise it is outside the EEA.
            const bool inEea = !request.testDeviceHashedIds.empty() && request.debugGeography == DebugGeography::EEA;
            status_ = inEea ? ConsentStatus::Required : ConsentStatus::NotRequired;
        }
        onUpdated(std::nullopt);
    });
}

bool ConsentSimulator::isConsentFormAvailable() const {
    return settings.formAvailable;
}

void ConsentSimulator::loadConsentForm(Loaded onLoaded) {
    ++calls_.loads;
    answer(settings.latency, [this, onLoaded = std::move(onLoaded)] {
        if (settings.failLoad) {
            onLoaded(nullptr, ConsentError{kLoadFailed, "the consent form could not be loaded"});
        } else if (!isConsentFormAvailable()) {
            onLoaded(nullptr, ConsentError{kNoFormAvailable, "no consent form is available"});
        } else {
            onLoaded(std::make_shared<Form>(*this), std::nullopt);
        }
    });
}

// A form up on the view before went with it: its dismissal never comes.
void ConsentSimulator::useFormView(SceneObject& view) {
    view_ = &view;
    onDismissed_ = nullptr;
    view.setActive(false);
}

bool ConsentSimulator::formShown() const {
    return onDismissed_ && view_;
}

void ConsentSimulator::show(ConsentForm::Dismissed onDismissed) {
    ++calls_.shows;
    auto fail = [this, &onDismissed](int code, const char* message) {
        answer(settings.latency, [onDismissed = std::move(onDismissed), code, message] {
            onDismissed(ConsentError{code, message});
        });
    };
    if (settings.failShow) return fail(kShowFailed, "the consent form could not be shown");
    if (formShown()) return fail(kFormOnScreen, "another consent form is on screen");
    if (!view_) return fail(kNowhereToShow, "the consent form has nowhere to be shown");
    onDismissed_ = std::move(onDismissed);
    view_->setActive(true);
}

void ConsentSimulator::consent() {
    if (!formShown()) return;
    status_ = ConsentStatus::Obtained;
    world_.service<StoreService>().store().setInt(kStoreKey, 1);
    dismiss();
}

void ConsentSimulator::refuse() {
    if (formShown()) dismiss();
}

void ConsentSimulator::dismiss() {
    view_->setActive(false);
    answer(0.0, [onDismissed = std::move(onDismissed_)] { onDismissed(std::nullopt); });
    onDismissed_ = nullptr;
}

void ConsentSimulator::answer(double delay, std::function<void()> call) {
    pending_.push_back({world_.time().realTime() + std::max(0.0, delay), std::move(call)});
}

// Due answers go in the order they were asked for. Answers given while delivering wait for a
// later frame, so no chain of answers runs unbounded.
void ConsentSimulator::inputStep() {
    const double now = world_.time().realTime();
    std::vector<Pending> due;
    std::vector<Pending> later;
    for (Pending& p : pending_)
        (p.due <= now ? due : later).push_back(std::move(p));
    pending_ = std::move(later);
    for (Pending& p : due)
        p.call();
}

} // namespace engine
