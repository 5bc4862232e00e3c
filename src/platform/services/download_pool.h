#pragma once
// The one pool of download threads: a few transfers at a time, the others waiting their turn in
// the order they came, so a long list of downloads costs a few threads and a few connections
// rather than one of each per entry. A worker starts when work comes and there are fewer than
// Workers, and ends once nothing waits, so an idle game holds no download thread (and each
// thread's TLS state goes with it).

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace services {

class DownloadPool {
public:
    static constexpr int Workers = 3;

    // A job runs once on a worker, or never when withdrawn before a worker takes it.
    using Job = std::shared_ptr<std::function<void()>>;

    static DownloadPool& Get();
    // Drops what waits and waits for the running jobs (their owners have cancelled them).
    ~DownloadPool();

    void Submit(Job job);
    // Takes a job out of the queue; false when a worker has already taken it (or it never came).
    bool Withdraw(const Job& job);
    // The most workers that were alive at one time.
    int MostThreads() const;

private:
    DownloadPool() = default;
    void Run();

    mutable std::mutex _mutex;
    std::condition_variable _ended;
    std::deque<Job> _queue;
    int _live = 0, _most = 0;
    bool _stopping = false;
};

}  // namespace services
