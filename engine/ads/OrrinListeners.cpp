/*
 * Maps the second network's error enums to fixed upper-case names, with one overload for each
 * enum. The switches have no default case, so a compiler that warns about unhandled enumerators
 * can point out one added without a name. The results are string literals, so a caller may keep
 * the pointer and must not free it.
 */
#include "engine/ads/OrrinListeners.hpp"

namespace engine {

const char* errorName(OrrinInitializationError error) {
    switch (error) {
    case OrrinInitializationError::InternalError:
        return "INTERNAL_ERROR";
    case OrrinInitializationError::InvalidArgument:
        return "INVALID_ARGUMENT";
    case OrrinInitializationError::AdBlockerDetected:
        return "AD_BLOCKER_DETECTED";
    // Unknown leaves the switch and shares the final return with values cast from outside the
    // enum.
    case OrrinInitializationError::Unknown:
        break;
    }
    return "UNKNOWN";
}

const char* errorName(OrrinLoadError error) {
    switch (error) {
    case OrrinLoadError::Initialize:
        // The names don't all follow the enumerators: Initialize gives "INITIALIZE_FAILED", while
        // Internal gives "INTERNAL_ERROR".
        return "INITIALIZE_FAILED";
    case OrrinLoadError::Internal:
        return "INTERNAL_ERROR";
    case OrrinLoadError::InvalidArgument:
        return "INVALID_ARGUMENT";
    case OrrinLoadError::NoFill:
        return "NO_FILL";
    case OrrinLoadError::Timeout:
        return "TIMEOUT";
    case OrrinLoadError::Unknown:
        break;
    }
    return "UNKNOWN";
}

const char* errorName(OrrinShowError error) {
    switch (error) {
    case OrrinShowError::NotInitialized:
        return "NOT_INITIALIZED";
    case OrrinShowError::NotReady:
        return "NOT_READY";
    case OrrinShowError::VideoPlayerError:
        return "VIDEO_PLAYER_ERROR";
    case OrrinShowError::InvalidArgument:
        return "INVALID_ARGUMENT";
    case OrrinShowError::NoConnection:
        return "NO_CONNECTION";
    case OrrinShowError::AlreadyShowing:
        return "ALREADY_SHOWING";
    case OrrinShowError::InternalError:
        return "INTERNAL_ERROR";
    case OrrinShowError::Unknown:
        break;
    }
    return "UNKNOWN";
}

} // namespace engine
