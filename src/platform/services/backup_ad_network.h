/*
 * Defines the contract of the backup network: each request takes a listener, and the outcome comes
 * back through it instead of a return value. A unit goes through Initialize, Load and Show in that
 * order, and each stage has its own failure call and error enum. The listener is shared so that it
 * can outlive the caller's own reference while an answer is pending.
 */
#pragma once
// The second ad network: interstitial and rewarded units by id, with one listener for
// initialisation, loads and shows. Listener calls may come on any thread.

#include <memory>
#include <string>

namespace services {

enum class BackupInitError { Unknown, InternalError, InvalidArgument, AdBlockerDetected };
enum class BackupLoadError { Unknown, InitializeFailed, InternalError, InvalidArgument, NoFill, Timeout };
enum class BackupShowError {
    NotInitialized,
    NotReady,
    VideoPlayerError,
    InvalidArgument,
    NoConnection,
    AlreadyShowing,
    InternalError,
    Timeout
};
// In the local network Completed means that the countdown ran out, and Skipped that the player
// closed the ad earlier.
enum class ShowCompletionState { Skipped, Completed, Unknown };
const char* ToString(BackupInitError e);
const char* ToString(BackupLoadError e);
const char* ToString(BackupShowError e);

class BackupAdListener {
public:
    virtual ~BackupAdListener() = default;
    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(BackupInitError error, const std::string& message) = 0;
    virtual void OnAdLoaded(const std::string& unitId) = 0;
    virtual void OnAdFailedToLoad(const std::string& unitId, BackupLoadError error, const std::string& message) = 0;
    virtual void OnShowStart(const std::string& unitId) = 0;
    virtual void OnShowClick(const std::string& unitId) = 0;
    virtual void OnShowFailure(const std::string& unitId, BackupShowError error, const std::string& message) = 0;
    virtual void OnShowComplete(const std::string& unitId, ShowCompletionState state) = 0;
};

class BackupAdNetwork {
public:
    virtual ~BackupAdNetwork() = default;
    virtual bool IsInitialized() const = 0;
    virtual bool IsSupported() const = 0;
    // Completion arrives through the listener, so IsInitialized() may still be false right after
    // this returns.
    virtual void Initialize(const std::string& gameId, bool testMode, std::shared_ptr<BackupAdListener> listener) = 0;
    virtual void Load(const std::string& unitId, std::shared_ptr<BackupAdListener> listener) = 0;
    virtual void Show(const std::string& unitId, std::shared_ptr<BackupAdListener> listener) = 0;

    static BackupAdNetwork& Get();
    static void Use(std::unique_ptr<BackupAdNetwork> network);
};

}  // namespace services
