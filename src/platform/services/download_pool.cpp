#include "platform/services/download_pool.h"

#include <algorithm>
#include <thread>

namespace services {

DownloadPool& DownloadPool::Get() {
    static DownloadPool pool;
    return pool;
}

DownloadPool::~DownloadPool() {
    std::unique_lock lock(_mutex);
    _stopping = true;
    _queue.clear();
    _ended.wait(lock, [this] { return _live == 0; });
}

void DownloadPool::Submit(Job job) {
    if (!job) return;
    std::lock_guard lock(_mutex);
    if (_stopping) return;
    _queue.push_back(std::move(job));
    // A busy worker takes the next job itself once it is done with its own.
    if (_live < Workers) {
        _most = std::max(_most, ++_live);
        std::thread([this] { Run(); }).detach();
    }
}

bool DownloadPool::Withdraw(const Job& job) {
    std::lock_guard lock(_mutex);
    auto it = std::find(_queue.begin(), _queue.end(), job);
    if (it == _queue.end()) return false;
    _queue.erase(it);
    return true;
}

int DownloadPool::MostThreads() const {
    std::lock_guard lock(_mutex);
    return _most;
}

void DownloadPool::Run() {
    std::unique_lock lock(_mutex);
    while (!_queue.empty()) {
        Job job = std::move(_queue.front());
        _queue.pop_front();
        lock.unlock();
        (*job)();
        job.reset();
        lock.lock();
    }
    // Nothing of the pool is touched after this: the destructor may go on the moment it is seen.
    --_live;
    _ended.notify_all();
}

}  // namespace services
