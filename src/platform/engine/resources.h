#pragma once
// Resource paths name files under the assets folder: "Levels/Level_12" is
// assets/levels/Level_12.json (the first segment lower-cased names the folder). Parsed documents
// are cached until UnloadUnused.

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace engine {

class Resources {
public:
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();
    static std::filesystem::path FileFor(std::string_view resourcePath, std::string_view extension = ".json");
    static bool Exists(std::string_view resourcePath);
    // The parsed document, or null with an error line when the file is missing or not JSON.
    static std::shared_ptr<const nlohmann::ordered_json> LoadJson(std::string_view resourcePath);
    // Forgets every cached document that nothing else holds.
    static void UnloadUnused();

private:
    static std::map<std::string, std::shared_ptr<const nlohmann::ordered_json>, std::less<>>& Cache();
};

}  // namespace engine
