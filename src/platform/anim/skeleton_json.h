#pragma once
// Loads SkeletonData from our skeleton JSON format (FORMAT.md beside this file). A fault in the data gives
// an empty result with the reason, and the reason as a tagged error line; nothing throws.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "platform/anim/skeleton_data.h"

namespace anim {

class JsonField;

struct SkeletonLoadResult {
    std::shared_ptr<const SkeletonData> data;
    std::string error;  // empty on success

    explicit operator bool() const { return data != nullptr; }
};

class SkeletonJson {
public:
    static constexpr int Version = 1;

    // `source` names the data in error lines: a file path, or anything that says where the text came from.
    static SkeletonLoadResult Parse(std::string_view text, std::string_view source);
    static SkeletonLoadResult FromJson(const nlohmann::json& root, std::string_view source);
    static SkeletonLoadResult LoadFile(const std::string& path);

private:
    static SkeletonLoadResult Fail(std::string_view source, std::string_view reason);
    static void ReadBones(const JsonField& bones, SkeletonData& data);
    static void ReadSlots(const JsonField& slots, SkeletonData& data);
};

}  // namespace anim
