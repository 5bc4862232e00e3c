// The names of the services' enumerations, as they appear in log lines and settings files.

#include <string>

#include "platform/services/ad_types.h"
#include "platform/services/backup_ad_network.h"
#include "platform/services/push_messaging.h"
#include "platform/services/task_result.h"

namespace services {

// Has no "?" fallback, unlike the switches below: whatever is not Foreground reads as
// "Background".
const char* ToString(AppState state) {
    return state == AppState::Foreground ? "Foreground" : "Background";
}

// These spellings start in lower case and differ from the enumerators, so the text cannot be
// derived from the code names. Like the other overloads it returns a string literal, which lives
// as long as the program and is not to be freed.
const char* ToString(AdFormat format) {
    switch (format) {
        case AdFormat::AppOpen:
            return "appOpen";
        case AdFormat::Banner:
            return "banner";
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            return "rewarded";
    }
    // Reached only by a value without a case, such as an integer cast to the enum. Leaving out a
    // default label lets compilers warn when a new enumerator has no case.
    return "?";
}

// Unknown is a real enumerator and gives "UNKNOWN", while a value without a case gives "?", so the
// two stay distinct in a log.
const char* ToString(BackupInitError e) {
    switch (e) {
        case BackupInitError::Unknown:
            return "UNKNOWN";
        case BackupInitError::InternalError:
            return "INTERNAL_ERROR";
        case BackupInitError::InvalidArgument:
            return "INVALID_ARGUMENT";
        case BackupInitError::AdBlockerDetected:
            return "AD_BLOCKER_DETECTED";
    }
    return "?";
}

// Some texts, such as "INTERNAL_ERROR", are the same for init, load and show errors. The text
// alone does not tell which step failed, so a log line has to say it.
const char* ToString(BackupLoadError e) {
    switch (e) {
        case BackupLoadError::Unknown:
            return "UNKNOWN";
        case BackupLoadError::InitializeFailed:
            return "INITIALIZE_FAILED";
        case BackupLoadError::InternalError:
            return "INTERNAL_ERROR";
        case BackupLoadError::InvalidArgument:
            return "INVALID_ARGUMENT";
        case BackupLoadError::NoFill:
            return "NO_FILL";
        case BackupLoadError::Timeout:
            return "TIMEOUT";
    }
    return "?";
}

// The argument's type picks the overload, so an error must be passed as its own enum and not as an
// integer.
const char* ToString(BackupShowError e) {
    switch (e) {
        case BackupShowError::NotInitialized:
            return "NOT_INITIALIZED";
        case BackupShowError::NotReady:
            return "NOT_READY";
        case BackupShowError::VideoPlayerError:
            return "VIDEO_PLAYER_ERROR";
        case BackupShowError::InvalidArgument:
            return "INVALID_ARGUMENT";
        case BackupShowError::NoConnection:
            return "NO_CONNECTION";
        case BackupShowError::AlreadyShowing:
            return "ALREADY_SHOWING";
        case BackupShowError::InternalError:
            return "INTERNAL_ERROR";
        case BackupShowError::Timeout:
            return "TIMEOUT";
    }
    return "?";
}

// Success has a name too: None gives "None", not an empty string, so callers cannot detect success
// by empty text.
const char* ToString(MessagingError e) {
    switch (e) {
        case MessagingError::None:
            return "None";
        case MessagingError::Unknown:
            return "Unknown";
        case MessagingError::InvalidArgument:
            return "InvalidArgument";
        case MessagingError::Internal:
            return "Internal";
        case MessagingError::Unavailable:
            return "Unavailable";
        case MessagingError::Throttled:
            return "Throttled";
        case MessagingError::TopicInvalid:
            return "TopicInvalid";
    }
    return "?";
}

namespace {
// The candidates ParseDependencyStatus tries. A new status needs an entry here as well as a case
// in ToString; with the case alone it would print but could not be parsed back.
constexpr DependencyStatus AllStatuses[] = {DependencyStatus::Available,
                                            DependencyStatus::UnavailableDisabled,
                                            DependencyStatus::UnavailableInvalid,
                                            DependencyStatus::UnavailableMissing,
                                            DependencyStatus::UnavailablePermission,
                                            DependencyStatus::UnavailableUpdaterequired,
                                            DependencyStatus::UnavailableUpdating,
                                            DependencyStatus::UnavailableOther};
}

// ParseDependencyStatus compares against these texts, so changing a spelling here also changes
// which input it accepts.
const char* ToString(DependencyStatus s) {
    switch (s) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdaterequired:
            return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    return "?";
}

// Inverts ToString by trying each listed status, which keeps one set of spellings for both
// directions. The match is exact: "Available" sets out and returns true, while "available" returns
// false and leaves out untouched, so a default placed there beforehand survives.
bool ParseDependencyStatus(const std::string& name, DependencyStatus& out) {
    for (DependencyStatus s : AllStatuses)
        if (name == ToString(s)) {
            out = s;
            return true;
        }
    return false;
}

}  // namespace services
