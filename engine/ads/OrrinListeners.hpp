/*
 * Declares the errors and callbacks through which the second network answers requests to
 * initialise, load and show. Success and failure arrive through separate methods, and a failure
 * brings both an enum value, which errorName turns into text, and a message. Load and show
 * callbacks also carry the placement, so one listener can tell several placements apart.
 */
#pragma once

#include <string>

namespace engine {

// The second network's listener interfaces. Listeners are components: an answer for one that has
// been destroyed meanwhile is dropped.
enum class OrrinInitializationError { Unknown, InternalError, InvalidArgument, AdBlockerDetected };
// Unknown comes first, so a value-initialised error reads as Unknown.
enum class OrrinLoadError { Unknown, Initialize, Internal, InvalidArgument, NoFill, Timeout };
enum class OrrinShowError {
    Unknown,
    NotInitialized,
    NotReady,
    VideoPlayerError,
    InvalidArgument,
    NoConnection,
    AlreadyShowing,
    InternalError
};
// Here zero is Skipped, so a value-initialised state does not read as Unknown.
enum class OrrinShowCompletionState { Skipped, Completed, Unknown };

const char* errorName(OrrinInitializationError error);
const char* errorName(OrrinLoadError error);
const char* errorName(OrrinShowError error);

class OrrinInitializationListener {
public:
    virtual ~OrrinInitializationListener() = default;
    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(OrrinInitializationError error, const std::string& message) = 0;
};

class OrrinLoadListener {
public:
    virtual ~OrrinLoadListener() = default;
    virtual void OnOrrinAdsAdLoaded(const std::string& placement) = 0;
    virtual void OnOrrinAdsFailedToLoad(const std::string& placement, OrrinLoadError error,
                                        const std::string& message) = 0;
};

class OrrinShowListener {
public:
    virtual ~OrrinShowListener() = default;
    virtual void OnOrrinAdsShowFailure(const std::string& placement, OrrinShowError error,
                                       const std::string& message) = 0;
    virtual void OnOrrinAdsShowStart(const std::string& placement) = 0;
    virtual void OnOrrinAdsShowClick(const std::string& placement) = 0;
    // A skipped show is reported here too, so `state` must be checked before treating the ad as
    // watched.
    virtual void OnOrrinAdsShowComplete(const std::string& placement, OrrinShowCompletionState state) = 0;
};

} // namespace engine
