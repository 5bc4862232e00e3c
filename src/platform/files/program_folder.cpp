/*
 * Resolves the link Linux keeps to the process's executable and strips the file name; a failed
 * lookup yields an empty path.
 */
#include "platform/files/program_folder.h"

#include <system_error>

namespace files {

std::filesystem::path ProgramFolder() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : self.parent_path();
}

}  // namespace files
