// Fuzz target: the JSON record reader and writer. Whatever the reader accepts must write out and
// read back to the same record, and writing that again must give the same text.

#include "platform/store/json_record.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/engine/log.h"

namespace {

// One field of every kind a record may hold.
struct Sample {
    bool flag = false;
    int32_t count = 0;
    int64_t big = 0;
    uint8_t small = 0;
    float ratio = 0;
    double precise = 0;
    std::string name;

    template <class V>
    static void Fields(V& v) {
        v("flag", &Sample::flag);
        v("count", &Sample::count);
        v("big", &Sample::big);
        v("small", &Sample::small);
        v("ratio", &Sample::ratio);
        v("precise", &Sample::precise);
        v("name", &Sample::name);
    }
};

template <class F>
bool SameNumber(F a, F b) {
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

bool Same(const Sample& a, const Sample& b) {
    return a.flag == b.flag && a.count == b.count && a.big == b.big && a.small == b.small &&
           SameNumber(a.ratio, b.ratio) && SameNumber(a.precise, b.precise) && a.name == b.name;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (!std::getenv("DD_FUZZ_LOG")) engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto first = store::JsonRecord::Read<Sample>(text);
    if (!first) return 0;
    std::string written = store::JsonRecord::Write(*first);
    auto second = store::JsonRecord::Read<Sample>(written);
    if (!second || !Same(*first, *second)) {
        std::fprintf(stderr, "json_record: round trip changed the record: %s\n", written.c_str());
        std::abort();
    }
    if (store::JsonRecord::Write(*second) != written) {
        std::fprintf(stderr, "json_record: writing twice gave two texts: %s\n", written.c_str());
        std::abort();
    }
    return 0;
}
