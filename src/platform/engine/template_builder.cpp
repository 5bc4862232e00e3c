/*
 * Turns parsed JSON documents into object trees in a live scene, and deep-copies trees that
 * already live there. Build and BuildScene check the version, then BuildNode, ApplyNode,
 * ApplyChildren and InstantiateNested call one another down the document, with a LoadContext per
 * file for errors and reference fix-ups and one Expansion for the chain of templates. The tree
 * grows under a temporary holder marked as constructing. After that the fix-ups run, the finished
 * roots move to their real place, and Wake comes last so that no hook sees a half-filled tree.
 * Clone takes the same route, with a CopyContext that maps originals to copies.
 */
#include "platform/engine/template_builder.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/engine/field_codec.h"
#include "platform/engine/layers.h"
#include "platform/engine/lifecycle.h"
#include "platform/engine/log.h"
#include "platform/engine/registry.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"

namespace engine {

// Lets the builder set flags that have no public setter because they skip the hooks.
struct BuildAccess {
    // Writes the flag and refreshes the state derived from it, but calls no Lifecycle function;
    // activation is left to Wake.
    static void SetActiveSelf(Object& o, bool active) {
        o._activeSelf = active;
        o.RefreshActiveInHierarchy();
    }
    static void SetConstructing(Object& o, bool constructing) { o.SetConstructing(constructing); }
};

namespace {

// The outermost file is not counted: the check in InstantiateNested lets `including` grow to 17
// entries, the outermost and 16 nested ones.
constexpr int MaxNesting = 16;  // templates inside templates
// The root is at depth 0 and depth 64 is still built, so a branch can hold 65 objects. A nested
// template's root takes the depth of the node that names it.
constexpr int MaxDepth = 64;    // objects inside objects, across templates: keeps the recursion off the stack's end

// What one Build shares across the template files it expands.
struct Expansion {
    std::vector<std::string> including;  // the files being expanded, outermost first
    // While this is set, the children lists stop early, until the file at that index has given up
    // its instance. For A > B > C > B it is 1, the place of B.
    int cycleAt = -1;                    // index in `including` of a file found inside itself; -1 when none
    bool Aborting() const { return cycleAt >= 0; }
};

bool CheckVersion(const Json& doc, LoadContext& ctx) {
    if (!doc.is_object()) {
        ctx.Error("document is not an object");
        return false;
    }
    auto v = doc.find("version");
    if (v == doc.end() || !v->is_number_integer()) {
        ctx.Error("missing \"version\"");
        return false;
    }
    if (v->get<int>() != TemplateBuilder::FormatVersion) {
        ctx.Error("unsupported version " + PreviewJson(*v));
        return false;
    }
    return true;
}

// Reads the entries in list order. A bad entry is reported and skipped, and the rest of the list
// still applies.
void ApplyComponents(Object& obj, const Json& list, LoadContext& ctx) {
    if (!list.is_array()) {
        ctx.Error("\"components\" of '" + obj.Name() + "' is not a list");
        return;
    }
    for (const Json& entry : list) {
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
            ctx.Error("component of '" + obj.Name() + "' has no type");
            continue;
        }
        std::string type = entry["type"].get<std::string>();
        const ComponentType* info = Registry::Instance().Find(type);
        if (!info) {
            ctx.Error("unknown component type '" + type + "' on '" + obj.Name() + "'");
            continue;
        }
        // Entries on a template instance (or a child of one) change the component it already has.
        Component* target = nullptr;
        // The match is on the exact dynamic type, so an entry naming a base type does not pick up
        // a component of a derived type.
        for (auto& c : obj.Components()) {
            const Component& existing = *c;
            if (std::type_index(typeid(existing)) == info->type) {
                target = c.get();
                break;
            }
        }
        if (!target) target = obj.AddComponent(info->create());
        // Reading one component twice from one file would leave the first read's reference
        // fix-ups pointing into lists the second read replaced.
        if (!ctx.readComponents.insert(target).second) {
            ctx.Error("component type '" + type + "' is listed twice on '" + obj.Name() + "'; the second is ignored");
            continue;
        }
        if (auto en = entry.find("enabled"); en != entry.end()) {
            if (en->is_boolean())
                target->SetEnabledSilently(en->get<bool>());
            else
                ctx.Error("\"enabled\" of " + type + " is not a boolean");
        }
        // While the fields are read, error lines also name the object and the component, as in
        // "Levels/Level_12: Door.Type"; the plain source comes back for the next entry.
        std::string before = ctx.source;
        ctx.source = before + ": " + obj.Name() + "." + type;
        info->Read(entry, *target, ctx);
        ctx.source = before;
    }
}

// Declared ahead because the functions below are mutually recursive: a node may expand a template,
// whose root is a node, whose children are nodes again.
Object* BuildNode(Scene& scene, const Json& node, Object* parent, LoadContext& ctx, Expansion& ex, int depth);
void ApplyNode(Scene& scene, Object& obj, const Json& node, bool fromTemplate, LoadContext& ctx, Expansion& ex,
               int depth);

std::string Chain(const std::vector<std::string>& files, const std::string& last) {
    std::string out;
    for (auto& f : files) out += f + " > ";
    return out + last;
}

// Builds the template at `path` under `parent` with a context of its own, whose error count is
// added to the outer one. Its fix-ups run before BuildNode applies the including file's keys, so
// they resolve against the names the template itself gave, even when the includer then renames the
// root.
Object* InstantiateNested(Scene& scene, const std::string& path, Object* parent, LoadContext& outer, Expansion& ex,
                          int depth) {
    // For A > B > C > B, `including` holds A, B, C and the second B is found at index 1. The
    // document is not loaded again, so the recursion ends here.
    if (auto seen = std::find(ex.including.begin(), ex.including.end(), path); seen != ex.including.end()) {
        outer.Error("template '" + path + "' includes itself (" + Chain(ex.including, path) + "); no instance of it");
        ex.cycleAt = static_cast<int>(seen - ex.including.begin());
        return nullptr;
    }
    if (static_cast<int>(ex.including.size()) > MaxNesting) {
        outer.Error("templates nest deeper than " + std::to_string(MaxNesting) + " at '" + path + "'");
        return nullptr;
    }
    auto doc = Resources::LoadJson(path);
    if (!doc) {
        outer.Error("nested template '" + path + "' could not be loaded");
        return nullptr;
    }
    LoadContext inner;
    inner.source = path;
    if (!CheckVersion(*doc, inner) || !doc->contains("root")) {
        outer.Error("nested template '" + path + "' is not a template");
        return nullptr;
    }
    // The position this file is about to take in `including`, compared with cycleAt once its tree
    // is built.
    int index = static_cast<int>(ex.including.size());
    ex.including.push_back(path);
    Object* root = BuildNode(scene, (*doc)["root"], parent, inner, ex, depth);
    ex.including.pop_back();
    outer.errors += inner.errors;
    // In A > B > C > B, cycleAt is 1. C has index 2, fails this test and returns its partial tree.
    // B has index 1, passes, destroys its own tree with C's part inside, and clears the mark, so A
    // carries on with its other children.
    if (ex.Aborting() && ex.cycleAt >= index) {
        // This file is on the cycle: it makes no instance, and the one that closed the cycle
        // lets its includer go on.
        if (ex.cycleAt == index) ex.cycleAt = -1;
        if (root) scene.DestroyImmediate(root);
        return nullptr;
    }
    // References inside the nested template point into its own tree.
    if (root)
        for (auto& fix : inner.fixups) fix(*root);
    return root;
}

// Makes the object for one node, either empty or from the template it names, and then applies the
// node's own keys on top. Null means the node gave no object; a parent's children list carries on
// with the next entry unless a cycle is being unwound.
Object* BuildNode(Scene& scene, const Json& node, Object* parent, LoadContext& ctx, Expansion& ex, int depth) {
    if (depth > MaxDepth) {
        ctx.Error("objects nest deeper than " + std::to_string(MaxDepth) + "; the rest is left out");
        return nullptr;
    }
    if (!node.is_object()) {
        ctx.Error("object entry is not an object");
        return nullptr;
    }
    Object* obj = nullptr;
    bool fromTemplate = false;
    if (auto t = node.find("template"); t != node.end()) {
        if (!t->is_string()) {
            ctx.Error("\"template\" is not a resource path");
            return nullptr;
        }
        obj = InstantiateNested(scene, t->get<std::string>(), parent, ctx, ex, depth);
        if (!obj) return nullptr;
        fromTemplate = true;
    } else {
        obj = scene.CreateObject("Object", parent);
    }
    ApplyNode(scene, *obj, node, fromTemplate, ctx, ex, depth);
    return obj;
}

// An entry of "children" adds a new object when its parent is one of this file's own, when it
// names its own "template", or when it says "new": true; otherwise it changes the template's child
// of that name.
bool AddsNewChild(const Json& entry, bool parentFromTemplate) {
    if (!parentFromTemplate || entry.contains("template")) return true;
    auto n = entry.find("new");
    return n != entry.end() && n->is_boolean() && n->get<bool>();
}

// Handles two kinds of entry: those that add a child go to BuildNode, and those that change a
// child the template made go straight to ApplyNode.
void ApplyChildren(Scene& scene, Object& obj, const Json& list, bool fromTemplate, LoadContext& ctx, Expansion& ex,
                   int depth) {
    if (!list.is_array()) {
        ctx.Error("\"children\" of '" + obj.Name() + "' is not a list");
        return;
    }
    // New children are appended, so the template's own keep the indexes below this count while the
    // list is worked through.
    size_t templateChildren = obj.ChildCount();  // new children go after these and are never changed
    std::vector<Object*> changed;
    for (const Json& entry : list) {
        // A cycle was found below an earlier entry, and the tree being built here will be thrown
        // away, so the remaining entries are not expanded.
        if (ex.Aborting()) return;
        if (!entry.is_object() || AddsNewChild(entry, fromTemplate)) {
            BuildNode(scene, entry, &obj, ctx, ex, depth + 1);
            continue;
        }
        auto name = entry.find("name");
        if (name == entry.end() || !name->is_string()) {
            ctx.Error("a child entry of '" + obj.Name() +
                      "' names no child of the template to change (a new child needs \"new\": true)");
            continue;
        }
        Object* target = nullptr;
        // The first child of that name wins. The name is the search key and ApplyNode writes the
        // same one back, so such an entry cannot rename a template's child.
        for (size_t i = 0; i < templateChildren && !target; ++i)
            if (obj.Child(i)->Name() == name->get<std::string>()) target = obj.Child(i);
        if (!target) {
            ctx.Error("'" + obj.Name() + "' has no child '" + name->get<std::string>() +
                      "' to change (a new child needs \"new\": true)");
            continue;
        }
        if (std::find(changed.begin(), changed.end(), target) != changed.end()) {
            ctx.Error("child '" + target->Name() + "' of '" + obj.Name() + "' is changed twice; the second is ignored");
            continue;
        }
        changed.push_back(target);
        // This path does not pass through BuildNode, so the depth limit has to be checked here as
        // well.
        if (depth + 1 > MaxDepth) {
            ctx.Error("objects nest deeper than " + std::to_string(MaxDepth) + "; the rest is left out");
            continue;
        }
        ApplyNode(scene, *target, entry, true, ctx, ex, depth + 1);
    }
}

// Sets the keys of `node` on `obj`: on a new object, or over what a template gave it.
void ApplyNode(Scene& scene, Object& obj, const Json& node, bool fromTemplate, LoadContext& ctx, Expansion& ex,
               int depth) {
    // A value of the wrong type fails its branch's condition and falls through to the last else,
    // where one error line reports it; the object keeps what it had for that key.
    for (auto it = node.begin(); it != node.end(); ++it) {
        const std::string& key = it.key();
        const Json& v = it.value();
        Vec3 vec;
        float f = 0;
        if (key == "template" || key == "components" || key == "children") {
            continue;
        } else if (key == "new" && v.is_boolean()) {
            continue;  // read by the parent's children list
        } else if (key == "name" && v.is_string()) {
            obj.SetName(v.get<std::string>());
        } else if (key == "tag" && v.is_string()) {
            obj.SetTag(v.get<std::string>());
        } else if (key == "layer" && (v.is_string() || v.is_number_integer())) {
            int layer = v.is_string() ? Layers::NameToLayer(v.get<std::string>()) : v.get<int>();
            // Names and numbers go through the same range check, so a layer is set only from 0 to
            // Layers::Count - 1.
            if (layer < 0 || layer >= Layers::Count)
                ctx.Error("unknown layer " + PreviewJson(v) + " on '" + obj.Name() + "'");
            else
                obj.SetLayer(layer);
        } else if (key == "active" && v.is_boolean()) {
            BuildAccess::SetActiveSelf(obj, v.get<bool>());
        } else if (key == "position" && FieldCodec<Vec3>::Read(v, vec, ctx)) {
            obj.GetTransform().SetLocalPosition(vec);
        } else if (key == "rotation" && ReadFloat(v, f)) {
            obj.GetTransform().SetLocalRotation(f);
        } else if (key == "scale" && FieldCodec<Vec3>::Read(v, vec, ctx)) {
            // Two numbers scale the plane and leave depth alone: [2, 3] is applied as (2, 3, 1).
            if (v.size() == 2) vec.z = 1;
            obj.GetTransform().SetLocalScale(vec);
        } else {
            // Tells a key that exists but was refused by its branch above from one that has no
            // meaning here, to choose between the two messages.
            bool known = key == "new" || key == "name" || key == "tag" || key == "layer" || key == "active" ||
                         key == "position" || key == "rotation" || key == "scale";
            ctx.Error(std::string(known ? "bad value for '" : "bad key '") + key + "' = " + PreviewJson(v) + " on '" +
                      obj.Name() + "'" + (known ? " (wrong type, or beyond the world box)" : ""));
        }
    }
    // Components and children wait until the loop is over, so the object has its name, layer and
    // transform before they are read, wherever those keys stand in the file.
    if (auto c = node.find("components"); c != node.end()) ApplyComponents(obj, *c, ctx);
    if (auto ch = node.find("children"); ch != node.end()) ApplyChildren(scene, obj, *ch, fromTemplate, ctx, ex, depth);
}

// Clears the constructing mark, then activates the tree if it counts as active. One whose own
// "active" is false, or whose parent is inactive, is not activated here.
void Wake(Object& root) {
    BuildAccess::SetConstructing(root, false);
    if (root.ActiveInHierarchy()) Lifecycle::Activate(root);
}

}  // namespace

// Counts and logs but does not stop the load; the caller decides whether to skip a key, an entry
// or the whole document.
void LoadContext::Error(const std::string& what) {
    ++errors;
    Log::Error("TEMPLATE: " + source + ": " + what);
}

// Walks from the target up to the root, putting each name in front: for Handle inside Door the
// path is "Handle", then "Door/Handle". The root's own name is left out, and the root itself is
// ".".
std::string SaveContext::PathOf(const Object* target) const {
    if (!target) return {};
    if (target == root) return ".";
    std::string path;
    for (const Object* o = target; o && o != root; o = o->Parent())
        path = path.empty() ? o->Name() : o->Name() + "/" + path;
    return path;
}

bool FieldCodec<Color>::Read(const Json& j, Color& v, LoadContext&) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if (s.size() != 7 && s.size() != 9) return false;
        if (s[0] != '#') return false;
        unsigned long bits = 0;
        try {
            bits = std::stoul(s.substr(1), nullptr, 16);
        } catch (...) {
            return false;
        }
        // Six digits get an opaque alpha appended, so both forms unpack alike: "#ff8000" becomes
        // 0xff8000ff, which gives red 1, green 128/255, blue 0 and alpha 1.
        if (s.size() == 7) bits = (bits << 8) | 0xff;
        v = {((bits >> 24) & 0xff) / 255.0f, ((bits >> 16) & 0xff) / 255.0f, ((bits >> 8) & 0xff) / 255.0f,
             (bits & 0xff) / 255.0f};
        return true;
    }
    if (!j.is_array() || (j.size() != 3 && j.size() != 4)) return false;
    // Three numbers mean opaque. This is written before the channels are read, so `v` may already
    // be changed when the function returns false.
    v.a = 1;
    return ReadFloat(j[0], v.r) && ReadFloat(j[1], v.g) && ReadFloat(j[2], v.b) &&
           (j.size() == 3 || ReadFloat(j[3], v.a));
}

// Returns null for a wrong version, a missing root, a root that could not be made or a cycle back
// to this file. Smaller errors are logged and the instance is still returned.
Object* TemplateBuilder::Build(Scene& scene, const Json& doc, Object* parent, std::string_view source) {
    LoadContext ctx;
    ctx.source = std::string(source);
    if (!CheckVersion(doc, ctx)) return nullptr;
    auto rootNode = doc.find("root");
    if (rootNode == doc.end()) {
        ctx.Error("missing \"root\"");
        return nullptr;
    }
    // Build detached from the live tree, so nothing wakes before every field is in place.
    Object* holder = scene.CreateObject("(building)");
    holder->SetConstructing(true);
    Expansion ex;
    // The outermost file goes into the chain too, so a template that leads back to it is caught as
    // a cycle at index 0.
    ex.including.emplace_back(source);
    Object* root = BuildNode(scene, *rootNode, holder, ctx, ex, 0);
    // No nested call clears a cycle at index 0, so the mark is still set here. Any partial root
    // goes with the holder.
    if (!root || ex.Aborting()) {
        scene.DestroyImmediate(holder);
        return nullptr;
    }
    ctx.root = root;
    // Fix-ups wait for the whole tree, so a reference may name an object that comes later in the
    // file.
    for (auto& fix : ctx.fixups) fix(*root);
    // Move under the real parent keeping the template's own local transform.
    auto owned = scene.TakeOwnership(root);
    // The root has already been taken out, so destroying the holder does not take it along.
    scene.DestroyImmediate(holder);
    // Until now the holder carried the mark. The root takes it over before it joins the live tree,
    // and Wake clears it.
    root->SetConstructing(true);
    scene.Adopt(std::move(owned), parent);
    Wake(*root);
    return root;
}

// Returns true once the "objects" list is found, even if some entries gave no object; those have
// their own error lines.
bool TemplateBuilder::BuildScene(Scene& scene, const Json& doc, std::string_view source) {
    LoadContext ctx;
    ctx.source = std::string(source);
    if (!CheckVersion(doc, ctx)) return false;
    auto objects = doc.find("objects");
    if (objects == doc.end() || !objects->is_array()) {
        ctx.Error("missing \"objects\" list");
        return false;
    }
    // A scene's references name a root first ("UI/WinPopup"), so fix-ups resolve from a holder.
    Object* holder = scene.CreateObject("(scene)");
    holder->SetConstructing(true);
    Expansion ex;
    ex.including.emplace_back(source);
    for (const Json& node : *objects) {
        BuildNode(scene, node, holder, ctx, ex, 0);
        ex.cycleAt = -1;  // a scene file is never a template: a cycle ends with the entry it broke
    }
    for (auto& fix : ctx.fixups) fix(*holder);
    // A separate list of pointers is needed, since TakeOwnership removes each root from the
    // holder's children during the loop, and the waking loop runs after the holder is gone.
    std::vector<Object*> roots = holder->Children();
    for (Object* r : roots) {
        auto owned = scene.TakeOwnership(r);
        r->SetConstructing(true);
        scene.Adopt(std::move(owned), nullptr);
    }
    scene.DestroyImmediate(holder);
    // Creation hooks of every root first; before-first-frame hooks follow in the first frame.
    for (Object* r : roots) Wake(*r);
    return true;
}

namespace {

// First pass of a copy: makes the objects and newly created components and records which original
// each stands for. Component fields wait for the second pass, because a reference may point to an
// object that has no copy yet.
Object* CloneTree(Scene& scene, Object& original, Object* parent, CopyContext& map,
                  std::vector<std::pair<Component*, Component*>>& pairs) {
    Object* copy = scene.CreateObject(original.Name(), parent);
    map.map[&original] = copy;
    copy->SetTag(original.Tag());
    copy->SetLayer(original.Layer());
    BuildAccess::SetActiveSelf(*copy, original.ActiveSelf());
    copy->GetTransform().SetLocalPosition(original.GetTransform().LocalPosition());
    copy->GetTransform().SetLocalRotation(original.GetTransform().LocalRotation());
    copy->GetTransform().SetLocalScale(original.GetTransform().LocalScale());
    for (auto& c : original.Components()) {
        // A component waiting for the end-of-frame destroy gets no copy.
        if (c->DestroyRequested()) continue;
        const ComponentType* info = Registry::Instance().Find(*c);
        if (!info) {
            Log::Error("TEMPLATE: cannot copy unregistered component on '" + original.Name() + "'");
            continue;
        }
        Component* cc = copy->AddComponent(info->create());
        cc->SetEnabledSilently(c->Enabled());
        map.map[c.get()] = cc;
        pairs.emplace_back(c.get(), cc);
    }
    for (size_t i = 0; i < original.ChildCount(); ++i) CloneTree(scene, *original.Child(i), copy, map, pairs);
    return copy;
}

}  // namespace

Object* TemplateBuilder::Clone(Scene& scene, Object& original, Object* parent) {
    Object* holder = scene.CreateObject("(copying)");
    holder->SetConstructing(true);
    CopyContext map;
    std::vector<std::pair<Component*, Component*>> pairs;
    Object* copy = CloneTree(scene, original, holder, map, pairs);
    // Second pass, with the map complete, so references inside the tree can be turned towards the
    // copies. Find cannot return null here, because CloneTree pairs only components it found
    // registered.
    for (auto& [src, dst] : pairs) Registry::Instance().Find(*src)->Copy(*src, *dst, map);
    Vec3 pos = original.GetTransform().Position();
    float rot = original.GetTransform().Rotation();
    Vec3 scale = original.GetTransform().LossyScale();
    auto owned = scene.TakeOwnership(copy);
    scene.DestroyImmediate(holder);
    copy->SetConstructing(true);
    scene.Adopt(std::move(owned), parent);
    // With a parent, the copy keeps the original's local position, rotation and scale, now
    // relative to the new parent.
    if (!parent) {
        // Without a parent the copy appears where the original is in the world.
        copy->GetTransform().SetPosition(pos);
        copy->GetTransform().SetRotation(rot);
        // A root has nothing above it to scale it, so the original's world scale can be set as the
        // local one.
        copy->GetTransform().SetLocalScale(scale);
    }
    // Comes after the placement, so the hooks it triggers find the copy at its final position.
    Wake(*copy);
    return copy;
}

}  // namespace engine
