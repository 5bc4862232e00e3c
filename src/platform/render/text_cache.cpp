/*
 * Looks up a rendered string by font, size, alignment and text, and rasterises it on a miss. Get
 * stamps the entry it returns with the current frame number; EndFrame advances that number and
 * destroys textures whose stamp is too old.
 */
#include "platform/render/text_cache.h"

#include "platform/engine/log.h"
#include "platform/render/font.h"

namespace render {

const TextCache::Entry* TextCache::Get(const Font& font, std::string_view text, int pixelSize, HAlign align) {
    if (text.empty() || !font.IsValid()) return nullptr;
    // Alignment only arranges lines against each other: one-line strings share one entry.
    if (text.find('\n') == std::string_view::npos) align = HAlign::Left;
    // Key: font id, size, alignment, then the text, packed in a reused buffer so a hit allocates nothing.
    uint32_t id = font.Id();
    int32_t size = pixelSize;
    // The leading fields have fixed sizes, so no text can make two different combinations share a
    // key.
    _key.assign(reinterpret_cast<const char*>(&id), sizeof id);
    _key.append(reinterpret_cast<const char*>(&size), sizeof size);
    _key.push_back(static_cast<char>(align));
    // The text is rendered from this offset in the key, because _key ends in a zero byte and a
    // string_view need not.
    size_t textAt = _key.size();
    _key.append(text);
    auto it = _entries.find(_key);
    if (it != _entries.end()) {
        it->second.lastUsed = _frame;
        return &it->second;
    }

    Entry entry;
    entry.lastUsed = _frame;
    if (TTF_Font* face = font.AtSize(pixelSize)) {
        TTF_SetFontWrappedAlign(face, align == HAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                      : align == HAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                               : TTF_WRAPPED_ALIGN_LEFT);
        // Wrap length 0: break at newlines only.
        SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(face, _key.c_str() + textAt, {255, 255, 255, 255}, 0);
        if (surface) {
            entry.texture = SDL_CreateTextureFromSurface(_renderer, surface);
            entry.width = surface->w;
            entry.height = surface->h;
            SDL_FreeSurface(surface);
        }
        if (entry.texture)
            SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        else
            engine::Log::Warning("TEXT: cannot render \"" + std::string(text) + "\": " + SDL_GetError());
    }
    // A failed render is stored too, with a null texture, so it is not retried or logged on each
    // call. The pointer holds until EndFrame or Clear removes the entry; later insertions do not
    // move it.
    return &_entries.emplace(_key, entry).first->second;
}

void TextCache::EndFrame() {
    ++_frame;
    // Stale entries are looked for every 30 frames: one last used at frame 10 goes at frame 150.
    if (_frame % 30 != 0) return;
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (it->second.lastUsed + KeepFrames < _frame) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
}

void TextCache::Clear() {
    for (auto& [key, entry] : _entries)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    _entries.clear();
}

}  // namespace render
