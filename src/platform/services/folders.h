#pragma once
// The folders of a desktop user: the persistent data folder the services write into (analytics,
// revenue, promotion clips, the push inbox; the program sets it, and it is empty until set, so
// nothing is written then), and the XDG base and user folders as the freedesktop rules have them.

#include <filesystem>
#include <string>

namespace services {

class Folders {
public:
    static void SetData(std::filesystem::path folder);
    static std::filesystem::path Data();

    // $HOME, or the user's home in the password database when HOME is unset or relative (a
    // service, a job started with a bare environment). Empty when neither gives an absolute folder.
    static std::filesystem::path Home();
    // An XDG base folder: the variable when it holds an absolute path (a relative one is ignored,
    // as the rules say), else the home folder joined with `homeRelative`. Empty without a home.
    static std::filesystem::path Base(const char* variable, const char* homeRelative);
    // A user folder ("PICTURES", "DOWNLOAD", ...) as xdg-user-dir finds it: the XDG_<NAME>_DIR line
    // of user-dirs.dirs in the config folder, else the XDG_<NAME>_DIR variable when absolute, else
    // the home folder joined with `homeRelative`.
    static std::filesystem::path UserDir(const std::string& name, const char* homeRelative);
};

}  // namespace services
