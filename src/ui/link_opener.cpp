/*
 * Checks an address and passes it to one program-wide callback, or logs it when none is installed.
 * Open calls IsWebAddress first, so the callback gets only text that passed.
 */
#include "ui/link_opener.h"

#include <algorithm>
#include <cctype>

#include "platform/engine/log.h"

namespace game {
namespace {

LinkOpener::Backend& Installed() {
    static LinkOpener::Backend backend;
    return backend;
}

}  // namespace

void LinkOpener::SetBackend(Backend backend) {
    Installed() = std::move(backend);
}

bool LinkOpener::IsWebAddress(const std::string& url) {
    std::string lower = url.substr(0, 8);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    const bool scheme = lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
    // Control characters and spaces have no place in an address handed to the desktop.
    const bool clean = std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
    return scheme && clean && url.size() > (lower[4] == 's' ? 8u : 7u);
}

bool LinkOpener::Open(const std::string& url) {
    if (!IsWebAddress(url)) {
        engine::Log::Error("LINK: refused to open a non-web address");
        return false;
    }
    if (!Installed()) {
        engine::Log::Info("LINK: open " + url);
        return true;
    }
    if (!Installed()(url)) {
        engine::Log::Error("LINK: the desktop could not open " + url);
        return false;
    }
    return true;
}

}  // namespace game
