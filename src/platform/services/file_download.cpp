/*
 * The constructor fills a State shared by the owner and the pooled job, then submits the job. Run
 * does the transfer and leaves its outcome in the state's error, and the destructor withdraws the
 * job or waits for its end. The body goes to the target's name plus .part, which is renamed only
 * after the transfer, sync, close and check have all succeeded.
 */
#include "platform/services/file_download.h"

#include "platform/files/safe_file.h"

namespace services {

FileDownload::FileDownload(std::string url, std::filesystem::path target, HttpOptions options, Check check)
    : _state(std::make_shared<State>()) {
    _state->url = std::move(url);
    _state->target = std::move(target);
    _state->options = options;
    // Replaces any flag the caller passed. The pointer stays valid while the job runs, because the
    // job's lambda holds the state.
    _state->options.cancel = &_state->cancel;
    _state->check = std::move(check);
    _job = std::make_shared<std::function<void()>>([state = _state] {
        Run(*state);
        // Setting done under the mutex keeps the destructor from testing it and then missing the
        // notification.
        std::lock_guard lock(state->mutex);
        state->done.store(true, std::memory_order_release);
        state->ended.notify_all();
    });
    DownloadPool::Get().Submit(_job);
}

FileDownload::~FileDownload() {
    _state->cancel = true;
    if (DownloadPool::Get().Withdraw(_job)) return;
    std::unique_lock lock(_state->mutex);
    _state->ended.wait(lock, [this] { return _state->done.load(); });
}

void FileDownload::Run(State& s) {
    if (s.cancel) {
        s.error = "cancelled";
        return;
    }
    const std::string name = s.target.filename().string(), part = name + ".part";
    std::string error;
    files::SafeFolder folder = files::SafeFolder::Open(s.target.parent_path(), false, error);
    // A leftover of an interrupted run goes first; the new file is our own (O_EXCL).
    files::FileHandle out;
    if (folder.IsOpen() && folder.Remove(part, error)) out = folder.CreateNew(part, error);
    if (!out.IsOpen()) {
        s.error = "cannot write " + part + ": " + error;
        return;
    }
    std::string writeError;
    HttpResult r = HttpGetTo(s.url, s.options,
                             [&](const char* data, size_t size) { return out.WriteAll(data, size, writeError); });
    if (!r.ok)
        s.error = writeError.empty() ? r.error : "cannot write " + part + ": " + writeError;
    else if (!out.Sync(error) || !out.Close(error))
        s.error = "cannot write " + part + ": " + error;
    out = {};
    if (s.error.empty() && s.check) s.error = s.check(folder.Path() / part);
    if (s.error.empty() && !folder.Rename(part, name, error)) s.error = "cannot rename to " + name + ": " + error;
    // The removal reports into the local error, so s.error keeps the first cause.
    if (!s.error.empty()) folder.Remove(part, error);
}

}  // namespace services
