/*
 * Turns a JSON text into AdNetworkSettings by starting from the built-in values and overwriting
 * what the text states correctly. LoadFile reads the file under a size cap and hands the text to
 * Parse, which walks the root object with a Reader. The Reader's field methods take a parent
 * object, a key and the field to fill: a missing key is passed over silently, a bad value is
 * logged, and either way the field keeps what it had. One wrong key therefore does not cost the
 * others.
 */
#include "platform/services/ad_network_settings.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "platform/engine/log.h"
#include "platform/files/read_file.h"

namespace services {
namespace {

using Json = nlohmann::json;

// The shipped settings are a few hundred bytes.
constexpr size_t MaxSettingsBytes = 1u << 20;

struct Reader {
    const std::string& source;
    void Error(const std::string& what) const { engine::Log::Error("ADS: " + source + ": " + what); }

    // Both bounds are allowed and whole numbers pass too: with 0 to 1, the values 0, 0.5 and 1 are
    // taken, while 1.5 is logged and dropped, not clamped. The contains check must come first,
    // because operator[] on a const Json is undefined for a missing key.
    void Number(const Json& obj, const char* key, double& out, double lo, double hi) const {
        if (!obj.contains(key)) return;
        const Json& v = obj[key];
        if (!v.is_number() || v.get<double>() < lo || v.get<double>() > hi) {
            Error(std::string("'") + key + "' must be a number from " + std::to_string(lo) + " to " +
                  std::to_string(hi));
            return;
        }
        out = v.get<double>();
    }
    // A number written as 5.0 is a float to the parser and is refused here. An unsigned value past
    // the int64_t range turns negative in get and so falls below lo, which is 0 in the calls
    // below. The final cast keeps the value only while hi fits I, so pick hi by the field's type.
    template <class I>
    void Integer(const Json& obj, const char* key, I& out, int64_t lo, int64_t hi) const {
        if (!obj.contains(key)) return;
        const Json& v = obj[key];
        if (!v.is_number_integer() || v.get<int64_t>() < lo || v.get<int64_t>() > hi) {
            Error(std::string("'") + key + "' must be a whole number from " + std::to_string(lo) + " to " +
                  std::to_string(hi));
            return;
        }
        out = static_cast<I>(v.get<int64_t>());
    }
    void Bool(const Json& obj, const char* key, bool& out) const {
        if (!obj.contains(key)) return;
        if (!obj[key].is_boolean()) return Error(std::string("'") + key + "' must be true or false");
        out = obj[key].get<bool>();
    }
    void Text(const Json& obj, const char* key, std::string& out) const {
        if (!obj.contains(key)) return;
        if (!obj[key].is_string()) return Error(std::string("'") + key + "' must be a string");
        out = obj[key].get<std::string>();
    }

    void Format(const Json& obj, const char* key, FormatSettings& f) const {
        if (!obj.contains(key)) return;
        const Json& v = obj[key];
        if (!v.is_object()) return Error(std::string("'") + key + "' must be an object");
        Number(v, "fill", f.fill, 0, 1);
        Integer(v, "failFirst", f.failFirst, 0, 1000000);
        Integer(v, "paidMicros", f.paidMicros, 0, int64_t(1) << 40);
        // Number fills a double, so the float field goes through a local; for a missing or bad key
        // the old value comes back unchanged.
        double seconds = f.adSeconds;
        Number(v, "adSeconds", seconds, 0.5, 120);
        f.adSeconds = static_cast<float>(seconds);
    }

    void Network(const Json& root, const char* key, NetworkSettings& n) const {
        if (!root.contains(key)) return;
        const Json& v = root[key];
        if (!v.is_object()) return Error(std::string("'") + key + "' must be an object");
        Text(v, "name", n.name);
        Number(v, "initSeconds", n.initSeconds, 0, 60);
        Number(v, "loadSeconds", n.loadSeconds, 0, 60);
        Number(v, "callbackSeconds", n.callbackSeconds, 0, 10);
        Bool(v, "initFails", n.initFails);
        Bool(v, "supported", n.supported);
        Text(v, "failureMessage", n.failureMessage);
        Text(v, "currency", n.currency);
        Integer(v, "seed", n.seed, 0, 0xffffffffll);
        if (v.contains("adapters")) {
            const Json& a = v["adapters"];
            if (!a.is_array()) {
                Error("'adapters' must be a list");
            } else {
                // A valid list replaces the built-in adapters as a whole, so an empty list leaves
                // none. Clearing after the array check keeps the old ones when the key has the
                // wrong kind.
                n.adapters.clear();
                for (const Json& e : a) {
                    if (!e.is_object() || !e.contains("name") || !e["name"].is_string()) {
                        Error("an adapter needs a \"name\"");
                        continue;
                    }
                    // An adapter counts as ready unless told otherwise; a "ready" of the wrong
                    // kind is logged and leaves it ready.
                    bool ready = true;
                    Bool(e, "ready", ready);
                    n.adapters.push_back(
                        {e["name"].get<std::string>(), ready ? AdapterState::Ready : AdapterState::NotReady});
                }
            }
        }
        Format(v, "appOpen", n.appOpen);
        Format(v, "banner", n.banner);
        Format(v, "interstitial", n.interstitial);
        Format(v, "rewarded", n.rewarded);
    }
};

}  // namespace

const FormatSettings& NetworkSettings::Format(AdFormat f) const {
    switch (f) {
        case AdFormat::AppOpen:
            return appOpen;
        case AdFormat::Banner:
            return banner;
        case AdFormat::Interstitial:
            return interstitial;
        case AdFormat::Rewarded:
            return rewarded;
    }
    // Reached only by a value outside the enumerators.
    return interstitial;
}

AdNetworkSettings AdNetworkSettings::Defaults() {
    AdNetworkSettings s;
    s.primary.name = "LocalAds";
    s.primary.adapters = {{"LocalAds", AdapterState::Ready}, {"LocalMediation", AdapterState::Ready}};
    s.backup.name = "LocalBackupAds";
    // The primary keeps seed 1 from its member initialiser, so the two networks start from
    // different seeds.
    s.backup.seed = 2;
    return s;
}

AdNetworkSettings AdNetworkSettings::Parse(const std::string& text, const std::string& source) {
    AdNetworkSettings s = Defaults();
    Reader r{source};
    // The false turns exceptions off: broken text yields a discarded value, which the next test
    // answers with the defaults.
    Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        r.Error("not a JSON object; using the built-in settings");
        return s;
    }
    r.Network(root, "primary", s.primary);
    r.Network(root, "backup", s.backup);
    if (root.contains("services")) {
        const Json& v = root["services"];
        if (!v.is_object()) {
            r.Error("'services' must be an object");
        } else {
            r.Number(v, "latencySeconds", s.servicesLatencySeconds, 0, 60);
            // Stays empty when the key is missing or not a string, so the built-in status is kept
            // without a second error line.
            std::string status;
            r.Text(v, "dependencyStatus", status);
            if (!status.empty() && !ParseDependencyStatus(status, s.dependencyStatus))
                r.Error("unknown dependencyStatus '" + status + "'");
        }
    }
    return s;
}

AdNetworkSettings AdNetworkSettings::LoadFile(const std::filesystem::path& path) {
    std::string why;
    std::optional<std::string> text = files::ReadRegularFile(path, MaxSettingsBytes, why);
    if (!text) {
        engine::Log::Error("ADS: cannot read " + path.string() + ": " + why + "; using the built-in settings");
        return Defaults();
    }
    return Parse(*text, path.filename().string());
}

}  // namespace services
