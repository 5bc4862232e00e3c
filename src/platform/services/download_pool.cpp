#include "platform/services/download_pool.h"

#include <algorithm>

namespace services {

DownloadPool& DownloadPool::Get() {
    static DownloadPool pool;
    return pool;
}

DownloadPool::~DownloadPool() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
        _queue.clear();
    }
    _wake.notify_all();
    for (auto& t : _threads) t.join();
}

void DownloadPool::Submit(Job job) {
    if (!job) return;
    {
        std::lock_guard lock(_mutex);
        if (_stopping) return;
        _queue.push_back(std::move(job));
        // Workers start as jobs first come, up to Workers, and then stay.
        if (static_cast<int>(_threads.size()) < Workers) _threads.emplace_back([this] { Run(); });
    }
    _wake.notify_one();
}

bool DownloadPool::Withdraw(const Job& job) {
    std::lock_guard lock(_mutex);
    auto it = std::find(_queue.begin(), _queue.end(), job);
    if (it == _queue.end()) return false;
    _queue.erase(it);
    return true;
}

int DownloadPool::Threads() const {
    std::lock_guard lock(_mutex);
    return static_cast<int>(_threads.size());
}

void DownloadPool::Run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
        if (_stopping) return;
        Job job = std::move(_queue.front());
        _queue.pop_front();
        lock.unlock();
        (*job)();
        job.reset();
        lock.lock();
    }
}

}  // namespace services
