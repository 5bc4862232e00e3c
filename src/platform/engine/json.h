#pragma once
// The engine's JSON document type: objects keep their keys in file order, so dumps list them as
// the data does. This only names the type; a unit that reads or builds documents also includes
// <nlohmann/json.hpp>.

#include <nlohmann/json_fwd.hpp>

namespace engine {

using Json = nlohmann::ordered_json;

}  // namespace engine
