#pragma once
// The component types that templates may name, registered once per layer at start-up
// (`registry.Register<Zombie>("Zombie")`). Each entry knows how to create the type and, through
// its field list, how to read, write and copy its designer fields.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/field_list.h"

namespace engine {

struct ComponentType {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    std::function<bool(const Json&, Component&, LoadContext&)> read;
    std::function<Json(const Component&, const SaveContext&)> write;
    std::function<void(const Component&, Component&, const CopyContext&)> copy;
};

class Registry {
public:
    static Registry& Instance();

    template <class T>
    void Register(std::string name) {
        ComponentType t;
        t.name = name;
        t.type = typeid(T);
        t.create = [] { return std::make_unique<T>(); };
        t.read = [](const Json& j, Component& c, LoadContext& ctx) {
            return FieldsOf<T>().Read(j, static_cast<T&>(c), ctx, {"type", "enabled"});
        };
        t.write = [](const Component& c, const SaveContext& ctx) {
            return FieldsOf<T>().Write(static_cast<const T&>(c), ctx);
        };
        t.copy = [](const Component& s, Component& d, const CopyContext& ctx) {
            FieldsOf<T>().Copy(static_cast<const T&>(s), static_cast<T&>(d), ctx);
        };
        Add(std::move(t));
    }

    const ComponentType* Find(std::string_view name) const;
    const ComponentType* Find(const Component& c) const;
    std::string NameOf(const Component& c) const;
    std::vector<std::string> Names() const;

private:
    void Add(ComponentType t);

    std::vector<ComponentType> _types;
    std::unordered_map<std::string, size_t> _byName;
    std::unordered_map<std::type_index, size_t> _byType;
};

}  // namespace engine
