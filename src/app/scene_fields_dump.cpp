/*
 * Writes a live scene as indented JSON by walking each root and its children in order. Every
 * object carries its basic state and its components, whose fields come from the component registry
 * and not from code here, so a newly registered type shows up by itself. The ordered JSON type
 * keeps keys in the order they are added.
 */
#include "app/scene_fields_dump.h"

#include <nlohmann/json.hpp>

#include "platform/engine/layers.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"

namespace app {
namespace {

using Json = nlohmann::ordered_json;

Json DumpObject(const engine::Object& o) {
    Json j;
    j["name"] = o.Name();
    j["active"] = o.ActiveSelf();
    j["tag"] = o.Tag();
    const std::string& layer = engine::Layers::LayerToName(o.Layer());
    // A layer without a name is written as its number, so a reader must expect either a string or
    // a number.
    j["layer"] = layer.empty() ? Json(o.Layer()) : Json(layer);
    engine::Vec3 p = o.GetTransform().Position();
    j["position"] = {p.x, p.y, p.z};
    Json comps = Json::array();
    engine::SaveContext ctx;  // references as paths from the scene's roots
    for (auto& c : o.Components()) {
        Json entry = Json::object();
        const engine::ComponentType* type = engine::Registry::Instance().Find(*c);
        entry["type"] = type ? type->name : std::string("(unregistered)");
        // An unregistered component has no field list, so only its placeholder type is written.
        if (type) {
            Json fields = type->Write(*c, ctx);
            for (auto it = fields.begin(); it != fields.end(); ++it) entry[it.key()] = it.value();
        }
        comps.push_back(entry);
    }
    j["components"] = comps;
    Json children = Json::array();
    // Inactive children are included; their "active" value tells them apart.
    for (size_t i = 0; i < o.ChildCount(); ++i) children.push_back(DumpObject(*o.Child(i)));
    j["children"] = children;
    return j;
}

}  // namespace

std::string DumpSceneFields(const engine::Scene& scene) {
    Json roots = Json::array();
    for (engine::Object* r : scene.Roots()) roots.push_back(DumpObject(*r));
    return roots.dump(2);
}

}  // namespace app
