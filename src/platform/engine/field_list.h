#pragma once
// A component's (or plain record's) designer fields, declared once in a static `Fields` function:
//
//     static void Fields(engine::FieldList<Zombie>& f) {
//         f.Add("speed", &Zombie::speed).Add("hitPoint", &Zombie::hitPoint);
//     }
//
// The one list drives reading templates, copying on instantiation and writing dumps.

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/field_codec.h"

namespace engine {

template <class C>
class FieldList {
public:
    struct Field {
        std::string name;
        std::function<bool(const Json&, C&, LoadContext&)> read;
        std::function<Json(const C&, const SaveContext&)> write;
        std::function<void(const C&, C&, const CopyContext&)> copy;
    };

    template <class V, class B>
    FieldList& Add(std::string name, V B::*member) {
        static_assert(std::is_base_of_v<B, C>);
        _fields.push_back(Field{
            std::move(name),
            [member](const Json& j, C& c, LoadContext& ctx) { return FieldCodec<V>::Read(j, c.*member, ctx); },
            [member](const C& c, const SaveContext& ctx) { return FieldCodec<V>::Write(c.*member, ctx); },
            [member](const C& s, C& d, const CopyContext& ctx) { FieldCodec<V>::Copy(s.*member, d.*member, ctx); },
        });
        return *this;
    }

    // The fields a base class declares in its own list come first.
    template <class B>
    FieldList& Include() {
        static_assert(std::is_base_of_v<B, C>);
        FieldList<B> base;
        B::Fields(base);
        for (auto& f : base.All())
            _fields.push_back(Field{
                f.name,
                [r = f.read](const Json& j, C& c, LoadContext& ctx) { return r(j, c, ctx); },
                [w = f.write](const C& c, const SaveContext& ctx) { return w(c, ctx); },
                [cp = f.copy](const C& s, C& d, const CopyContext& ctx) { cp(s, d, ctx); },
            });
        return *this;
    }

    // A key a file may still use for a renamed field, until the data is migrated.
    FieldList& Alias(std::string oldName, std::string newName) {
        _aliases.emplace_back(std::move(oldName), std::move(newName));
        return *this;
    }

    const std::vector<Field>& All() const { return _fields; }

    // Reads the listed keys of `obj`. A missing key keeps the field's default; a key of the wrong
    // type or an unknown key is an error line, and the rest still loads. `skip` names keys that
    // belong to the caller (such as "type").
    bool Read(const Json& obj, C& target, LoadContext& ctx, std::initializer_list<const char*> skip = {}) const {
        if (!obj.is_object()) {
            ctx.Error("expected an object of fields");
            return false;
        }
        bool ok = true;
        for (auto it = obj.begin(); it != obj.end(); ++it) {
            const std::string& key = it.key();
            bool skipped = false;
            for (const char* s : skip) skipped = skipped || key == s;
            if (skipped) continue;
            const Field* f = FindField(key);
            if (!f) {
                ctx.Error("unknown field '" + key + "'");
                ok = false;
                continue;
            }
            if (!f->read(it.value(), target, ctx)) {
                ctx.Error("field '" + key + "' has the wrong type or is out of range: " + PreviewJson(it.value()));
                ok = false;
            }
        }
        return ok;
    }

    Json Write(const C& source, const SaveContext& ctx) const {
        Json out = Json::object();
        for (auto& f : _fields) out[f.name] = f.write(source, ctx);
        return out;
    }

    void Copy(const C& source, C& dest, const CopyContext& ctx) const {
        for (auto& f : _fields) f.copy(source, dest, ctx);
    }

private:
    const Field* FindField(const std::string& key) const {
        for (auto& f : _fields)
            if (f.name == key) return &f;
        for (auto& [oldName, newName] : _aliases)
            if (oldName == key) return FindField(newName);
        return nullptr;
    }

    std::vector<Field> _fields;
    std::vector<std::pair<std::string, std::string>> _aliases;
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

template <class T>
bool FieldCodec<T, std::enable_if_t<HasFieldList<T> && !std::is_base_of_v<Component, T>>>::Read(const Json& j, T& v,
                                                                                                LoadContext& ctx) {
    return FieldsOf<T>().Read(j, v, ctx);
}

template <class T>
Json FieldCodec<T, std::enable_if_t<HasFieldList<T> && !std::is_base_of_v<Component, T>>>::Write(
    const T& v, const SaveContext& ctx) {
    return FieldsOf<T>().Write(v, ctx);
}

template <class T>
void FieldCodec<T, std::enable_if_t<HasFieldList<T> && !std::is_base_of_v<Component, T>>>::Copy(
    const T& s, T& d, const CopyContext& ctx) {
    FieldsOf<T>().Copy(s, d, ctx);
}

}  // namespace engine
