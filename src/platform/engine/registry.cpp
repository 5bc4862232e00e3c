#include "platform/engine/registry.h"

#include "platform/engine/log.h"

namespace engine {

Registry& Registry::Instance() {
    static Registry registry;
    return registry;
}

void Registry::Add(ComponentType t) {
    if (_byName.count(t.name)) return;  // registering twice (tests, tools) is harmless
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
