#pragma once
// The few building blocks the sound recipes need: a mono float buffer, oscillators, envelopes,
// a biquad filter, a seeded noise source and a 16-bit WAV writer.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace synth {

constexpr float Pi = 3.14159265358979f;

struct Buffer {
    int rate;
    std::vector<float> s;
    Buffer(int sampleRate, float seconds) : rate(sampleRate), s(static_cast<size_t>(seconds * sampleRate), 0.0f) {}
    float Seconds() const { return static_cast<float>(s.size()) / rate; }
};

inline float Midi(float note) {
    return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f);
}

// Deterministic white noise, so every run writes the same files.
class Noise {
public:
    explicit Noise(uint32_t seed) : _state(seed ? seed : 1) {}
    float Next() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return static_cast<float>(_state) / 2147483648.0f - 1.0f;
    }

private:
    uint32_t _state;
};

// Attack, then exponential decay with time constant `decay`.
inline float Env(float t, float attack, float decay) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

// A linear attack / hold / release envelope for notes of a known length.
inline float NoteEnv(float t, float length, float attack, float release) {
    if (t < 0 || t > length + release) return 0;
    float a = std::min(1.0f, t / attack);
    float r = t > length ? 1.0f - (t - length) / release : 1.0f;
    return a * r;
}

// RBJ biquad, low-pass or band-pass.
class Biquad {
public:
    static Biquad LowPass(float rate, float freq, float q) { return Make(rate, freq, q, false); }
    static Biquad BandPass(float rate, float freq, float q) { return Make(rate, freq, q, true); }
    float Run(float x) {
        float y = _b0 * x + _b1 * _x1 + _b2 * _x2 - _a1 * _y1 - _a2 * _y2;
        _x2 = _x1, _x1 = x, _y2 = _y1, _y1 = y;
        return y;
    }

private:
    static Biquad Make(float rate, float freq, float q, bool band) {
        Biquad f;
        float w = 2 * Pi * freq / rate, alpha = std::sin(w) / (2 * q), c = std::cos(w), a0 = 1 + alpha;
        if (band) {
            f._b0 = alpha / a0, f._b1 = 0, f._b2 = -alpha / a0;
        } else {
            f._b0 = (1 - c) / 2 / a0, f._b1 = (1 - c) / a0, f._b2 = (1 - c) / 2 / a0;
        }
        f._a1 = -2 * c / a0, f._a2 = (1 - alpha) / a0;
        return f;
    }
    float _b0 = 1, _b1 = 0, _b2 = 0, _a1 = 0, _a2 = 0, _x1 = 0, _x2 = 0, _y1 = 0, _y2 = 0;
};

// Scales the buffer so its loudest sample sits at `peak`.
inline void Normalize(Buffer& b, float peak) {
    float m = 0;
    for (float v : b.s) m = std::max(m, std::fabs(v));
    if (m > 0)
        for (float& v : b.s) v *= peak / m;
}

// Short fades at both ends so no clip starts or stops with a click.
inline void Declick(Buffer& b, float seconds = 0.004f) {
    size_t n = std::min(b.s.size() / 2, static_cast<size_t>(seconds * b.rate));
    for (size_t i = 0; i < n; ++i) {
        float g = static_cast<float>(i) / n;
        b.s[i] *= g;
        b.s[b.s.size() - 1 - i] *= g;
    }
}

inline bool WriteWav(const std::string& file, const Buffer& b) {
    std::ofstream out(file, std::ios::binary);
    if (!out) return false;
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    auto u16 = [&](uint16_t v) { out.put(static_cast<char>(v & 0xff)), out.put(static_cast<char>(v >> 8)); };
    const uint32_t data = static_cast<uint32_t>(b.s.size() * 2);
    out.write("RIFF", 4), u32(36 + data), out.write("WAVE", 4);
    out.write("fmt ", 4), u32(16), u16(1), u16(1), u32(static_cast<uint32_t>(b.rate)),
        u32(static_cast<uint32_t>(b.rate * 2)), u16(2), u16(16);
    out.write("data", 4), u32(data);
    for (float v : b.s)
        u16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767))));
    return static_cast<bool>(out);
}

}  // namespace synth
