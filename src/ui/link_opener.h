#pragma once
// The one way the game opens an outside address (the store page, the maker's pages): only http
// and https addresses are opened, never through a shell. In a window the desktop opens it; a
// headless run only logs it.

#include <functional>
#include <string>

namespace game {

class LinkOpener {
public:
    using Backend = std::function<bool(const std::string& url)>;

    // The window installs the desktop's opener; with none installed the address is logged.
    static void SetBackend(Backend backend);
    // True when the address was handed on (or logged); false, with an error line, when refused.
    static bool Open(const std::string& url);
    static bool IsWebAddress(const std::string& url);
};

}  // namespace game
