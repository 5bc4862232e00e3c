/*
 * HttpGetTo passes each request through the same gates in order: the offline flag, the address
 * check, then the presence of a transport. The first that fails sets the error and nothing is
 * sent. HttpGet is the same request with a sink that gathers the body in memory. The flag and the
 * transport pointer are process-wide atomics, read without a lock.
 */
#include "platform/services/http_client.h"

#include <atomic>
#include <cctype>

namespace services {
namespace {

std::atomic<bool>& OfflineFlag() {
    static std::atomic<bool> offline{false};
    return offline;
}

std::atomic<HttpTransport>& Transport() {
    static std::atomic<HttpTransport> transport{nullptr};
    return transport;
}

// Lowers only `s`, so the prefix must be given in lower case.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

void Network::SetOffline(bool offline) {
    OfflineFlag() = offline;
}
bool Network::Offline() {
    return OfflineFlag();
}
void Network::UseTransport(HttpTransport transport) {
    Transport() = transport;
}

bool IsHttpUrl(std::string_view url) {
    std::string_view rest;
    if (StartsWithNoCase(url, "http://"))
        rest = url.substr(7);
    else if (StartsWithNoCase(url, "https://"))
        rest = url.substr(8);
    else
        return false;
    if (rest.empty() || rest[0] == '/') return false;
    for (char c : url)
        if (static_cast<unsigned char>(c) <= ' ') return false;  // no spaces or control characters
    return true;
}

HttpResult HttpGet(const std::string& url, const HttpOptions& options) {
    std::string body;
    HttpResult r = HttpGetTo(url, options, [&body](const char* data, size_t size) {
        body.append(data, size);
        return true;
    });
    // A failed request may already have delivered pieces to the sink; they are dropped here.
    if (r.ok) r.body = std::move(body);
    return r;
}

HttpResult HttpGetTo(const std::string& url, const HttpOptions& options, const BodySink& take) {
    HttpResult r;
    if (Network::Offline()) {
        r.error = "offline";
        return r;
    }
    if (!IsHttpUrl(url)) {
        r.error = "not an http or https address";
        return r;
    }
    HttpTransport transport = Transport();
    if (!transport) {
        r.error = "this program has no web access";
        return r;
    }
    return transport(url, options, take);
}

}  // namespace services
