/*
 * Walks a type-erased field table to load, dump or copy an object, finding each value through the
 * field's accessor and handing it to that field's codec. Reading is driven by the keys in the
 * data, writing and copying by the table. Pointers passed in must be to the class the table was
 * built for.
 */
#include "platform/engine/field_list.h"

#include "platform/engine/field_codec.h"

namespace engine {

bool FieldTable::Read(const Json& obj, void* target, LoadContext& ctx, std::initializer_list<const char*> skip) const {
    if (!obj.is_object()) {
        ctx.Error("expected an object of fields");
        return false;
    }
    // One bad key makes the result false but does not stop the loop, so a single load reports them
    // all.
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
        if (!f->codec->read(it.value(), f->at(target), ctx)) {
            ctx.Error("field '" + key + "' has the wrong type or is out of range: " + PreviewJson(it.value()));
            ok = false;
        }
    }
    return ok;
}

// `at` finds values in objects it may change; here the values are only read.
Json FieldTable::Write(const void* source, const SaveContext& ctx) const {
    Json out = Json::object();
    // Only current names are written, so a value read through an alias is dumped under its new
    // name.
    for (auto& f : _fields) out[f.name] = f.codec->write(f.at(const_cast<void*>(source)), ctx);
    return out;
}

void FieldTable::Copy(const void* source, void* dest, const CopyContext& ctx) const {
    for (auto& f : _fields) f.codec->copy(f.at(const_cast<void*>(source)), f.at(dest), ctx);
}

const FieldTable::Field* FieldTable::FindField(const std::string& key) const {
    for (auto& f : _fields)
        if (f.name == key) return &f;
    // Real names win over aliases. The lookup recurses, so with a to b and b to c, key a reaches
    // field c.
    for (auto& [oldName, newName] : _aliases)
        if (oldName == key) return FindField(newName);
    return nullptr;
}

}  // namespace engine
