/*
 * Keeps a font file's bytes in memory and opens SDL_ttf faces from them, one per pixel size, as
 * sizes are asked for. Open faces go on reading those bytes, so bytes and faces move together, and
 * the faces are closed before the bytes are replaced or freed.
 */
#include "platform/render/font.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "platform/engine/log.h"
#include "platform/files/read_file.h"

namespace render {
namespace {

// Fonts with every script in them come to a few tens of megabytes.
constexpr size_t MaxFontBytes = 64u << 20;

// Counts from 1, which leaves 0 for empty and moved-from fonts.
uint32_t NextFontId() {
    static uint32_t next = 0;
    return ++next;
}
}  // namespace

Font::~Font() {
    Close();
}

// Moving the vector hands over its buffer, so open faces still read valid memory. The source is
// emptied so that its destructor closes none of them.
Font::Font(Font&& other) noexcept
    : _path(std::move(other._path)), _data(std::move(other._data)), _faces(std::move(other._faces)), _id(other._id) {
    other._faces.clear();
    other._data.clear();
    other._id = 0;
}

Font& Font::operator=(Font&& other) noexcept {
    if (this != &other) {
        Close();
        _path = std::move(other._path);
        _data = std::move(other._data);
        _faces = std::move(other._faces);
        _id = other._id;
        other._faces.clear();
        other._data.clear();
        other._id = 0;
    }
    return *this;
}

void Font::Close() {
    for (auto& [size, face] : _faces)
        if (face) TTF_CloseFont(face);
    _faces.clear();
}

Font Font::Load(const std::string& path) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        engine::Log::Error("FONT: failed to start SDL_ttf: " + std::string(TTF_GetError()));
        return {};
    }
    std::string why;
    std::optional<std::string> text = files::ReadRegularFile(path, MaxFontBytes, why);
    // An empty file reads without an error, so the reason is filled in here.
    if (text && text->empty()) why = "is empty";
    if (!text || text->empty()) {
        engine::Log::Error("FONT: failed to load " + path + ": the file " + why);
        return {};
    }
    std::vector<unsigned char> bytes(text->begin(), text->end());
    Font font;
    font._path = path;
    font._data = std::move(bytes);
    font._id = NextFontId();
    // Open one size now, so a file that is not a font fails here and not at the first draw.
    if (!font.AtSize(16)) {
        engine::Log::Error("FONT: failed to load " + path + ": " + std::string(TTF_GetError()));
        return {};
    }
    return font;
}

TTF_Font* Font::AtSize(int pixelSize) const {
    if (!IsValid()) return nullptr;
    // Clamped before the lookup, so requests for 600 and 512 share one face.
    pixelSize = std::clamp(pixelSize, MinPixelSize, MaxPixelSize);
    auto it = _faces.find(pixelSize);
    if (it != _faces.end()) return it->second;
    // The stream reads _data in place; the 1 passed below makes SDL_ttf close the stream itself.
    SDL_RWops* rw = SDL_RWFromConstMem(_data.data(), static_cast<int>(_data.size()));
    TTF_Font* face = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
    _faces.emplace(pixelSize, face);  // a failure is remembered too, so it is not retried every frame
    return face;
}

engine::Vec2 Font::Measure(std::string_view text, int pixelSize) const {
    TTF_Font* face = AtSize(pixelSize);
    if (!face || text.empty()) return {};
    int widest = 0, lines = 0;
    std::string line;
    size_t start = 0;
    // With <=, a trailing newline counts as one more empty line: "a\n" measures two lines.
    while (start <= text.size()) {
        size_t end = std::min(text.find('\n', start), text.size());
        line.assign(text.substr(start, end - start));
        int w = 0, h = 0;
        if (!line.empty() && TTF_SizeUTF8(face, line.c_str(), &w, &h) == 0) widest = std::max(widest, w);
        ++lines;
        start = end + 1;
    }
    // Only lines after the first add the line skip: height 20 and skip 24 give 68 for three lines.
    float height = static_cast<float>(TTF_FontHeight(face) + (lines - 1) * TTF_FontLineSkip(face));
    return {static_cast<float>(widest), height};
}

}  // namespace render
