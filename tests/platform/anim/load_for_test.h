#pragma once
// Loads skeleton data for a test, failing the test (not crashing) when the data does not load.

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "platform/anim/skeleton_json.h"

namespace anim {

inline std::shared_ptr<const SkeletonData> LoadForTest(std::string_view json) {
    SkeletonLoadResult result = SkeletonJson::Parse(json, "test");
    EXPECT_TRUE(result) << result.error;
    return result ? result.data : std::make_shared<const SkeletonData>();
}

inline std::shared_ptr<const SkeletonData> LoadFixture() {
    SkeletonLoadResult result = SkeletonJson::LoadFile(DD_FIXTURES_DIR "/anim/figure.json");
    EXPECT_TRUE(result) << result.error;
    return result ? result.data : std::make_shared<const SkeletonData>();
}

}  // namespace anim
