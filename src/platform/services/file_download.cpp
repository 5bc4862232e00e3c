/*
 * Fetches an address on a worker thread into a temporary file, checks it and renames it to the
 * target, going on only while _error is empty.
 */
#include "platform/services/file_download.h"

#include <fstream>

namespace services {

FileDownload::FileDownload(std::string url, std::filesystem::path target, HttpOptions options, Check check)
    : _target(std::move(target)), _check(std::move(check)) {
    // Replaces any cancel flag of the caller with this object's own, which the destructor sets. It
    // must happen before the thread captures its copy of the options.
    options.cancel = &_cancel;
    _thread = std::thread([this, url = std::move(url), options] { Run(url, options); });
}

FileDownload::~FileDownload() {
    _cancel = true;
    if (_thread.joinable()) _thread.join();
}

void FileDownload::Run(std::string url, HttpOptions options) {
    HttpResult r = HttpGet(url, options);
    if (!r.ok) {
        _error = r.error;
    } else {
        std::filesystem::path part = _target;
        part += ".part";
        std::error_code ec;
        {
            std::ofstream out(part, std::ios::binary | std::ios::trunc);
            out.write(r.body.data(), static_cast<std::streamsize>(r.body.size()));
            // Closed before the test so that a failed final flush also counts as a write error.
            out.close();
            if (!out) _error = "cannot write " + part.filename().string();
        }
        if (_error.empty() && _check) _error = _check(part);
        if (_error.empty()) {
            std::filesystem::rename(part, _target, ec);
            if (ec) _error = "cannot rename to " + _target.filename().string() + ": " + ec.message();
        }
        if (!_error.empty()) std::filesystem::remove(part, ec);
    }
    // Set last: the release store pairs with the acquire in Done(), so the polling thread can then
    // read _error without a lock.
    _done.store(true, std::memory_order_release);
}

}  // namespace services
