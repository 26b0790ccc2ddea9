/*
 * Plays a video ad network from memory, answering listeners through the context's queue.
 * Initialization and loads are answered after the latency, and a successful load records the
 * placement as ready. A show uses up that record, puts a video in the screen slot shared with the
 * other network, and reports the start; closing or finishing the video reports completion.
 * Conditions are judged when an answer is delivered, not when the call is made.
 */
#include "engine/ads/SimulatedOrrinSdk.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

#include <memory>

namespace engine {

namespace {

// A listener reached weakly through the component that implements it.
template <class Listener>
class Reach {
public:
    // Casts across from the listener interface to the component that the same object also derives
    // from; a listener that is no component yields null.
    explicit Reach(Listener& listener) : component_(dynamic_cast<Component*>(&listener)) {}
    // Casting back a null component gives null, so callers test the result before using it.
    Listener* get() const { return dynamic_cast<Listener*>(component_.get()); }

private:
    Handle<Component> component_;
};

} // namespace

class SimulatedOrrinSdk::Video : public ShownAd {
public:
    Video(SimulatedAdContext& context, std::string placement, bool test, Reach<OrrinShowListener> listener)
        : context_(context), placement_(std::move(placement)), test_(test), listener_(listener) {}

    std::string title() const override { return std::string(test_ ? "Test ad · " : "") + "Video · " + placement_; }
    // Makes the screen offer the watch and skip buttons in place of the close button.
    bool rewarded() const override { return true; }
    void close() override { end(OrrinShowCompletionState::Skipped); }
    void watchToEnd() override { end(OrrinShowCompletionState::Completed); }

private:
    void end(OrrinShowCompletionState state) {
        context_.takeOffScreen(this);
        if (auto* l = listener_.get()) l->OnOrrinAdsShowComplete(placement_, state);
    }

    SimulatedAdContext& context_;
    std::string placement_;
    bool test_;
    Reach<OrrinShowListener> listener_;
};

void SimulatedOrrinSdk::initialize(const std::string& gameId, bool testMode, OrrinInitializationListener& listener) {
    // A repeated call is ignored while an initialization is pending or after one succeeded: its
    // listener gets no answer, and the game id and mode of the first call stay.
    if (initialized_ || initializing_) return;
    initializing_ = true;
    ++initializations_;
    gameId_ = gameId;
    testMode_ = testMode;
    context_.later([this, reach = Reach(listener)] {
        // Cleared before the outcome is known, so that initialize can be called again after a
        // failure, even from within the failure callback.
        initializing_ = false;
        auto* l = reach.get();
        if (gameId_.empty()) {
            if (l) l->OnInitializationFailed(OrrinInitializationError::InvalidArgument, "The game id is empty.");
            return;
        }
        if (context_.settings.loadError) {
            if (l) l->OnInitializationFailed(OrrinInitializationError::InternalError, "Internal error.");
            return;
        }
        // Set before the listener hears of it, so code reacting to the callback already finds the
        // network initialized.
        initialized_ = true;
        if (l) l->OnInitializationComplete();
    });
}

void SimulatedOrrinSdk::load(const std::string& placement, OrrinLoadListener& listener) {
    context_.later([this, placement, reach = Reach(listener)] {
        auto* l = reach.get();
        // A load made during initialization can still succeed, provided initialization has
        // completed by the time this runs.
        if (!initialized_) {
            if (l) l->OnOrrinAdsFailedToLoad(placement, OrrinLoadError::Initialize, "Orrin Ads is not initialized.");
        } else if (context_.settings.loadError) {
            if (l) l->OnOrrinAdsFailedToLoad(placement, OrrinLoadError::Internal, "Internal error.");
        } else if (!context_.settings.fill) {
            if (l) l->OnOrrinAdsFailedToLoad(placement, OrrinLoadError::NoFill, "No fill.");
        } else {
            // A set holds each placement once, so two loads of the same placement allow one show,
            // not two. The placement is recorded even when the listener is gone.
            loaded_.insert(placement);
            if (l) l->OnOrrinAdsAdLoaded(placement);
        }
    });
}

// The answer comes with the next delivery, as it would from the network's player.
void SimulatedOrrinSdk::show(const std::string& placement, OrrinShowListener& listener) {
    context_.queue.post(context_.clock(), [this, placement, reach = Reach(listener)] {
        auto* l = reach.get();
        if (!initialized_) {
            if (l) l->OnOrrinAdsShowFailure(placement, OrrinShowError::NotInitialized, "Orrin Ads is not initialized.");
        } else if (!isLoaded(placement)) {
            if (l)
                l->OnOrrinAdsShowFailure(placement, OrrinShowError::NotReady,
                                         "Placement " + placement + " is not ready.");
        } else if (context_.settings.showError) {
            if (l) l->OnOrrinAdsShowFailure(placement, OrrinShowError::VideoPlayerError, "The video could not play.");
        } else if (context_.onScreen) {
            if (l) l->OnOrrinAdsShowFailure(placement, OrrinShowError::AlreadyShowing, "Another ad is showing.");
        } else {
            // Used up before the start is reported, so a listener that checks readiness there sees
            // that a new load is needed.
            loaded_.erase(placement);
            context_.onScreen =
                std::make_shared<Video>(context_, placement, testMode_ || placement == testPlacement_, reach);
            if (l) l->OnOrrinAdsShowStart(placement);
        }
    });
}

} // namespace engine
