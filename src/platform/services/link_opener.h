#pragma once
// Opens an outside page. Only http and https addresses are handed on, never through a shell; the
// headless default writes a log line, the window opens the system browser.

#include <functional>
#include <string>

namespace services {

class LinkOpener {
public:
    using Opener = std::function<bool(const std::string& url)>;
    // False (with an error line) for an address that is not http(s) or that could not be opened.
    static bool Open(const std::string& url);
    // Replaces the way pages are opened; an empty opener restores the log line.
    static void Use(Opener opener);
    // Pages open in the desktop's browser (DesktopOpener); a browser that never comes is an error
    // line, as the player would otherwise wait for it in vain.
    static void UseDesktop();
};

}  // namespace services
