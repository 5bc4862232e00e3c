/*
 * Turns a scene's live objects into indented JSON text by recursing from each root through its
 * children, with keys kept in the order they are set.
 */
#include <nlohmann/json.hpp>

#include "platform/engine/layers.h"
#include "platform/engine/scene.h"

namespace engine {
namespace {

nlohmann::ordered_json DumpObject(const Object& o) {
    nlohmann::ordered_json j;
    j["name"] = o.Name();
    j["active"] = o.ActiveSelf();
    j["tag"] = o.Tag();
    const std::string& layer = Layers::LayerToName(o.Layer());
    // A layer without a name is written as its number, so readers must accept a string or an
    // integer.
    j["layer"] = layer.empty() ? nlohmann::ordered_json(o.Layer()) : nlohmann::ordered_json(layer);
    Vec3 p = o.GetTransform().Position();
    // World position, whereas the "position" key of a template is local to the parent.
    j["position"] = {p.x, p.y, p.z};
    auto comps = nlohmann::ordered_json::array();
    for (auto& c : o.Components()) {
        std::string name = c->TypeName();
        comps.push_back(name.empty() ? std::string("(unregistered)") : name);
    }
    j["components"] = comps;
    auto children = nlohmann::ordered_json::array();
    for (size_t i = 0; i < o.ChildCount(); ++i) children.push_back(DumpObject(*o.Child(i)));
    j["children"] = children;
    return j;
}

}  // namespace

std::string Scene::DumpJson() const {
    auto roots = nlohmann::ordered_json::array();
    for (auto& r : _roots) roots.push_back(DumpObject(*r));
    return roots.dump(2);
}

}  // namespace engine
