#pragma once
// A cast from an object to a class or interface it may also be (a derived component, or a side
// base such as the contact receiver of a component), remembered per concrete class. dynamic_cast
// walks the class tree and compares type names at each step; component lookups and contacts ask
// it of every component of an object, many times a frame, so the answer is kept once per class.
//
// Sound because no class of ours inherits virtually: the interface then lies at the same offset in
// every object of one concrete class. One table per thread, so no lock is needed.
#include <cstddef>
#include <optional>
#include <typeinfo>
#include <unordered_map>

namespace engine {

template <class Interface, class Base>
Interface* InterfaceCast(Base* object) {
    if (!object) return nullptr;
    // Offset of the interface from the base, per concrete class; empty when the class lacks it.
    thread_local std::unordered_map<const std::type_info*, std::optional<std::ptrdiff_t>> offsets;
    const std::type_info* type = &typeid(*object);
    auto it = offsets.find(type);
    if (it == offsets.end()) {
        std::optional<std::ptrdiff_t> offset;
        if (auto* found = dynamic_cast<Interface*>(object))
            offset = reinterpret_cast<char*>(found) - reinterpret_cast<char*>(object);
        it = offsets.emplace(type, offset).first;
    }
    if (!it->second) return nullptr;
    return reinterpret_cast<Interface*>(reinterpret_cast<char*>(object) + *it->second);
}

}  // namespace engine
