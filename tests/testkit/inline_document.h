#pragma once
// Builds objects from a template document written inline in a test. The text is parsed in the
// test kit's own unit, so a test that only builds objects this way does not compile the JSON
// library.

#include <string>
#include <string_view>

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace testkit {

// The document's tree under `parent` (null: the scene's root), or null as Scene::InstantiateJson
// returns it; `source` names the document in error lines.
engine::Object* InstantiateText(engine::Scene& scene, const std::string& doc, engine::Object* parent,
                                std::string_view source);

}  // namespace testkit
