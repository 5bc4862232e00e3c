// One poll of the push inbox: empty, and holding the .bad files that refused messages leave
// behind (kept so nothing dropped is lost), which a poll must not list again while nothing changes.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/services/push_messaging.h"

namespace {

namespace fs = std::filesystem;

void BM_PollInbox(benchmark::State& state) {
    fs::path folder = fs::temp_directory_path() / ("dd_bench_inbox_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (int i = 0; i < state.range(0); ++i) std::ofstream(folder / ("m" + std::to_string(i) + ".json.bad")) << "x";
    // Older than the file system's clock tick, so the folder counts as listed once seen.
    fs::last_write_time(folder, fs::last_write_time(folder) - std::chrono::seconds(5));
    services::LocalPushMessaging inbox(folder, {});
    for (auto _ : state) inbox.PollInbox();
    fs::remove_all(folder);
}
BENCHMARK(BM_PollInbox)->Arg(0)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
