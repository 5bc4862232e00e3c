#pragma once
// The one pool of download threads: a few transfers at a time, the others waiting their turn in
// the order they came, so a long list of downloads costs a few threads and a few connections
// rather than one of each per entry. Workers start with the first job and live with the process.

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace services {

class DownloadPool {
public:
    static constexpr int Workers = 3;

    // A job runs once on a worker, or never when withdrawn before a worker takes it.
    using Job = std::shared_ptr<std::function<void()>>;

    static DownloadPool& Get();
    ~DownloadPool();

    void Submit(Job job);
    // Takes a job out of the queue; false when a worker has already taken it (or it never came).
    bool Withdraw(const Job& job);
    // Threads started so far: at most Workers.
    int Threads() const;

private:
    DownloadPool() = default;
    void Run();

    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<Job> _queue;
    bool _stopping = false;
    std::vector<std::thread> _threads;
};

}  // namespace services
