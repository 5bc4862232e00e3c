#pragma once
// Web GET for the service threads (it blocks). Only http and https are spoken, also across
// redirects; a body larger than the cap, a slow server or a cut connection is a failure with its
// reason, never a partial success. --offline makes every request fail at once, and a cancel flag
// ends a request within a few hundredths of a second, whatever the server does.
//
// The transport is the program's to plug in (the game's is libcurl, platform/services/curl/). A
// program that plugs in none, such as the level tools, has no web access and links no web library.

#include <atomic>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace services {

struct HttpOptions {
    long connectTimeoutSeconds = 5;
    long totalTimeoutSeconds = 30;
    size_t maxBytes = 16u << 20;
    const std::atomic<bool>* cancel = nullptr;  // set: the transfer stops soon after it reads true
};

struct HttpResult {
    bool ok = false;    // a complete 2xx answer within the cap
    long status = 0;    // the HTTP status, 0 when no answer came
    std::string error;  // why not ok; empty when ok
    std::string body;   // HttpGet's; HttpGetTo hands the body to its sink instead
};

// Takes the next piece of the body as it arrives; false stops the transfer.
using BodySink = std::function<bool(const char* data, size_t size)>;

// True for an absolute http:// or https:// address (case-insensitive scheme) with a host.
bool IsHttpUrl(std::string_view url);

HttpResult HttpGet(const std::string& url, const HttpOptions& options = {});
// The same request with the body streamed to `sink` and never held: what the sink took of a
// request that is not ok is no answer, and the caller throws it away.
HttpResult HttpGetTo(const std::string& url, const HttpOptions& options, const BodySink& sink);

// Carries out a request whose address is checked and while the network is on.
using HttpTransport = HttpResult (*)(const std::string& url, const HttpOptions& options, const BodySink& sink);

class Network {
public:
    static void SetOffline(bool offline);
    static bool Offline();
    // Before any service thread runs; none (the default) makes every request fail with its reason.
    static void UseTransport(HttpTransport transport);
    // What the game asks before it opens an outside page.
    static bool Reachable() { return !Offline(); }
};

}  // namespace services
