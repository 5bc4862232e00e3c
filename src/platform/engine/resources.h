#pragma once
// Resource paths name files under the assets folder: "Levels/Level_12" is
// assets/levels/Level_12.json (the first segment lower-cased names the folder). Parsed documents
// are kept across loads while their files stay the same (see file_cache.h), within a budget.

#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "platform/engine/file_cache.h"

namespace engine {

class Resources {
public:
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();
    static std::filesystem::path FileFor(std::string_view resourcePath, std::string_view extension = ".json");
    static bool Exists(std::string_view resourcePath);
    // The parsed document, or null with an error line when the file is missing or not JSON.
    static std::shared_ptr<const nlohmann::ordered_json> LoadJson(std::string_view resourcePath);
    // Forgets the least recently used documents that nothing else holds, down to the budget.
    static void UnloadUnused();
    // The documents kept, and the bytes of the files behind them.
    static size_t CachedDocuments();
    // Source bytes of documents kept when nothing holds them: parsed, they take some ten times as
    // much, and all the game's data is about half a megabyte.
    static constexpr size_t CacheBudget = 2u << 20;

private:
    static FileCache<nlohmann::ordered_json>& Cache();
};

}  // namespace engine
