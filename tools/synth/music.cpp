#include "music.h"

#include <array>
#include <functional>

namespace synth {
namespace {

constexpr int MusicRate = 11025;
constexpr float Beat = 0.5f;  // 120 beats a minute: four bars of four beats make eight seconds
constexpr int Bars = 4;

using Voice = std::function<float(float t, float hz)>;

// Adds one note; samples past the end wrap to the start so the loop has no seam.
void AddNote(Buffer& b, float start, float length, float release, float hz, float gain, const Voice& voice) {
    const size_t first = static_cast<size_t>(start * b.rate);
    const size_t count = static_cast<size_t>((length + release) * b.rate);
    for (size_t i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / b.rate;
        b.s[(first + i) % b.s.size()] += gain * NoteEnv(t, length, 0.01f, release) * voice(t, hz);
    }
}

float Pluck(float t, float hz) {
    return (std::sin(2 * Pi * hz * t) + 0.25f * std::sin(4 * Pi * hz * t)) * std::exp(-t / 0.35f);
}

float Pad(float t, float hz) {
    // Two slightly detuned triangles, faded in slowly: a soft organ-like bed.
    auto tri = [](float x) { return 4 * std::fabs(x - std::floor(x + 0.5f)) - 1; };
    return 0.5f * (tri(hz * t) + tri(hz * 1.004f * t)) * std::min(1.0f, t / 0.4f);
}

float Bass(float t, float hz) {
    return std::sin(2 * Pi * hz * t) * std::exp(-t / 0.6f);
}

float Kick(float t, float) {
    return std::sin(2 * Pi * (50 + 60 * std::exp(-t / 0.04f)) * t) * std::exp(-t / 0.12f);
}

// chords: one per bar, as midi notes; the first is the root.
Buffer Render(const std::array<std::array<int, 3>, Bars>& chords, const std::array<int, 8>& arpeggio, bool bass,
              bool kick, float arpGain) {
    Buffer b(MusicRate, Bars * 4 * Beat);
    for (int bar = 0; bar < Bars; ++bar) {
        const float barStart = bar * 4 * Beat;
        const auto& chord = chords[bar];
        for (int note : chord) AddNote(b, barStart, 4 * Beat - 0.3f, 0.5f, Midi(note), 0.09f, Pad);
        for (int step = 0; step < 8; ++step) {
            int index = arpeggio[step];
            if (index < 0) continue;
            int note = chord[index % 3] + 12 * (1 + index / 3);
            AddNote(b, barStart + step * Beat * 0.5f, Beat * 0.4f, 0.5f, Midi(note), arpGain, Pluck);
        }
        if (bass)
            for (int beat = 0; beat < 4; ++beat)
                AddNote(b, barStart + beat * Beat, Beat * 0.8f, 0.1f, Midi(chord[0] - 12), 0.3f, Bass);
        if (kick)
            for (int beat = 0; beat < 4; beat += 2) AddNote(b, barStart + beat * Beat, 0.2f, 0.05f, 0, 0.35f, Kick);
    }
    // A gentle low-pass takes the edge off at this sample rate.
    auto lp = Biquad::LowPass(MusicRate, 3000, 0.7f);
    for (float v : b.s) lp.Run(v);  // one silent round first, so the filter is settled at the seam
    for (float& v : b.s) v = lp.Run(v);
    Normalize(b, 0.5f);
    return b;
}

}  // namespace

Buffer MenuLoop() {
    // C, A minor, F, G.
    return Render({{{48, 52, 55}, {45, 48, 52}, {41, 45, 48}, {43, 47, 50}}}, {{0, 1, 2, 3, 2, 1, -1, 1}}, true, false,
                  0.22f);
}

Buffer SelectLoop() {
    // F, D minor, B flat, C: lighter, no bass line.
    return Render({{{53, 57, 60}, {50, 53, 57}, {46, 50, 53}, {48, 52, 55}}}, {{2, -1, 1, 3, -1, 2, 4, -1}}, false,
                  false, 0.25f);
}

Buffer GameplayLoop() {
    // A minor, F, C, G with a pulse and a soft kick.
    return Render({{{45, 48, 52}, {41, 45, 48}, {48, 52, 55}, {43, 47, 50}}}, {{0, 2, 1, 2, 3, 2, 1, 2}}, true, true,
                  0.18f);
}

}  // namespace synth
