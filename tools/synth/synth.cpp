// Writes every sound the game ships as 16-bit mono WAV: `synth OUTPUT_FOLDER`. Effects are made at
// 22050 Hz; the music loops at 11025 Hz keep eight seconds of soft tones small.

#include <array>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>

#include "dsp.h"
#include "music.h"

namespace synth {
namespace {

constexpr int FxRate = 22050;

// Plucked string (Karplus-Strong) with a short noise whoosh: the bow release.
Buffer ShootBow() {
    Buffer b(FxRate, 0.45f);
    Noise n(7);
    const int period = static_cast<int>(FxRate / 196.0f);
    std::vector<float> line(period);
    for (float& v : line) v = n.Next();
    auto air = Biquad::BandPass(FxRate, 2500, 0.8f);
    for (size_t i = 0; i < b.s.size(); ++i) {
        float t = static_cast<float>(i) / FxRate;
        size_t k = i % period;
        float out = line[k];
        line[k] = 0.996f * 0.5f * (line[k] + line[(k + 1) % period]);
        b.s[i] = out * 0.8f + air.Run(n.Next()) * Env(t, 0.005f, 0.05f) * 0.6f;
    }
    Normalize(b, 0.8f), Declick(b);
    return b;
}

// A low sine whose pitch falls, under a soft noise burst: an arrow biting into something.
Buffer Thud(float startHz, float endHz, float length, uint32_t seed, float metal) {
    Buffer b(FxRate, length);
    Noise n(seed);
    auto lp = Biquad::LowPass(FxRate, 900, 0.7f);
    float phase = 0;
    for (size_t i = 0; i < b.s.size(); ++i) {
        float t = static_cast<float>(i) / FxRate;
        float f = endHz + (startHz - endHz) * std::exp(-t / 0.03f);
        phase += 2 * Pi * f / FxRate;
        float body = std::sin(phase) * Env(t, 0.002f, length * 0.25f);
        float hit = lp.Run(n.Next()) * Env(t, 0.001f, 0.02f);
        float ring = metal * std::sin(2 * Pi * 1250 * t) * std::sin(2 * Pi * 1830 * t) * Env(t, 0.001f, 0.08f);
        b.s[i] = body + hit * 1.5f + ring;
    }
    Normalize(b, 0.85f), Declick(b);
    return b;
}

// A saw through two vowel resonators, gliding down: a zombie's grunt when an arrow lands.
Buffer Groan(float baseHz, float vowel1, float vowel2, float length, uint32_t seed) {
    Buffer b(FxRate, length);
    Noise n(seed);
    auto f1 = Biquad::BandPass(FxRate, vowel1, 4);
    auto f2 = Biquad::BandPass(FxRate, vowel2, 6);
    float phase = 0;
    for (size_t i = 0; i < b.s.size(); ++i) {
        float t = static_cast<float>(i) / FxRate;
        float f = baseHz * (1.15f - 0.3f * t / length) * (1 + 0.03f * std::sin(2 * Pi * 7 * t));
        phase = std::fmod(phase + f / FxRate, 1.0f);
        float src = (2 * phase - 1) + 0.3f * n.Next();
        b.s[i] = (f1.Run(src) + 0.6f * f2.Run(src)) * NoteEnv(t, length * 0.7f, 0.04f, length * 0.3f);
    }
    Normalize(b, 0.8f), Declick(b);
    return b;
}

// Bell-like tone: a sine with a soft inharmonic partial.
float Bell(float hz, float t, float decay) {
    if (t < 0) return 0;
    return (std::sin(2 * Pi * hz * t) + 0.3f * std::sin(2 * Pi * hz * 2.76f * t) * std::exp(-t / (decay * 0.3f))) *
           Env(t, 0.004f, decay);
}

// Notes (midi, start, decay) of bells; the win jingle, the lose sting and the small cues.
Buffer Bells(float length, std::initializer_list<std::array<float, 3>> notes, float peak) {
    Buffer b(FxRate, length);
    for (size_t i = 0; i < b.s.size(); ++i) {
        float t = static_cast<float>(i) / FxRate;
        for (auto& n : notes) b.s[i] += Bell(Midi(n[0]), t - n[1], n[2]);
    }
    Normalize(b, peak), Declick(b);
    return b;
}

// A square wave sliding down in pitch with a wobble: the archer dazed.
Buffer Stun() {
    Buffer b(FxRate, 0.8f);
    float phase = 0;
    auto lp = Biquad::LowPass(FxRate, 2200, 0.7f);
    for (size_t i = 0; i < b.s.size(); ++i) {
        float t = static_cast<float>(i) / FxRate;
        float f = (900 - 500 * t) * (1 + 0.12f * std::sin(2 * Pi * 11 * t));
        phase = std::fmod(phase + f / FxRate, 1.0f);
        b.s[i] = lp.Run(phase < 0.5f ? 1.0f : -1.0f) * NoteEnv(t, 0.6f, 0.01f, 0.2f);
    }
    Normalize(b, 0.35f), Declick(b);
    return b;
}

// A buzzing mains hum torn by crackles, with a sharp zap at the start: a laser shocking what it
// touches. `length` sets how long the buzz lasts; `hum` the pitch of the hum.
Buffer Electric(float hum, float length, uint32_t seed) {
    Buffer b(FxRate, length);
    Noise n(seed);
    auto hiss = Biquad::BandPass(FxRate, 4000, 0.8f);
    auto body = Biquad::LowPass(FxRate, 1800, 0.9f);
    float phase = 0;
    float crackle = 0;
    for (size_t i = 0; i < b.s.size(); ++i) {
        float t = static_cast<float>(i) / FxRate;
        // A square hum that wavers in pitch, softened so it buzzes instead of beeping.
        float f = hum * (1 + 0.04f * std::sin(2 * Pi * 23 * t));
        phase = std::fmod(phase + f / FxRate, 1.0f);
        float buzz = body.Run(phase < 0.5f ? 1.0f : -1.0f);
        // Random sparks: a burst starts now and then and dies within a few milliseconds.
        if (n.Next() > 0.9965f) crackle = 1;
        crackle *= 0.993f;
        float sparks = hiss.Run(n.Next()) * crackle;
        float zap = std::sin(2 * Pi * (2400 - 1800 * std::min(t / 0.06f, 1.0f)) * t) * Env(t, 0.001f, 0.04f);
        b.s[i] = (0.55f * buzz + 0.9f * sparks) * NoteEnv(t, length * 0.8f, 0.005f, length * 0.2f) + 0.5f * zap;
    }
    Normalize(b, 0.7f), Declick(b);
    return b;
}

// A tiny filtered tick at `hz`: buttons.
Buffer Click(float hz, float length) {
    Buffer b(FxRate, length);
    Noise n(3);
    auto bp = Biquad::BandPass(FxRate, hz, 3);
    for (size_t i = 0; i < b.s.size(); ++i) {
        float t = static_cast<float>(i) / FxRate;
        b.s[i] = bp.Run(n.Next()) * Env(t, 0.001f, 0.012f) + 0.5f * std::sin(2 * Pi * hz * t) * Env(t, 0.001f, 0.025f);
    }
    Normalize(b, 0.6f), Declick(b, 0.001f);
    return b;
}

// Filtered noise that sweeps up or down: the page turn and the bow being drawn.
Buffer Swish(float fromHz, float toHz, float length, uint32_t seed) {
    Buffer b(FxRate, length);
    Noise n(seed);
    Biquad bp;
    for (size_t i = 0; i < b.s.size(); ++i) {
        float t = static_cast<float>(i) / FxRate;
        // A fresh filter per block keeps the sweep simple; blocks are short enough not to be heard.
        if (i % 64 == 0) bp = Biquad::BandPass(FxRate, fromHz + (toHz - fromHz) * t / length, 1.5f);
        b.s[i] = bp.Run(n.Next()) * NoteEnv(t, length * 0.5f, length * 0.3f, length * 0.5f);
    }
    Normalize(b, 0.5f), Declick(b);
    return b;
}

}  // namespace
}  // namespace synth

int main(int argc, char** argv) {
    using namespace synth;
    if (argc != 2) {
        std::fprintf(stderr, "usage: synth OUTPUT_FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    const std::map<std::string, std::function<Buffer()>> sounds = {
        {"shoot_bow", ShootBow},
        {"arrow_hit", [] { return Thud(180, 70, 0.3f, 11, 0); }},
        {"shoot_to_boss", [] { return Thud(120, 45, 0.5f, 13, 0.6f); }},
        {"electric_arrow", [] { return Electric(120, 0.35f, 51); }},
        {"electric_zombie", [] { return Electric(90, 0.7f, 53); }},
        {"shoot_to_chain", [] { return Thud(400, 300, 0.25f, 17, 1.0f); }},
        {"zombie_hit_1", [] { return Groan(95, 650, 1100, 0.55f, 21); }},
        {"zombie_hit_2", [] { return Groan(80, 500, 900, 0.65f, 22); }},
        {"zombie_hit_3", [] { return Groan(110, 400, 800, 0.5f, 23); }},
        {"win",
         [] {
             return Bells(
                 1.6f,
                 {{{72, 0, 0.4f}}, {{76, 0.12f, 0.4f}}, {{79, 0.24f, 0.4f}}, {{84, 0.36f, 0.9f}}, {{76, 0.36f, 0.9f}}},
                 0.8f);
         }},
        {"lose",
         [] {
             return Bells(1.4f,
                          {{{67, 0, 0.35f}},
                           {{66, 0.22f, 0.35f}},
                           {{65, 0.44f, 0.35f}},
                           {{64, 0.66f, 0.8f}},
                           {{55, 0.66f, 0.8f}}},
                          0.75f);
         }},
        {"dialog_win_1",
         [] {
             return Bells(0.9f, {{{79, 0, 0.2f}}, {{84, 0.1f, 0.5f}}}, 0.6f);
         }},
        {"dialog_win_2",
         [] {
             return Bells(0.9f, {{{76, 0, 0.2f}}, {{79, 0.08f, 0.2f}}, {{83, 0.16f, 0.5f}}}, 0.6f);
         }},
        {"dialog_lose_1", [] { return Groan(220, 800, 1200, 0.7f, 31); }},
        {"hint_button",
         [] {
             return Bells(0.8f, {{{88, 0, 0.15f}}, {{91, 0.06f, 0.15f}}, {{96, 0.12f, 0.4f}}}, 0.5f);
         }},
        {"play_button",
         [] {
             return Bells(0.5f, {{{72, 0, 0.12f}}, {{79, 0.07f, 0.25f}}}, 0.55f);
         }},
        {"select_level",
         [] {
             return Bells(0.4f, {{{81, 0, 0.2f}}}, 0.5f);
         }},
        {"main_button", [] { return Click(1800, 0.08f); }},
        {"open_setting", [] { return Click(1400, 0.1f); }},
        {"close_setting", [] { return Click(1000, 0.1f); }},
        {"next_page", [] { return Swish(600, 2400, 0.35f, 41); }},
        {"draw_bow", [] { return Swish(300, 900, 0.5f, 43); }},
        {"charactor_stun", Stun},
        {"music_menu", MenuLoop},
        {"music_select", SelectLoop},
        {"music_gameplay", GameplayLoop},
    };
    for (auto& [name, make] : sounds) {
        Buffer b = make();
        const auto file = folder / (name + ".wav");
        if (!WriteWav(file.string(), b)) {
            std::fprintf(stderr, "synth: cannot write %s\n", file.string().c_str());
            return 1;
        }
        std::printf("%s.wav  %.2f s  %d Hz\n", name.c_str(), b.Seconds(), b.rate);
    }
    return 0;
}
