// contact_sheet: draws each given level as the player first sees it (at 540x960, a moment after it
// loads) with the mechanics it uses written under it, shrinks the pictures and lays them out in one
// PNG, for reviewing many levels at a glance. Empty levels get a dark tile.
//
//     contact_sheet [--assets DIR] [--out FILE] [--columns N] [--shrink K] [N | A-B]...
//
// Exits 1 when the picture cannot be made, 2 on a bad command line.

#include <SDL2/SDL_hints.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "check_scene.h"
#include "core/game_controller.h"
#include "level_data.h"
#include "level_mechanics.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/render/font.h"
#include "platform/render/png_writer.h"
#include "platform/render/renderer.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/text_style.h"
#include "ui/ui_controller.h"

namespace {

constexpr int TotalLevel = 80;
constexpr int Width = 540, Height = 960;
constexpr float FrameTime = 1.0f / 60.0f;
constexpr float SettleSeconds = 0.5f;  // the level's first frames: bodies settle, animations start
constexpr int Gap = 6;                 // pixels between thumbnails
constexpr int CaptionSize = 44;        // pixels, on the full-size frame
constexpr float CaptionLine = 52;      // pixels from one caption line to the next
constexpr int Band = 4 * 52 + 24;      // the caption band under a frame: four lines of mechanics

struct Options {
    std::string assets = DD_ASSETS_DIR;
    std::string out = "contact_sheet.png";
    int columns = 8;
    int shrink = 2;
    std::vector<int> levels;
};

bool Number(const char* s, int lo, int hi, int& out) {
    char* end = nullptr;
    long v = std::strtol(s, &end, 10);
    if (!end || *end != '\0' || end == s || v < lo || v > hi) return false;
    out = static_cast<int>(v);
    return true;
}

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        bool hasValue = i + 1 < argc;
        if (a == "--assets" && hasValue) {
            o.assets = argv[++i];
        } else if (a == "--out" && hasValue) {
            o.out = argv[++i];
        } else if (a == "--columns" && hasValue) {
            if (!Number(argv[++i], 1, 20, o.columns)) return false;
        } else if (a == "--shrink" && hasValue) {
            if (!Number(argv[++i], 1, 8, o.shrink)) return false;
        } else {
            size_t dash = a.find('-', 1);
            int from = 0, to = 0;
            if (!Number(a.substr(0, dash).c_str(), 1, TotalLevel, from)) return false;
            to = from;
            if (dash != std::string::npos && !Number(a.substr(dash + 1).c_str(), from, TotalLevel, to)) return false;
            for (int n = from; n <= to; ++n) o.levels.push_back(n);
        }
    }
    if (o.levels.empty())
        for (int n = 1; n <= TotalLevel; ++n) o.levels.push_back(n);
    return true;
}

// A box-filtered copy `k` times smaller, pasted into the sheet at (x0, y0).
void PasteShrunk(const render::RgbaImage& from, int k, render::RgbaImage& sheet, int x0, int y0) {
    int w = from.width / k, h = from.height / k;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int sum[3] = {0, 0, 0};
            for (int dy = 0; dy < k; ++dy)
                for (int dx = 0; dx < k; ++dx) {
                    render::Rgba8 p = from.At(x * k + dx, y * k + dy);
                    sum[0] += p.r;
                    sum[1] += p.g;
                    sum[2] += p.b;
                }
            size_t at =
                (static_cast<size_t>(y0 + y) * static_cast<size_t>(sheet.width) + static_cast<size_t>(x0 + x)) * 4;
            for (int c = 0; c < 3; ++c)
                sheet.pixels[at + static_cast<size_t>(c)] = static_cast<uint8_t>(sum[c] / (k * k));
            sheet.pixels[at + 3] = 255;
        }
}

void Caption(render::Renderer& r, const render::Font& font, const std::string& text, float y) {
    render::TextStyle style;
    style.hAlign = render::HAlign::Center;
    style.color = engine::Color::Hex(0x000000);
    r.DrawText(font, text, {Width / 2.0f + 3, y + 3}, CaptionSize, style);  // a shadow keeps it readable on any sky
    style.color = engine::Color::Hex(0xfff3b0);
    r.DrawText(font, text, {Width / 2.0f, y}, CaptionSize, style);
}

// The mechanics, as many a line as fit the width (a late level lists many), from the band's top.
void MechanicsBand(render::Renderer& r, const render::Font& font, const std::vector<std::string>& names) {
    r.Clear(engine::Color::Hex(0x23232c));
    std::vector<std::string> lines;
    for (const std::string& name : names) {
        std::string longer = lines.empty() ? name : lines.back() + ", " + name;
        if (!lines.empty() && font.Measure(longer + ",", CaptionSize).x <= Width - 20)
            lines.back() = longer;
        else
            lines.push_back(name);
    }
    for (size_t l = 0; l < lines.size(); ++l)
        Caption(r, font, lines[l] + (l + 1 == lines.size() ? "" : ","), 12 + CaptionLine * static_cast<float>(l));
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!Parse(argc, argv, o)) {
        std::fprintf(stderr,
                     "usage: contact_sheet [--assets DIR] [--out FILE] [--columns 1-20] [--shrink 1-8] "
                     "[N | A-B]...   (levels 1-%d)\n",
                     TotalLevel);
        return 2;
    }
    engine::Log::SetSink([](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error)
            std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    });
    std::unique_ptr<engine::Scene> owned = tools::OpenCheckScene(o.assets, "contact_sheet");
    if (!owned) return 1;
    engine::Scene& scene = *owned;
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    auto renderer = render::Renderer::CreateOffscreen(Width, Height);
    auto bandRenderer = render::Renderer::CreateOffscreen(Width, Band);
    render::Font font = render::Font::Load(engine::Resources::FileFor("Fonts/DejaVuSans-Bold", ".ttf").string());
    if (!renderer || !bandRenderer || !font.IsValid()) {
        std::fprintf(stderr, "contact_sheet: no off-screen renderer or font\n");
        return 1;
    }
    render::SceneRenderer sceneRenderer;
    game::GameController& gc = *game::GameController::instance;

    int count = static_cast<int>(o.levels.size());
    int columns = std::min(o.columns, count), rows = (count + columns - 1) / columns;
    int tw = Width / o.shrink, th = Height / o.shrink, bh = Band / o.shrink;
    render::RgbaImage sheet;
    sheet.width = columns * (tw + Gap) + Gap;
    sheet.height = rows * (th + bh + Gap) + Gap;
    sheet.pixels.assign(static_cast<size_t>(sheet.width) * static_cast<size_t>(sheet.height) * 4, 40);
    for (size_t i = 3; i < sheet.pixels.size(); i += 4) sheet.pixels[i] = 255;

    for (int i = 0; i < count; ++i) {
        int n = o.levels[static_cast<size_t>(i)];
        int x0 = Gap + (i % columns) * (tw + Gap), y0 = Gap + (i / columns) * (th + bh + Gap);
        gc.DestroyLevel();
        // The headless game starts as a first launch, whose tutorial card would sit on every
        // thumbnail: a player who reaches a level has left the one before through its end, which
        // puts the card away. Levels 1 and 2 open their own card again as they load.
        if (game::UIController* ui = game::UIController::instance; ui && ui->tutorialPopup)
            ui->tutorialPopup->OnClose();
        scene.RunFor(FrameTime, FrameTime);
        if (tools::IsEmptyLevel(n)) {
            renderer->Clear(engine::Color::Hex(0x15151c));
            Caption(*renderer, font, "Level " + std::to_string(n), Height / 2.0f - 60);
            Caption(*renderer, font, "empty: a data error", Height / 2.0f);
        } else {
            gc.LoadLevel(n);
            scene.RunFor(SettleSeconds, FrameTime);
            sceneRenderer.Draw(scene, *renderer);
            std::vector<std::string> names;
            if (gc.currentLevelObject) names = tools::Mechanics(*gc.currentLevelObject);
            MechanicsBand(*bandRenderer, font, names);
            PasteShrunk(bandRenderer->CaptureRgba(), o.shrink, sheet, x0, y0 + th);
        }
        PasteShrunk(renderer->CaptureRgba(), o.shrink, sheet, x0, y0);
    }
    gc.DestroyLevel();
    if (!render::WritePng(o.out, sheet, render::PngChannels::Rgb)) return 1;
    std::printf("contact_sheet: %d level(s) in %s (%dx%d)\n", count, o.out.c_str(), sheet.width, sheet.height);
    return 0;
}
