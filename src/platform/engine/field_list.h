#pragma once
// A component's (or plain record's) designer fields, declared once in a static `Fields` function:
//
//     static void Fields(engine::FieldList<Zombie>& f);  // in the header
//     void Zombie::Fields(engine::FieldList<Zombie>& f) {  // in the folder's fields unit
//         f.Add("speed", &Zombie::speed).Add("hitPoint", &Zombie::hitPoint);
//     }
//
// The one list drives reading templates, copying on instantiation and writing dumps. A unit that
// defines lists includes field_codec.h, which has the codec of every value type; this header only
// names the JSON type, so the registry and the engine can hold lists without the library.
//
// A list keeps, for each field, the codec of its value type and how to find the value in an
// object, with the class erased: reading, writing and copying are compiled once
// (field_list.cpp), not once for every class that has fields.

#include <functional>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/field_context.h"
#include "platform/engine/field_list_fwd.h"
#include "platform/engine/json.h"

namespace engine {

// How one value type travels between JSON, memory and a copy; specialised in field_codec.h.
template <class T, class = void>
struct FieldCodec;

// A value type's codec with the type erased.
struct FieldOps {
    bool (*read)(const Json& j, void* value, LoadContext& ctx);
    Json (*write)(const void* value, const SaveContext& ctx);
    void (*copy)(const void* source, void* dest, const CopyContext& ctx);
};

// FieldCodec<V> as FieldOps; in field_codec.h, where the codecs are.
template <class V>
struct ErasedCodec;

// The part of a list that does not depend on its class. Objects are passed as pointers to the
// list's class.
class FieldTable {
public:
    struct Field {
        std::string name;
        const FieldOps* codec = nullptr;
        std::function<void*(void* object)> at;  // the field's value inside the object
    };

    const std::vector<Field>& All() const { return _fields; }

    // Reads the listed keys of `obj`. A missing key keeps the field's default; a key of the wrong
    // type or an unknown key is an error line, and the rest still loads. `skip` names keys that
    // belong to the caller (such as "type").
    bool Read(const Json& obj, void* target, LoadContext& ctx, std::initializer_list<const char*> skip = {}) const;
    Json Write(const void* source, const SaveContext& ctx) const;
    void Copy(const void* source, void* dest, const CopyContext& ctx) const;

protected:
    std::vector<Field> _fields;
    std::vector<std::pair<std::string, std::string>> _aliases;

private:
    const Field* FindField(const std::string& key) const;
};

template <class C>
class FieldList : public FieldTable {
public:
    template <class V, class B>
    FieldList& Add(std::string name, V B::*member) {
        static_assert(std::is_base_of_v<B, C>);
        V C::*own = member;
        _fields.push_back(Field{std::move(name), &ErasedCodec<V>::Ops,
                                [own](void* c) -> void* { return &(static_cast<C*>(c)->*own); }});
        return *this;
    }

    // The fields a base class declares in its own list come first.
    template <class B>
    FieldList& Include() {
        static_assert(std::is_base_of_v<B, C>);
        FieldList<B> base;
        B::Fields(base);
        for (auto& f : base.All())
            _fields.push_back(
                Field{f.name, f.codec, [at = f.at](void* c) { return at(static_cast<B*>(static_cast<C*>(c))); }});
        return *this;
    }

    // A key a file may still use for a renamed field, until the data is migrated.
    FieldList& Alias(std::string oldName, std::string newName) {
        _aliases.emplace_back(std::move(oldName), std::move(newName));
        return *this;
    }

    bool Read(const Json& obj, C& target, LoadContext& ctx, std::initializer_list<const char*> skip = {}) const {
        return FieldTable::Read(obj, &target, ctx, skip);
    }
    Json Write(const C& source, const SaveContext& ctx) const;  // in field_codec.h, which has the JSON library
    void Copy(const C& source, C& dest, const CopyContext& ctx) const { FieldTable::Copy(&source, &dest, ctx); }
};

template <class T>
concept HasFieldList = requires(FieldList<T>& f) {
    T::Fields(f);
};

// The list of a type, built once.
template <class T>
const FieldList<T>& FieldsOf() {
    static const FieldList<T> list = [] {
        FieldList<T> f;
        if constexpr (HasFieldList<T>) T::Fields(f);
        return f;
    }();
    return list;
}

}  // namespace engine
