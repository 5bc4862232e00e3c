// The XDG folders as the freedesktop rules and xdg-user-dir have them: relative values are
// ignored, a missing HOME falls back to the password database, and user-dirs.dirs names the
// user's own pictures folder.

#include "platform/services/folders.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "testkit/environment.h"
#include "testkit/temp_dir.h"

namespace services::test {
namespace {

namespace fs = std::filesystem;

using testkit::Environment;

// The home the password database gives this user, joined with `rest`; empty when it gives none
// (then there is no home at all, and the folder is empty too).
fs::path PasswdHome(const char* rest) {
    const passwd* entry = ::getpwuid(::getuid());
    if (!entry || !entry->pw_dir || !fs::path(entry->pw_dir).is_absolute()) return {};
    return fs::path(entry->pw_dir) / rest;
}

TEST(FoldersTest, BaseFoldersIgnoreRelativeValuesAndAMissingHome) {
    struct Case {
        const char* what;
        std::optional<std::string> home, dataHome;
        fs::path expected;
    };
    const Case cases[] = {
        {"both set", "/home/ada", "/data/ada", "/data/ada"},
        {"XDG_DATA_HOME unset", "/home/ada", std::nullopt, "/home/ada/.local/share"},
        {"XDG_DATA_HOME empty", "/home/ada", "", "/home/ada/.local/share"},
        {"XDG_DATA_HOME relative", "/home/ada", "data", "/home/ada/.local/share"},
        {"HOME unset", std::nullopt, std::nullopt, PasswdHome(".local/share")},
        {"HOME relative", "ada", std::nullopt, PasswdHome(".local/share")},
        {"HOME unset, XDG_DATA_HOME set", std::nullopt, "/data/ada", "/data/ada"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Environment env;
        env.Set("HOME", c.home);
        env.Set("XDG_DATA_HOME", c.dataHome);
        EXPECT_EQ(Folders::Base("XDG_DATA_HOME", ".local/share"), c.expected);
    }
}

TEST(FoldersTest, TheUserPicturesFolderIsReadAsXdgUserDirReadsIt) {
    testkit::TempDir dir;
    const fs::path home = dir / "home";
    fs::create_directories(home / ".config");
    struct Case {
        const char* what;
        std::optional<std::string> file;  // user-dirs.dirs, when there is one
        std::optional<std::string> variable;
        fs::path expected;
    };
    const Case cases[] = {
        {"the user's own folder",
         "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"
         "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
         std::nullopt, home / "Bilder"},
        {"the file wins over the variable", "XDG_PICTURES_DIR=\"/srv/photos\"\n", "/elsewhere", "/srv/photos"},
        {"the last line wins", "XDG_PICTURES_DIR=\"$HOME/A\"\nXDG_PICTURES_DIR=\"$HOME/B\"\n", std::nullopt,
         home / "B"},
        {"disabled: the home itself", "XDG_PICTURES_DIR=\"$HOME/\"\n", std::nullopt, home},
        {"a commented or unquoted line is no entry", "#XDG_PICTURES_DIR=\"$HOME/X\"\nXDG_PICTURES_DIR=$HOME/Y\n",
         std::nullopt, home / "Pictures"},
        {"a relative entry is no entry", "XDG_PICTURES_DIR=\"Bilder\"\n", "/from/variable", "/from/variable"},
        {"no file: the variable", std::nullopt, "/from/variable", "/from/variable"},
        {"no file, a relative variable", std::nullopt, "Bilder", home / "Pictures"},
        {"nothing at all", std::nullopt, std::nullopt, home / "Pictures"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Environment env;
        env.Set("HOME", home.string());
        env.Set("XDG_CONFIG_HOME", std::nullopt);
        env.Set("XDG_PICTURES_DIR", c.variable);
        fs::remove(home / ".config" / "user-dirs.dirs");
        if (c.file) testkit::WriteBytes(home / ".config" / "user-dirs.dirs", *c.file);
        EXPECT_EQ(Folders::UserDir("PICTURES", "Pictures"), c.expected);
    }
    // The file is looked for in $XDG_CONFIG_HOME when that is absolute.
    Environment env;
    env.Set("HOME", home.string());
    env.Set("XDG_PICTURES_DIR", std::nullopt);
    fs::create_directories(dir / "config");
    testkit::WriteBytes(dir / "config" / "user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n");
    env.Set("XDG_CONFIG_HOME", (dir / "config").string());
    EXPECT_EQ(Folders::UserDir("PICTURES", "Pictures"), home / "Fotos");
}

}  // namespace
}  // namespace services::test
