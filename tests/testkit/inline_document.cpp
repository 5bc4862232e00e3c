/*
 * Parses the text with its keys kept in written order and instantiates the result; malformed text
 * throws from parse.
 */
#include "testkit/inline_document.h"

#include <nlohmann/json.hpp>

#include "platform/engine/scene.h"

namespace testkit {

engine::Object* InstantiateText(engine::Scene& scene, const std::string& doc, engine::Object* parent,
                                std::string_view source) {
    return scene.InstantiateJson(nlohmann::ordered_json::parse(doc), parent, source);
}

}  // namespace testkit
