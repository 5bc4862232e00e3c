#include "platform/render/sorting_layers.h"

#include <set>
#include <string>

#include "platform/engine/log.h"

namespace render {

int SortingLayers::IndexOf(std::string_view name) {
    for (size_t i = 0; i < Names.size(); ++i)
        if (Names[i] == name) return static_cast<int>(i);
    // Once per name: a typo in data would otherwise repeat the line every frame.
    static std::set<std::string, std::less<>> reported;
    if (reported.find(name) == reported.end()) {
        reported.emplace(name);
        engine::Log::Warning("RENDER: unknown sorting layer '" + std::string(name) + "'; drawn on 'Default'");
    }
    return Default;
}

}  // namespace render
