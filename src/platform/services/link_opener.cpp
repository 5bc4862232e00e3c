/*
 * Hands http and https addresses to one process-wide opener, which Use replaces and UseDesktop
 * points at the desktop. While none is set, an address is only logged and counts as opened.
 */
#include "platform/services/link_opener.h"

#include "platform/engine/log.h"
#include "platform/services/desktop_opener.h"
#include "platform/services/http_client.h"

namespace services {
namespace {
LinkOpener::Opener& Current() {
    static LinkOpener::Opener opener;
    return opener;
}
}  // namespace

bool LinkOpener::Open(const std::string& url) {
    if (!IsHttpUrl(url)) {
        engine::Log::Error("LINK: not an http or https address, not opened: " + url.substr(0, 200));
        return false;
    }
    if (!Current()) {
        engine::Log::Info("LINK: open " + url);
        return true;
    }
    if (Current()(url)) return true;
    engine::Log::Error("LINK: no browser could be started for " + url);
    return false;
}

void LinkOpener::Use(Opener opener) {
    Current() = std::move(opener);
}

void LinkOpener::UseDesktop() {
    Use([](const std::string& url) {
        // The inner lambda keeps its own copy of url, so it can still name the address if it is
        // called after Open has returned.
        return DesktopOpener::Open(url, [url](const std::string& reason) {
            engine::Log::Error("LINK: no browser opened " + url + " (" + reason + ")");
        });
    });
}

}  // namespace services
