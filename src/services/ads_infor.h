#pragma once
// One promoted game, and the "ad_inhouse" list of them: records separated by ";", each of four
// fields separated by "-" (ID, clip address, store address, name), split plainly, without escapes.

#include <cstdint>
#include <string>
#include <vector>

namespace game {

struct AdsInfor {
    int32_t ID = 0;
    std::string GameUrl;
    std::string videoUrl;
    std::string NameGame;

    AdsInfor() = default;
    AdsInfor(int32_t id, std::string video, std::string gameUrl, std::string name)
        : ID(id), GameUrl(std::move(gameUrl)), videoUrl(std::move(video)), NameGame(std::move(name)) {}

    template <class V>
    static void Fields(V& v) {
        v("ID", &AdsInfor::ID);
        v("GameUrl", &AdsInfor::GameUrl);
        v("videoUrl", &AdsInfor::videoUrl);
        v("NameGame", &AdsInfor::NameGame);
    }
};

// The most records read from one list: each may cost a download, and a list of thousands (which
// fits in the remote configuration's size cap) would be thousands of them.
constexpr size_t MaxCrossRecords = 64;

// The valid records in order. A record with fewer than four fields, an ID that is not a decimal
// 32-bit integer, or a clip or store address that is not http(s) is skipped with a "CROSS:" error
// line naming its position; an empty record (the one after a trailing ";") is skipped silently.
// Records past the first MaxCrossRecords are left out, with one line.
std::vector<AdsInfor> ParseCrossList(const std::string& text);

}  // namespace game
