#pragma once
// A bare scene with the game's component types and shipped assets, for the level-object tests
// that need no main scene: a pool manager with one "FxHit" pool built from inline data.

#include <gtest/gtest.h>

#include <string>

#include "core/game_boot.h"
#include "objects/object_pool_manager.h"
#include "platform/engine/layers.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "testkit/inline_document.h"

namespace game::test {

class ObjectsFixture : public ::testing::Test {
protected:
    static constexpr float FrameTime = 1.0f / 60.0f;

    void SetUp() override { ASSERT_TRUE(PrepareAssets(DD_ASSETS_DIR)); }

    // A manager with a child pool named "FxHit" holding the generic hit effect `count` times.
    Pool* MakeFxHitPool(int count) {
        std::string doc = R"({"version": 1, "root": {"name": "Pools", "components": [{"type": "ObjectPoolManager",
            "fxHitTemplate": "Objects/FxHit"}], "children": [{"name": "FxHit", "components": [{"type": "Pool",
            "_PoolOptions": [{"template": "Objects/FxHit", "count": )" +
                          std::to_string(count) + "}]}]}]}}";
        engine::Object* root = testkit::InstantiateText(scene, doc, nullptr, "test pools");
        if (!root) return nullptr;
        poolObject = root->Find("FxHit");
        return poolObject ? poolObject->GetComponent<Pool>() : nullptr;
    }

    PoolOptions& Entry(Pool& pool) { return pool._PoolOptions.at(0); }
    void Advance(float seconds) { scene.RunFor(seconds, FrameTime); }

    engine::LogCapture log;  // declared first: it sees the scene's teardown
    engine::Scene scene;
    engine::Object* poolObject = nullptr;
};

}  // namespace game::test
