/*
 * Finds animation names and sound clips that a level names but nothing provides, and reads and
 * rewrites the hinted shots kept in the level's JSON. The name check first walks the level and its
 * templates recursively into one set of gathered names, then compares these with the skeletons'
 * animations and the sound files on disk. The hint functions both reach their fields through the
 * root's MainLevel component. Reading goes through the engine's resources, while writing parses
 * the file itself, edits that document and replaces the file whole.
 */
#include "level_data.h"

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/engine/field_codec.h"
#include "platform/engine/resources.h"

namespace tools {
namespace {

using engine::Json;

// Names gathered from a level and every template it reaches.
struct Names {
    // Paths in `visited` are marked before loading, so the recursion ends even when templates name
    // each other.
    std::set<std::string> skeletons, objects, visited;
    std::vector<std::pair<std::string, std::string>> animations;  // name, where it is named
    std::vector<std::pair<std::string, std::string>> clips;
};

// The length test keeps a bare "Anim" from counting: "playerAnim" matches, "Anim" does not.
bool NamesAnimation(const std::string& key) {
    return key == "animationName" || (key.size() > 4 && key.ends_with("Anim"));
}

// Declared ahead because Gather and GatherTemplate call each other.
void Gather(const Json& j, const std::string& where, Names& names);

void GatherTemplate(const std::string& path, Names& names) {
    if (!names.visited.insert(path).second) return;  // a template named twice, or a cycle
    auto doc = engine::Resources::LoadJson(path);
    if (doc) Gather(*doc, path, names);
}

// `where` stays the path of the file being walked, at whatever depth, so a message names the file
// and the nearest key but not the object in between.
void Gather(const Json& j, const std::string& where, Names& names) {
    if (j.is_array()) {
        for (const Json& e : j) Gather(e, where, names);
        return;
    }
    if (!j.is_object()) return;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        const Json& v = it.value();
        if (v.is_string()) {
            const std::string s = v.get<std::string>();
            if (key == "template")
                GatherTemplate(s, names);
            else if (key == "skeletonData")
                names.skeletons.insert(s);
            else if (key == "name")
                names.objects.insert(s);
            else if (NamesAnimation(key))
                names.animations.emplace_back(s, where + " (" + key + ")");
            // Tested apart from the chain above, since a sound path may sit under any key, even
            // one already handled there.
            if (s.starts_with("Sounds/")) names.clips.emplace_back(s, where + " (" + key + ")");
        } else if (v.is_array()) {
            // Strings directly in an array have no key of their own, so they are picked up here
            // under the array's key. The recursive call below ignores bare strings, so none is
            // counted twice.
            for (const Json& e : v)
                if (e.is_string() && e.get<std::string>().starts_with("Sounds/"))
                    names.clips.emplace_back(e.get<std::string>(), where + " (" + key + ")");
            Gather(v, where, names);
        } else {
            Gather(v, where, names);
        }
    }
}

// Short things stay on one line: a value whose members are scalars or arrays of scalars, or any
// value shorter than 90 characters; the rest is indented, so a written level still reads like a
// hand-made one.
// nlohmann writes {"a":1,"b":[1,2]}; a person writes {"a": 1, "b": [1, 2]}.
std::string Spaced(const std::string& dump) {
    std::string out;
    bool inString = false;
    for (size_t i = 0; i < dump.size(); ++i) {
        char c = dump[i];
        out += c;
        if (c == '"' && (i == 0 || dump[i - 1] != '\\')) inString = !inString;
        if (!inString && (c == ',' || c == ':')) out += ' ';
    }
    return out;
}

// An empty array counts as flat.
bool IsFlatArray(const Json& j) {
    for (const Json& e : j)
        if (e.is_structured()) return false;
    return true;
}

// Iterating an object yields its values. So [[1, 2], [3, 4]] is flat, while {"a": {"b": 1}} and
// [[[1]]] are not.
bool IsFlat(const Json& j) {
    if (!j.is_structured()) return true;
    for (const Json& e : j)
        if (e.is_object() || (e.is_array() && !IsFlatArray(e))) return false;
    return true;
}

void WriteJson(std::ostream& out, const Json& j, int indent) {
    std::string dump = Spaced(j.dump());
    // Both limits measure the spaced text. A flat value of 100 characters stays on one line at
    // indent 8 (108) but is broken up at indent 20 (120); one that is not flat must also be under
    // 90. A key already written on the line is not counted.
    if (dump.size() + static_cast<size_t>(indent) < 118 && (IsFlat(j) || dump.size() < 90)) {
        out << dump;
        return;
    }
    std::string pad(static_cast<size_t>(indent) + 2, ' ');
    bool object = j.is_object();
    out << (object ? "{\n" : "[\n");
    size_t i = 0;
    for (auto it = j.begin(); it != j.end(); ++it, ++i) {
        out << pad;
        // Dumping the key as a JSON string quotes and escapes it. Only objects have keys to ask
        // for, hence the test.
        if (object) out << Json(it.key()).dump() << ": ";
        WriteJson(out, it.value(), indent + 2);
        out << (i + 1 < j.size() ? ",\n" : "\n");
    }
    out << std::string(static_cast<size_t>(indent), ' ') << (object ? "}" : "]");
}

// The pointer leads into `doc`, so edits through it change the document, and it is valid only
// while `doc` lives and its components stay in place.
Json* MainLevelOf(Json& doc) {
    if (!doc.contains("root") || !doc["root"].contains("components")) return nullptr;
    for (Json& c : doc["root"]["components"])
        if (c.is_object() && c.value("type", "") == "MainLevel") return &c;
    return nullptr;
}

// Two decimals, rounded in double so that the file says 12.34 rather than 12.340000152587891.
double Rounded(float v) {
    return std::round(static_cast<double>(v) * 100.0) / 100.0;
}

}  // namespace

std::string LevelPath(int level) {
    return "Levels/Level_" + std::to_string(level);
}

// Only the root's children count: a root that carries components but no children is still empty.
bool IsEmptyLevel(int level) {
    auto doc = engine::Resources::LoadJson(LevelPath(level));
    if (!doc || !doc->contains("root")) return false;  // a broken file is an error, not "to be made"
    const Json& root = (*doc)["root"];
    return !root.contains("children") || root["children"].empty();
}

// Animation names of all the skeletons are pooled, so a name passes when any one of them has it,
// not necessarily the one on the object that names it.
std::vector<std::string> MissingNames(int level) {
    Names names;
    GatherTemplate(LevelPath(level), names);
    std::set<std::string> animations;
    std::vector<std::string> out;
    for (const std::string& s : names.skeletons) {
        auto doc = engine::Resources::LoadJson(s);
        if (!doc) {
            out.push_back("ANIM: skeleton '" + s + "' does not exist");
            continue;
        }
        if (doc->contains("animations") && (*doc)["animations"].is_object())
            for (auto it = (*doc)["animations"].begin(); it != (*doc)["animations"].end(); ++it)
                animations.insert(it.key());
    }
    // Keyed by name and place together: a name missing in two places gives two lines, but repeated
    // under the same key of one file gives one.
    std::set<std::string> said;
    for (const auto& [name, where] : names.animations) {
        // Fields such as playerAnim name the object that carries the animation, not an animation.
        if (name.empty() || name == "." || name.find('/') != std::string::npos || names.objects.count(name)) continue;
        if (!animations.count(name) && said.insert(name + where).second)
            out.push_back("ANIM: animation '" + name + "' named by " + where + " is in none of the level's skeletons");
    }
    for (const auto& [clip, where] : names.clips)
        if (!std::filesystem::exists(engine::Resources::FileFor(clip, ".wav")) && said.insert(clip + where).second)
            out.push_back("AUDIO: clip '" + clip + "' named by " + where + " has no file");
    return out;
}

std::vector<Shot> StoredHint(int level) {
    std::vector<Shot> shots;
    auto doc = engine::Resources::LoadJson(LevelPath(level));
    if (!doc) return shots;
    // MainLevelOf needs a document it may change, so it gets a copy and the loaded one stays
    // untouched.
    Json copy = *doc;
    Json* main = MainLevelOf(copy);
    if (!main || !(*main).contains("hintAngles") || !(*main)["hintAngles"].is_array()) return shots;
    const Json& angles = (*main)["hintAngles"];
    const Json waits = main->value("hintWaits", Json::array());
    for (size_t i = 0; i < angles.size(); ++i) {
        Shot s;
        // One bad angle drops the whole hint, because the shots after it only make sense following
        // it.
        if (!angles[i].is_number()) return {};
        s.angle = angles[i].get<float>();
        // A shot without a numeric wait keeps Shot's default.
        if (i < waits.size() && waits[i].is_number()) s.wait = waits[i].get<float>();
        shots.push_back(s);
    }
    return shots;
}

bool WriteHint(int level, const std::vector<Shot>& shots, const std::vector<ShotWindow>& windows, std::string& error) {
    std::filesystem::path file = engine::Resources::FileFor(LevelPath(level));
    std::ifstream in(file);
    // Parsing without exceptions gives a discarded value on bad input, which also covers a file
    // that could not be opened.
    Json doc = Json::parse(in, nullptr, false);
    if (doc.is_discarded()) {
        error = file.filename().string() + " is not JSON";
        return false;
    }
    Json* main = MainLevelOf(doc);
    if (!main) {
        error = file.filename().string() + " has no MainLevel on its root";
        return false;
    }
    Json angles = Json::array(), waits = Json::array();
    bool anyWait = false;
    for (const Shot& s : shots) {
        angles.push_back(Rounded(s.angle));
        waits.push_back(Rounded(s.wait));
        anyWait = anyWait || s.wait > 0;
    }
    (*main)["hintAngles"] = angles;
    // Waits are stored for all shots or for none; erasing them keeps an earlier hint's waits from
    // being paired with the new angles.
    if (anyWait)
        (*main)["hintWaits"] = waits;
    else
        main->erase("hintWaits");
    // Each shot's windows as pairs, in the order of the shots: its aim from and to, its wait from
    // and to (-1, -1 for a shot whose moment does not matter).
    Json aims = Json::array(), times = Json::array();
    bool anyTimed = false;
    for (const ShotWindow& w : windows) {
        // Shot i takes entries 2i and 2i + 1, so the second shot's aim is at 2 and 3.
        aims.push_back(Rounded(w.aimLow));
        aims.push_back(Rounded(w.aimHigh));
        times.push_back(w.timed ? Rounded(w.waitLow) : -1.0);
        times.push_back(w.timed ? Rounded(w.waitHigh) : -1.0);
        anyTimed = anyTimed || w.timed;
    }
    // Old windows go first, whatever follows, since they describe the shots just replaced. New
    // ones are stored only when there is one per shot, or the pairs would not line up.
    main->erase("hintAimWindows");
    main->erase("hintTimeWindows");
    if (windows.size() == shots.size() && !windows.empty()) {
        (*main)["hintAimWindows"] = aims;
        if (anyTimed) (*main)["hintTimeWindows"] = times;
    }
    std::ostringstream text;
    WriteJson(text, doc, 0);
    text << "\n";
    // Written beside the level and renamed over it, so a failed write never leaves half a level.
    std::filesystem::path temp = file;
    temp += ".tmp";
    {
        // The inner scope closes the stream, and so flushes it, before the rename below.
        std::ofstream out(temp, std::ios::trunc);
        out << text.str();
        if (!out) {
            error = "cannot write " + temp.filename().string();
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        error = "cannot replace " + file.filename().string() + ": " + ec.message();
        return false;
    }
    return true;
}

}  // namespace tools
