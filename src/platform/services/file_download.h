#pragma once
// Downloads an http(s) address into a file on a thread of its own. The bytes go to a temporary
// name beside the target and are renamed over it only when the whole answer is on disk, so a
// broken download never leaves a file that passes for complete. The main thread polls Done().

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "platform/services/http_client.h"

namespace services {

class FileDownload {
public:
    // Looks at the complete temporary file before it takes the target's name: empty when it is
    // good, else why not (the file is then removed).
    using Check = std::function<std::string(const std::filesystem::path&)>;

    FileDownload(std::string url, std::filesystem::path target, HttpOptions options, Check check = {});
    // Asks a running transfer to stop and waits for its thread.
    ~FileDownload();
    FileDownload(const FileDownload&) = delete;
    FileDownload& operator=(const FileDownload&) = delete;

    bool Done() const { return _done.load(std::memory_order_acquire); }
    // Valid once Done(): empty on success, else why it failed.
    const std::string& Error() const { return _error; }
    const std::filesystem::path& Target() const { return _target; }

private:
    void Run(std::string url, HttpOptions options);

    const std::filesystem::path _target;
    const Check _check;
    std::string _error;
    std::atomic<bool> _cancel{false};
    std::atomic<bool> _done{false};
    std::thread _thread;  // last: started once the members above exist
};

}  // namespace services
