#include "platform/engine/registry.h"

#include <nlohmann/json.hpp>

#include "platform/engine/check.h"
#include "platform/engine/log.h"

namespace engine {

bool ComponentType::Read(const Json& entry, Component& c, LoadContext& ctx) const {
    return fields().Read(entry, self(c), ctx, {"type", "enabled"});
}

// `self` serves reading and writing alike; the source's fields are only read.
Json ComponentType::Write(const Component& c, const SaveContext& ctx) const {
    return fields().Write(self(const_cast<Component&>(c)), ctx);
}

void ComponentType::Copy(const Component& source, Component& dest, const CopyContext& ctx) const {
    fields().Copy(self(const_cast<Component&>(source)), self(dest), ctx);
}

Registry& Registry::Instance() {
    static Registry registry;
    return registry;
}

void Registry::Add(ComponentType t) {
    if (auto it = _byName.find(t.name); it != _byName.end()) {
        // The same type again (tests and tools register their layers more than once) is harmless;
        // another type under a taken name would make templates build the wrong thing.
        DD_CHECK(_types[it->second].type == t.type, "two component types registered as '" + t.name + "'");
        return;
    }
    _byName[t.name] = _types.size();
    _byType[t.type] = _types.size();
    _types.push_back(std::move(t));
}

const ComponentType* Registry::Find(std::string_view name) const {
    auto it = _byName.find(std::string(name));
    return it == _byName.end() ? nullptr : &_types[it->second];
}

const ComponentType* Registry::Find(const Component& c) const {
    auto it = _byType.find(typeid(c));
    return it == _byType.end() ? nullptr : &_types[it->second];
}

std::string Registry::NameOf(const Component& c) const {
    const ComponentType* t = Find(c);
    return t ? t->name : std::string();
}

std::vector<std::string> Registry::Names() const {
    std::vector<std::string> out;
    for (auto& t : _types) out.push_back(t.name);
    return out;
}

}  // namespace engine
