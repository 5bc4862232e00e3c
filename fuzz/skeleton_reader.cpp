// Fuzz target: the skeleton reader, then the runtime on what it accepted. Every animation of a
// skeleton that loads is played on two tracks (one looping, one mixed in) and posed for a few frames,
// so timelines, curves and events read from the file are also run.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/anim/animation_state.h"
#include "platform/anim/skeleton.h"
#include "platform/anim/skeleton_json.h"
#include "platform/engine/log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (!std::getenv("DD_FUZZ_LOG")) engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    anim::SkeletonLoadResult loaded = anim::SkeletonJson::Parse(text, "fuzz");
    if (!loaded) {
        if (loaded.error.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    anim::Skeleton skeleton(loaded.data);
    anim::AnimationState state(loaded.data);
    state.SetDefaultMix(0.1f);
    for (const auto& [name, animation] : loaded.data->Animations()) {
        state.SetAnimation(0, name, true);
        state.AddAnimation(1, name, false, 0.05f);
        for (float dt : {0.0f, 1.0f / 60.0f, 0.25f, 1.0f}) {
            state.Update(dt);
            state.Apply(skeleton);
            skeleton.UpdateWorldTransform();
        }
        loaded.data->AnimationDuration(name);
    }
    return 0;
}
