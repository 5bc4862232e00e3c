#pragma once
// The persistent data folder the services write into (analytics, revenue, promotion clips, the
// push inbox); the program sets it from --data-dir. Empty until set: nothing is written then.

#include <filesystem>

namespace services {

class Folders {
public:
    static void SetData(std::filesystem::path folder);
    static std::filesystem::path Data();
};

}  // namespace services
