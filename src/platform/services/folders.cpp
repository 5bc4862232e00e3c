#include "platform/services/folders.h"

#include <mutex>

namespace services {
namespace {
struct State {
    std::mutex mutex;
    std::filesystem::path data;
};
State& Get() {
    static State* s = new State;  // never destroyed: downloads may ask during exit
    return *s;
}
}  // namespace

void Folders::SetData(std::filesystem::path folder) {
    std::lock_guard lock(Get().mutex);
    Get().data = std::move(folder);
}

std::filesystem::path Folders::Data() {
    std::lock_guard lock(Get().mutex);
    return Get().data;
}

}  // namespace services
