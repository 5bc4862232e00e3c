#pragma once
// Builds scene objects from template documents and copies live objects. Internal to the engine;
// game code calls Scene::Instantiate.
//
// Document forms (every file carries "version": 1):
//   template: {"version": 1, "root": OBJECT}
//   scene:    {"version": 1, "objects": [OBJECT, ...]}
// OBJECT: {"name", "tag", "layer" (name or number), "active", "position": [x, y(, z)],
//          "rotation": degrees, "scale": [x, y(, z)], "components": [{"type": NAME, fields...}],
//          "children": [OBJECT...]}
// or {"template": "Actors/Zombie", ...}: an instance of another template, where the keys above
// change the instance's root (components merge by type) and "children" entries change the
// template's children by name; an entry adds a new child only when it names its own "template"
// or says "new": true. The rules for level designers are in TEMPLATES.md beside this file.

#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "platform/engine/field_context.h"

namespace engine {

class Object;
class Scene;

class TemplateBuilder {
public:
    static constexpr int FormatVersion = 1;

    // Creates the tree under `parent` without running any hook (the root is marked as being
    // built); Finish runs the fix-ups and wakes the tree. Returns null on a fatal error.
    static Object* Build(Scene& scene, const nlohmann::ordered_json& doc, Object* parent, std::string_view source);
    static Object* Clone(Scene& scene, Object& original, Object* parent);
    static bool BuildScene(Scene& scene, const nlohmann::ordered_json& doc, std::string_view source);
};

}  // namespace engine
