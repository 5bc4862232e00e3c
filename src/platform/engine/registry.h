#pragma once
// The component types that templates may name, registered once per layer at start-up
// (`registry.Register<Zombie>("Zombie")`). Each entry knows how to create the type and, through
// its field list, how to read, write and copy its designer fields.

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/field_list.h"

namespace engine {

struct ComponentType {
    std::string name;
    std::type_index type = typeid(void);
    std::unique_ptr<Component> (*create)() = nullptr;
    const FieldTable& (*fields)() = nullptr;  // the type's designer fields
    void* (*self)(Component&) = nullptr;      // the component as its own type, for its fields

    // The component's designer fields from a template entry ("type" and "enabled" are the
    // entry's own keys), into a dump, or from a component of the same type.
    bool Read(const Json& entry, Component& c, LoadContext& ctx) const;
    Json Write(const Component& c, const SaveContext& ctx) const;
    void Copy(const Component& source, Component& dest, const CopyContext& ctx) const;
};

class Registry {
public:
    static Registry& Instance();

    template <class T>
    void Register(std::string name) {
        ComponentType t;
        t.name = std::move(name);
        t.type = typeid(T);
        t.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        t.fields = []() -> const FieldTable& { return FieldsOf<T>(); };
        t.self = [](Component& c) -> void* { return &static_cast<T&>(c); };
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
