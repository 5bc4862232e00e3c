/*
 * Connects the scene's creation calls to TemplateBuilder: the overloads that take a path first ask
 * Resources for the parsed document and give up with null or false when there is none, while the
 * others pass their document or live object straight on.
 */
#include <nlohmann/json.hpp>

#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/engine/template_builder.h"

namespace engine {

Object* Scene::Instantiate(std::string_view resourcePath, Object* parent) {
    // The shared pointer holds the document until the build returns, so dropping unused documents
    // meanwhile cannot free it.
    auto doc = Resources::LoadJson(resourcePath);
    if (!doc) return nullptr;
    return TemplateBuilder::Build(*this, *doc, parent, resourcePath);
}

Object* Scene::InstantiateJson(const nlohmann::ordered_json& doc, Object* parent, std::string_view source) {
    return TemplateBuilder::Build(*this, doc, parent, source);
}

Object* Scene::Instantiate(Object& original, Object* parent) {
    return TemplateBuilder::Clone(*this, original, parent);
}

bool Scene::LoadSceneFile(std::string_view resourcePath) {
    auto doc = Resources::LoadJson(resourcePath);
    if (!doc) return false;
    return TemplateBuilder::BuildScene(*this, *doc, resourcePath);
}

bool Scene::LoadSceneJson(const nlohmann::ordered_json& doc, std::string_view source) {
    return TemplateBuilder::BuildScene(*this, doc, source);
}

}  // namespace engine
