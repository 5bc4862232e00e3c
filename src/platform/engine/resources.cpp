/*
 * Turns resource paths into files under one root folder and hands out their parsed JSON. LoadJson
 * asks the cache first and otherwise reads the text, checks its nesting, parses it and stores the
 * result. Each failure there logs an error and returns null without storing anything, so the next
 * request tries the file again. The root and the cache are shared by the whole process.
 */
#include "platform/engine/resources.h"

#include <cctype>
#include <nlohmann/json.hpp>

#include "platform/engine/data_file.h"
#include "platform/engine/log.h"

namespace engine {
namespace {
std::filesystem::path& RootPath() {
    static std::filesystem::path root = "assets";
    return root;
}
}  // namespace

void Resources::SetRoot(std::filesystem::path root) {
    RootPath() = std::move(root);
    // Keys are resource paths without the root, so an entry from the old folder could otherwise
    // answer for a file in the new one.
    Cache().Clear();
}

const std::filesystem::path& Resources::Root() {
    return RootPath();
}

FileCache<nlohmann::ordered_json>& Resources::Cache() {
    static FileCache<nlohmann::ordered_json> cache(CacheBudget);
    return cache;
}

size_t Resources::CachedDocuments() {
    return Cache().Entries();
}

std::filesystem::path Resources::FileFor(std::string_view resourcePath, std::string_view extension) {
    std::string rel(resourcePath);
    size_t slash = rel.find('/');
    size_t end = slash == std::string::npos ? rel.size() : slash;
    // Only the first segment is lowered: "Objects/FxHit" becomes "objects/FxHit", while a path
    // without a slash is lowered whole. The cast matters because tolower is undefined for negative
    // char values.
    for (size_t i = 0; i < end; ++i) rel[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(rel[i])));
    return RootPath() / (rel + std::string(extension));
}

bool Resources::Exists(std::string_view resourcePath) {
    std::error_code ec;
    // With an error code passed in, a failed check reads as false instead of throwing.
    return std::filesystem::is_regular_file(FileFor(resourcePath), ec);
}

std::shared_ptr<const nlohmann::ordered_json> Resources::LoadJson(std::string_view resourcePath) {
    // Resource paths come from data; refuse anything that could climb out of the assets folder.
    if (resourcePath.empty() || resourcePath.find("..") != std::string_view::npos || resourcePath.front() == '/') {
        Log::Error("RESOURCES: refused resource path '" + std::string(resourcePath) + "'");
        return nullptr;
    }
    std::filesystem::path file = FileFor(resourcePath);
    auto& cache = Cache();
    if (auto kept = cache.Find(resourcePath, file)) return kept;
    FileCacheBase::Stamp stamp = FileCacheBase::StampOf(file);  // before the read: a later change reads again
    std::string why;
    auto text = ReadTextFile(file, why);
    if (!text) {
        Log::Error(why == "is missing" ? "RESOURCES: missing " + std::string(resourcePath)
                                       : "RESOURCES: " + std::string(resourcePath) + " " + why);
        return nullptr;
    }
    // Checked on the raw text, before a document that deep is built.
    if (NestsTooDeep(*text)) {
        Log::Error("RESOURCES: " + std::string(resourcePath) + " nests deeper than " + std::to_string(MaxJsonNesting) +
                   " lists or objects");
        return nullptr;
    }
    // The last argument turns exceptions off, so bad text gives a discarded value, tested next.
    auto doc = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (doc.is_discarded()) {
        Log::Error("RESOURCES: " + std::string(resourcePath) + " is not valid JSON");
        return nullptr;
    }
    // Const because the cache and every caller share this one document.
    auto shared = std::make_shared<const nlohmann::ordered_json>(std::move(doc));
    cache.Put(std::string(resourcePath), stamp, shared);
    return shared;
}

void Resources::UnloadUnused() {
    // LoadJson does not trim, so the cache can stay over its budget until this is called;
    // documents still held elsewhere remain.
    Cache().Trim();
}

}  // namespace engine
