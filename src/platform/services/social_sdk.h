#pragma once
// The social network's SDK, started with the game: initialisation with a completion callback and
// a callback for the game being hidden or shown, and the app-launch event.

#include <functional>
#include <memory>

namespace services {

class SocialSdk {
public:
    virtual ~SocialSdk() = default;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;  // logs the app-launch event
    // `onHide(isGameShown)` when the SDK covers or uncovers the game.
    virtual void Init(std::function<void()> onInitComplete, std::function<void(bool)> onHide) = 0;

    static SocialSdk& Get();
    static void Use(std::unique_ptr<SocialSdk> sdk);
};

}  // namespace services
