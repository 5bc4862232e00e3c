/*
 * Performs one blocking HTTP GET through libcurl and streams the body into the caller's BodySink.
 * Install registers Get as the transport; Get configures an easy handle, Perform drives it, and
 * Write receives the body on the same thread. The Sink on Get's stack carries the reason for a
 * stop from Write back to Get, since curl itself reports only a write error.
 */
#include "platform/services/curl/curl_transport.h"

#include <curl/curl.h>

#include <atomic>
#include <mutex>

namespace services::curl {
namespace {

struct Sink {
    const BodySink* take;
    size_t cap;
    size_t taken = 0;
    bool overflow = false;
    bool refused = false;
};

size_t Write(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    size_t n = size * count;
    // Tested before the chunk is handed on, so the receiver gets no byte past the cap: with a cap
    // of 100 and 90 taken, a chunk of 20 is refused whole.
    if (sink->taken + n > sink->cap) {
        sink->overflow = true;
        return 0;  // makes curl stop with a write error
    }
    if (!(*sink->take)(data, n)) {
        sink->refused = true;
        return 0;
    }
    sink->taken += n;
    return n;
}

// Drives one transfer through a multi handle, so that the cancel flag is looked at every
// PollMs whatever the server does (the easy interface would block in a silent connection).
constexpr int PollMs = 20;

CURLcode Perform(CURL* curl, const std::atomic<bool>* cancel, bool& cancelled) {
    CURLM* multi = curl_multi_init();
    if (!multi) return CURLE_OUT_OF_MEMORY;
    CURLcode code = CURLE_OK;
    if (curl_multi_add_handle(multi, curl) != CURLM_OK) {
        curl_multi_cleanup(multi);
        return CURLE_FAILED_INIT;
    }
    // Starts at 1 only to enter the loop; curl_multi_perform then sets the real count. The poll
    // returns early on socket activity, so PollMs bounds the delay of a cancel and does not slow
    // the transfer.
    for (int running = 1; running;) {
        if (cancel && cancel->load()) {
            cancelled = true;
            break;
        }
        if (curl_multi_perform(multi, &running) != CURLM_OK) {
            code = CURLE_FAILED_INIT;
            break;
        }
        if (running && curl_multi_poll(multi, nullptr, 0, PollMs, nullptr) != CURLM_OK) {
            code = CURLE_FAILED_INIT;
            break;
        }
    }
    // The multi calls report only on the driving; the result of the transfer itself arrives in its
    // DONE message.
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left))
        if (message->msg == CURLMSG_DONE && message->easy_handle == curl) code = message->data.result;
    // The easy handle is detached but stays alive, because Get still reads the response code from
    // it.
    curl_multi_remove_handle(multi, curl);
    curl_multi_cleanup(multi);
    return code;
}

// The address is already checked to be http or https, and the network is not switched off.
HttpResult Get(const std::string& url, const HttpOptions& options, const BodySink& take) {
    HttpResult r;
    CURL* curl = curl_easy_init();
    if (!curl) {
        r.error = "cannot start a request";
        return r;
    }
    Sink sink{&take, options.maxBytes};
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, options.connectTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, options.totalTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // signals cannot serve time-outs on a worker thread
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Write);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    // This stops a body whose announced length is too large; the cap in Write covers one with no
    // announced length.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBytes));
    bool cancelled = false;
    CURLcode code = Perform(curl, options.cancel, cancelled);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &r.status);
    curl_easy_cleanup(curl);
    // The order decides the message. A cancelled transfer may still carry CURLE_OK, and both Sink
    // flags surface as a general write error, so they are asked before the code. The status comes
    // last because curl counts a 404 as a completed transfer; by then its body has already gone to
    // the receiver.
    if (cancelled) {
        r.error = "cancelled";
    } else if (sink.overflow || code == CURLE_FILESIZE_EXCEEDED) {
        r.error = "larger than " + std::to_string(options.maxBytes) + " bytes";
    } else if (sink.refused) {
        r.error = "the body could not be kept";
    } else if (code != CURLE_OK) {
        r.error = errorText[0] ? errorText : curl_easy_strerror(code);
    } else if (r.status < 200 || r.status >= 300) {
        r.error = "HTTP " + std::to_string(r.status);
    } else {
        r.ok = true;
    }
    return r;
}

}  // namespace

void Install() {
    static std::once_flag once;
    // The global set-up runs once even if Install is called again.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    Network::UseTransport(&Get);
}

}  // namespace services::curl
