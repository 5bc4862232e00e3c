#pragma once
// How a clip travels in designer fields, for the units that define field lists holding clips.

#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/engine/field_codec.h"

namespace engine {

// Clips travel as their resource path; null (or an empty string) is no clip.
template <>
struct FieldCodec<audio::AudioClipRef> {
    static bool Read(const Json& j, audio::AudioClipRef& v, LoadContext&) {
        if (j.is_null()) {
            v.reset();
            return true;
        }
        if (!j.is_string()) return false;
        const std::string path = j.get<std::string>();
        v = path.empty() ? nullptr : audio::AudioClip::Load(path);
        return true;
    }
    static Json Write(const audio::AudioClipRef& v, const SaveContext&) {
        if (!v) return nullptr;
        return v->Path();
    }
    static void Copy(const audio::AudioClipRef& s, audio::AudioClipRef& d, const CopyContext&) { d = s; }
};

}  // namespace engine
