#pragma once
// A designer reference to an object template by its resource path ("Objects/FxHit"), written in
// data as that plain string. Its name is the path's last segment, which is also the name every
// copy made from it carries.

#include <string>
#include <string_view>

namespace engine {

class ObjectTemplate {
public:
    ObjectTemplate() = default;
    explicit ObjectTemplate(std::string path) : _path(std::move(path)) {}

    const std::string& Path() const { return _path; }
    std::string Name() const {
        size_t slash = _path.rfind('/');
        return slash == std::string::npos ? _path : _path.substr(slash + 1);
    }
    bool Empty() const { return _path.empty(); }
    explicit operator bool() const { return !_path.empty(); }
    bool operator==(const ObjectTemplate&) const = default;

private:
    std::string _path;
};

}  // namespace engine
