#pragma once
// What a field codec needs while it reads, writes or copies a value: where references resolve,
// where errors go, and how objects of a copied tree map to their copies.

#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

class Object;
class Tracked;

struct LoadContext {
    std::string source;  // names the file in error lines
    Object* root = nullptr;
    // References are resolved once the whole tree exists; each fix-up gets the tree's root.
    std::vector<std::function<void(Object& root)>> fixups;
    int errors = 0;
    std::unordered_set<const void*> readComponents;  // components this file has set fields on

    void Error(const std::string& what);
};

struct SaveContext {
    const Object* root = nullptr;  // paths are written relative to this object
    std::string PathOf(const Object* target) const;
};

struct CopyContext {
    // Original object or component to its copy; references outside the copied tree stay as they are.
    std::unordered_map<const Tracked*, Tracked*> map;

    Tracked* Remap(Tracked* original) const {
        auto it = map.find(original);
        return it == map.end() ? original : it->second;
    }
};

}  // namespace engine
