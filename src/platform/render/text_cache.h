#pragma once
// Rendered strings kept as textures of one renderer, so a label is rasterised once and then only
// copied. Strings are rendered in white and tinted at draw time, so colour changes cost nothing;
// entries unused for a while are dropped, so a changing counter does not pile up textures.

#include <SDL2/SDL_render.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/render/text_style.h"

namespace render {

class Font;

class TextCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;  // null: the string could not be rendered (logged once)
        int width = 0, height = 0;
        uint64_t lastUsed = 0;
    };
    static constexpr uint64_t KeepFrames = 120;

    explicit TextCache(SDL_Renderer* renderer) : _renderer(renderer) {}
    ~TextCache() { Clear(); }
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Null for an empty string or an empty font.
    const Entry* Get(const Font& font, std::string_view text, int pixelSize, HAlign align);
    // Called once per presented frame: ages the entries and drops stale ones.
    void EndFrame();
    void Clear();
    size_t Size() const { return _entries.size(); }

private:
    SDL_Renderer* _renderer;
    std::unordered_map<std::string, Entry> _entries;
    std::string _key;
    uint64_t _frame = 0;
};

}  // namespace render
