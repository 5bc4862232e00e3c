/*
 * Keeps one process-wide table that pairs each layer number with a name, and answers lookups in
 * both directions. The table is built with the built-in names on first use, and every lookup, mask
 * and rename goes through it. Loading a file overlays its entries on whatever the table holds, so
 * names the file leaves out survive.
 */
#include "platform/engine/layers.h"

#include <nlohmann/json.hpp>

#include "platform/engine/data_file.h"
#include "platform/engine/log.h"

namespace engine {

std::array<std::string, Layers::Count>& Layers::Table() {
    static std::array<std::string, Count> table = [] {
        std::array<std::string, Count> t;
        t[0] = "Default";
        t[1] = "TransparentFX";
        t[2] = "Ignore Raycast";
        t[4] = "Water";
        t[5] = "UI";
        return t;
    }();
    return table;
}

int Layers::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so without this check an empty name would match slot 3.
    if (name.empty()) return -1;
    auto& t = Table();
    for (int i = 0; i < Count; ++i)
        if (t[i] == name) return i;
    return -1;
}

const std::string& Layers::LayerToName(int layer) {
    // The function returns a reference, so the out-of-range result needs a string that outlives
    // the call.
    static const std::string none;
    return layer >= 0 && layer < Count ? Table()[layer] : none;
}

void Layers::SetName(int layer, std::string name) {
    if (layer >= 0 && layer < Count) Table()[layer] = std::move(name);
}

unsigned Layers::Mask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (auto n : names) {
        int l = NameToLayer(n);
        // With the default names, "Water" and "UI" give 1<<4 | 1<<5 = 48.
        if (l >= 0) mask |= 1u << l;
    }
    return mask;
}

void Layers::ResetToDefaults() {
    auto& t = Table();
    t = {};
    t[0] = "Default";
    t[1] = "TransparentFX";
    t[2] = "Ignore Raycast";
    t[4] = "Water";
    t[5] = "UI";
}

bool Layers::LoadFile(const std::filesystem::path& file) {
    std::string why;
    auto text = ReadTextFile(file, why);
    if (!text) {
        Log::Error("LAYERS: " + file.filename().string() + " " + why);
        return false;
    }
    // Parsing with exceptions off yields a discarded value on bad text, so malformed and too
    // deeply nested files fail the same check below.
    auto doc = NestsTooDeep(*text) ? nlohmann::json(nlohmann::json::value_t::discarded)
                                   : nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.contains("layers") || !doc["layers"].is_object()) {
        Log::Error("LAYERS: " + file.filename().string() + " is not a layer table");
        return false;
    }
    for (auto& [key, value] : doc["layers"].items()) {
        int index = -1;
        try {
            // stoi throws on a key that is not a number or overflows; index then stays -1 and the
            // entry is reported and skipped.
            index = std::stoi(key);
        } catch (...) {
        }
        if (index < 0 || index >= Count || !value.is_string()) {
            Log::Error("LAYERS: bad entry '" + key + "' in " + file.filename().string());
            continue;
        }
        SetName(index, value.get<std::string>());
    }
    return true;
}

}  // namespace engine
