// The local services' worker: actions run on another thread, in order of due time, and on the
// driven clock only when the main thread steps it.

#include "platform/services/timer_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/services/main_thread_queue.h"
#include "platform/services/service_time.h"

namespace services {
namespace {

TEST(ServicesTimer, DrivenActionsRunOnTheWorkerWhenTheirTimeIsStepped) {
    ServiceTime::SetDriven(true);
    std::vector<int> order;
    std::mutex m;
    std::thread::id worker;
    {
        TimerThread timer;
        auto note = [&](int n) {
            return [&, n] {
                std::lock_guard lock(m);
                order.push_back(n);
                worker = std::this_thread::get_id();
            };
        };
        timer.After(0.5, note(2));
        timer.After(0.2, note(1));
        timer.After(0.5, note(3));  // same time: after the one queued before it
        ServiceTime::AdvanceTo(0.1);
        EXPECT_TRUE(order.empty());
        ServiceTime::AdvanceTo(0.3);
        EXPECT_EQ(order, std::vector<int>{1});
        ServiceTime::AdvanceTo(0.6);
        EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
        EXPECT_NE(worker, std::this_thread::get_id());
        timer.After(5, note(9));
    }  // dropped unrun at the end
    EXPECT_EQ(order.size(), 3u);
    ServiceTime::SetDriven(false);
}

TEST(ServicesTimer, TheMainThreadQueueRunsWhatADrainAdds) {
    MainThreadQueue q;
    std::vector<int> seen;
    std::thread feeder([&] {
        for (int i = 0; i < 100; ++i) q.Enqueue([&seen, i] { seen.push_back(i); });
    });
    feeder.join();
    q.Enqueue([&] { q.Enqueue([&] { seen.push_back(-1); }); });
    q.Drain();
    ASSERT_EQ(seen.size(), 101u);
    EXPECT_EQ(seen.back(), -1) << "queued while draining, run in the same drain";
    EXPECT_TRUE(q.Empty());
}

}  // namespace
}  // namespace services
