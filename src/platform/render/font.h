#pragma once
// A TrueType font file kept in memory, opened at each pixel size on first use. Load failures give
// an empty font and a "FONT:" error line; drawing with an empty font draws nothing.

#include <SDL2/SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math.h"

namespace render {

class Font {
public:
    // Sizes are clamped to this range: a size from broken data must not ask for a giant surface.
    static constexpr int MinPixelSize = 1;
    static constexpr int MaxPixelSize = 512;

    Font() = default;
    ~Font();
    Font(Font&& other) noexcept;
    Font& operator=(Font&& other) noexcept;
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    static Font Load(const std::string& path);

    bool IsValid() const { return !_data.empty(); }
    const std::string& Path() const { return _path; }
    // Unique for the life of the process, so a cache keyed by it never mistakes a later font for this one.
    uint32_t Id() const { return _id; }

    // The face at a pixel size (clamped), or null for an empty font.
    TTF_Font* AtSize(int pixelSize) const;
    // Width of the widest line and height of all lines, in pixels.
    engine::Vec2 Measure(std::string_view text, int pixelSize) const;

private:
    void Close();

    std::string _path;
    std::vector<unsigned char> _data;  // the faces read from it for as long as they are open
    mutable std::map<int, TTF_Font*> _faces;
    uint32_t _id = 0;
};

}  // namespace render
