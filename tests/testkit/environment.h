#pragma once
// Environment variables set for one test and put back as they were when it ends.

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace testkit {

class Environment {
public:
    Environment() = default;
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;
    ~Environment() {
        for (auto& [name, value] : _saved) Apply(name, value);
    }

    // The variable set to `value`, or unset without one.
    void Set(const std::string& name, std::optional<std::string> value) {
        if (!_saved.count(name)) {
            const char* old = std::getenv(name.c_str());
            _saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        Apply(name, value);
    }

private:
    static void Apply(const std::string& name, const std::optional<std::string>& value) {
        if (value)
            ::setenv(name.c_str(), value->c_str(), 1);
        else
            ::unsetenv(name.c_str());
    }

    std::map<std::string, std::optional<std::string>> _saved;
};

}  // namespace testkit
