/*
 * Reads the sound manager's play history, music source and switches into one JSON string, changing
 * nothing in the manager and giving an empty list and two nulls when there is none.
 */
#include "audio/audio_dump.h"

#include <cmath>

#include "audio/sound_manager.h"
#include "platform/engine/field_codec.h"

namespace game {
namespace {

// Volumes and times to the thousandth: enough to read a fade, stable from run to run.
double Rounded(double v) {
    // For example 0.12345 becomes 123.45, rounds to 123 and comes back as 0.123.
    return std::round(v * 1000.0) / 1000.0;
}

}  // namespace

std::string AudioDumpJson(const SoundManager* manager) {
    engine::Json out = engine::Json::object();
    out["played"] = engine::Json::array();
    if (!manager) {
        out["music"] = nullptr;
        out["sound"] = nullptr;
        return out.dump();
    }
    for (const PlayedSound& p : manager->Played())
        out["played"].push_back(
            {{"time", Rounded(p.time)}, {"clip", p.clip}, {"source", p.source}, {"volume", Rounded(p.volume)}});
    engine::Json music = engine::Json::object();
    const audio::AudioSource* source = manager->backGroundSound.Get();
    // A missing source or clip gives null here, and a missing source reads as volume 0 and not
    // playing, so the keys are the same in either case.
    music["clip"] = source && source->Clip() ? engine::Json(source->Clip()->Path()) : engine::Json(nullptr);
    music["volume"] = source ? Rounded(source->Volume()) : 0.0;
    music["playing"] = source && source->IsPlaying();
    music["fading"] = manager->MusicFading();
    music["enabled"] = manager->MusicEnable();
    out["music"] = music;
    out["sound"] = {{"enabled", manager->SoundEnable()}, {"volume", Rounded(manager->volSound)}};
    return out.dump();
}

}  // namespace game
