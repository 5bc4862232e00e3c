#include "level_variety.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <set>

namespace tools {
namespace {

using nlohmann::json;

// The weights of the three parts of a signature, and the distances at which a part has nothing
// in common any more: figures 3 units apart (a third of the screen's width), shots 20° apart.
constexpr float MechanicsWeight = 0.4f;
constexpr float LayoutWeight = 0.35f;
constexpr float PlanWeight = 0.25f;
constexpr float LayoutApart = 3.0f;
constexpr float AnglesApart = 20.0f;

json PlaceJson(Place p) {
    return json::array({p.x, p.y});
}

Place PlaceOf(const json& j) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return {};
    return {j[0].get<float>(), j[1].get<float>()};
}

float Distance(Place a, Place b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

float Closeness(float distance, float apart) {
    return std::clamp(1.0f - distance / apart, 0.0f, 1.0f);
}

float MechanicsLikeness(const Signature& a, const Signature& b) {
    std::set<std::string> sa(a.mechanics.begin(), a.mechanics.end()), sb(b.mechanics.begin(), b.mechanics.end());
    std::set<std::string> both, either = sa;
    for (const std::string& m : sb) (sa.count(m) ? both : either).insert(m);
    return either.empty() ? 1.0f : static_cast<float>(both.size()) / static_cast<float>(either.size());
}

// The largest total closeness of the zombies `few[from..]`, each matched with a different one of
// `many` (those not yet `taken`): every matching is tried, as a level has only a few zombies.
float BestMatch(const std::vector<Place>& few, const std::vector<Place>& many, size_t from, std::vector<bool>& taken) {
    if (from == few.size()) return 0.0f;
    float best = 0;
    for (size_t i = 0; i < many.size(); ++i) {
        if (taken[i]) continue;
        taken[i] = true;
        best = std::max(best,
                        Closeness(Distance(few[from], many[i]), LayoutApart) + BestMatch(few, many, from + 1, taken));
        taken[i] = false;
    }
    return best;
}

// Each zombie of the level with fewer is matched with one of the other, the matching that puts
// them closest (so the likeness is the same whichever level comes first); a zombie the other
// level lacks counts as far apart.
float LayoutLikeness(const Signature& a, const Signature& b) {
    const std::vector<Place>& few = a.zombies.size() <= b.zombies.size() ? a.zombies : b.zombies;
    const std::vector<Place>& many = a.zombies.size() <= b.zombies.size() ? b.zombies : a.zombies;
    std::vector<bool> taken(many.size(), false);
    float sum = BestMatch(few, many, 0, taken);
    int parts = static_cast<int>(many.size());
    if (a.hostage && b.hostage) {
        sum += Closeness(Distance(*a.hostage, *b.hostage), LayoutApart);
        ++parts;
    } else if (a.hostage || b.hostage) {
        ++parts;
    }
    sum += Closeness(Distance(a.archer, b.archer), LayoutApart);
    ++parts;
    return sum / static_cast<float>(parts);
}

// Shot by shot in order; a shot the other plan lacks, or timed in one plan only, counts as apart.
float PlanLikeness(const Signature& a, const Signature& b) {
    size_t n = std::max(a.angles.size(), b.angles.size());
    if (n == 0) return 1.0f;
    float sum = 0;
    for (size_t i = 0; i < std::min(a.angles.size(), b.angles.size()); ++i) {
        bool sameMoment = (i < a.timed.size() && a.timed[i]) == (i < b.timed.size() && b.timed[i]);
        if (sameMoment) sum += Closeness(std::fabs(a.angles[i] - b.angles[i]), AnglesApart);
    }
    return sum / static_cast<float>(n);
}

}  // namespace

std::string ToText(const Signature& s) {
    json j;
    j["level"] = s.level;
    j["mechanics"] = s.mechanics;
    j["archer"] = PlaceJson(s.archer);
    if (s.hostage) j["hostage"] = PlaceJson(*s.hostage);
    j["zombies"] = json::array();
    for (Place z : s.zombies) j["zombies"].push_back(PlaceJson(z));
    j["angles"] = s.angles;
    j["timed"] = s.timed;
    return j.dump();
}

std::optional<Signature> SignatureFromText(const std::string& text) {
    json j = json::parse(text, nullptr, false);
    if (!j.is_object()) return std::nullopt;
    Signature s;
    try {
        s.level = j.at("level").get<int>();
        s.mechanics = j.at("mechanics").get<std::vector<std::string>>();
        s.archer = PlaceOf(j.at("archer"));
        if (j.contains("hostage")) s.hostage = PlaceOf(j["hostage"]);
        for (const json& z : j.at("zombies")) s.zombies.push_back(PlaceOf(z));
        s.angles = j.at("angles").get<std::vector<float>>();
        s.timed = j.at("timed").get<std::vector<bool>>();
    } catch (const json::exception&) {
        return std::nullopt;
    }
    return s;
}

float Likeness(const Signature& a, const Signature& b) {
    return MechanicsWeight * MechanicsLikeness(a, b) + LayoutWeight * LayoutLikeness(a, b) +
           PlanWeight * PlanLikeness(a, b);
}

std::vector<std::string> NearCopies(const std::vector<Signature>& levels) {
    std::vector<std::string> out;
    char buf[200];
    for (size_t i = 0; i < levels.size(); ++i)
        for (size_t k = i + 1; k < levels.size(); ++k) {
            const Signature& a = levels[i];
            const Signature& b = levels[k];
            float like = Likeness(a, b);
            if (like < NearCopyLikeness) continue;
            std::snprintf(buf, sizeof buf,
                          "levels %d and %d are near-copies: likeness %.2f (mechanics %.2f, layout %.2f, plan %.2f)",
                          a.level, b.level, like, MechanicsLikeness(a, b), LayoutLikeness(a, b), PlanLikeness(a, b));
            out.emplace_back(buf);
        }
    return out;
}

}  // namespace tools
