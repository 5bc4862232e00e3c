#pragma once
// The app moving to the foreground or the background, as the window reports it: minimised or
// hidden, and restored or shown again (a change of focus is neither). The local services listen
// here; called on the main thread.

#include <functional>

#include "platform/services/ad_types.h"

namespace services {

class AppFocus {
public:
    using Listener = std::function<void(AppState)>;
    static int Listen(Listener listener);
    static void Forget(int id);
    static void Report(AppState state);
};

}  // namespace services
