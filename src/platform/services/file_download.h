#pragma once
// Downloads an http(s) address into a file, on the shared download pool (a few at a time; the
// others wait their turn). The body streams to a new temporary file beside the target (never
// held in memory) and takes the target's name only when the whole answer is on disk and checked,
// so a broken download never leaves a file that passes for complete. Neither name is followed
// if it is a link. The main thread polls Done().

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "platform/services/download_pool.h"
#include "platform/services/http_client.h"

namespace services {

class FileDownload {
public:
    // Looks at the complete temporary file before it takes the target's name: empty when it is
    // good, else why not (the file is then removed).
    using Check = std::function<std::string(const std::filesystem::path&)>;

    FileDownload(std::string url, std::filesystem::path target, HttpOptions options, Check check = {});
    // Withdraws a download still waiting its turn, or stops a running one and waits for it.
    ~FileDownload();
    FileDownload(const FileDownload&) = delete;
    FileDownload& operator=(const FileDownload&) = delete;

    // Asks the download to stop (or never to start) without waiting: an owner of many calls it on
    // all of them before it lets them go, so that none starts while the others are waited for.
    void Cancel() { _state->cancel = true; }

    bool Done() const { return _state->done.load(std::memory_order_acquire); }
    // Valid once Done(): empty on success, else why it failed.
    const std::string& Error() const { return _state->error; }
    const std::filesystem::path& Target() const { return _state->target; }

private:
    struct State {
        std::string url;
        std::filesystem::path target;
        HttpOptions options;
        Check check;
        std::string error;
        std::atomic<bool> cancel{false};
        std::atomic<bool> done{false};
        std::mutex mutex;
        std::condition_variable ended;
    };
    static void Run(State& state);

    std::shared_ptr<State> _state;
    DownloadPool::Job _job;
};

}  // namespace services
