/*
 * Turns the text of the promotion list into checked AdsInfor records. ParseCrossList cuts the text
 * into records and each record into fields with Split, then tests the fields in turn; the first
 * failed test logs the reason and drops that record alone, so one bad entry does not cost the
 * rest.
 */
#include "services/ads_infor.h"

#include <charconv>

#include "platform/engine/log.h"
#include "platform/services/http_client.h"

namespace game {
namespace {

// Keeps empty parts: "a;b;" gives "a", "b" and "", and an empty text gives one empty part.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(separator, start);
        if (at == std::string::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

// The first-character test turns away "-5", which from_chars would accept. "12a" fails because the
// end is not reached, and 2147483648 fails as out of range.
bool ParseId(const std::string& s, int32_t& out) {
    if (s.empty() || s[0] < '0' || s[0] > '9') return false;  // no sign, no space
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

}  // namespace

std::vector<AdsInfor> ParseCrossList(const std::string& text) {
    std::vector<AdsInfor> list;
    if (text.empty()) return list;
    std::vector<std::string> records = Split(text, ';');
    for (size_t i = 0; i < records.size(); ++i) {
        if (records[i].empty()) continue;
        // Counts accepted records, not skipped ones. It follows the empty-record test, so a
        // trailing ";" after the 64th record logs nothing.
        if (list.size() == MaxCrossRecords) {
            engine::Log::Error("CROSS: \"ad_inhouse\" holds more than " + std::to_string(MaxCrossRecords) +
                               " records; those from record " + std::to_string(i) + " on are left out");
            break;
        }
        std::vector<std::string> f = Split(records[i], '-');
        std::string where = "CROSS: \"ad_inhouse\" record " + std::to_string(i) + " skipped: ";
        int32_t id = 0;
        // This test comes first because the later ones read f[0] to f[3]. Fields past the fourth
        // are ignored.
        if (f.size() < 4) {
            engine::Log::Error(where + "it has " + std::to_string(f.size()) + " of the 4 fields");
        } else if (!ParseId(f[0], id)) {
            engine::Log::Error(where + "its ID '" + f[0].substr(0, 32) + "' is not a whole number");
        } else if (!services::IsHttpUrl(f[1])) {
            engine::Log::Error(where + "its clip address is not http or https");
        } else if (!services::IsHttpUrl(f[2])) {
            engine::Log::Error(where + "its store address is not http or https");
        } else {
            // The constructor takes the clip address before the store address, the reverse of the
            // order in which the struct declares them.
            list.emplace_back(id, f[1], f[2], f[3]);
        }
    }
    return list;
}

}  // namespace game
