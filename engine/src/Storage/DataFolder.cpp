/*
 * Picks the folder for the program's data: a path set through SetPath wins, then $XDG_DATA_HOME,
 * then .local/share in the home folder, then the working folder. Nothing is created here, and
 * without an override the environment is read again on each call to Path.
 */
#include "Engine/Storage/DataFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <pwd.h>
#include <unistd.h>

#include "Engine/Log.h"

namespace Engine {
namespace {

// A function-local static is built on first use, so it is ready even for calls made during static
// initialization.
std::string& Override() {
    static std::string path;
    return path;
}

std::string HomeFolder() {
    // An empty HOME counts as unset and falls through to the user database.
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir && *entry->pw_dir) return entry->pw_dir;
    return {};
}

}  // namespace

std::string DataFolder::DefaultPath() {
    // XDG: a relative $XDG_DATA_HOME is invalid and ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return (std::filesystem::path(xdg) / "bridgewarden").string();
    std::string home = HomeFolder();
    if (home.empty()) {
        Log::Warning("No home folder found; the data folder is 'bridgewarden-data' in the working folder");
        std::error_code error;
        auto here = std::filesystem::current_path(error);
        return (error ? std::filesystem::path("bridgewarden-data") : here / "bridgewarden-data").string();
    }
    return (std::filesystem::path(home) / ".local" / "share" / "bridgewarden").string();
}

std::string DataFolder::Path() {
    const std::string& path = Override();
    return path.empty() ? DefaultPath() : path;
}

void DataFolder::SetPath(const std::string& dir) {
    // An empty path removes the override, so Path goes back to DefaultPath.
    if (dir.empty()) {
        Override().clear();
        return;
    }
    // Kept absolute so a later change of the working folder does not move it.
    std::error_code error;
    auto absolute = std::filesystem::absolute(dir, error);
    Override() = error ? dir : absolute.lexically_normal().string();
}

}  // namespace Engine
