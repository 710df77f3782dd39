/*
 * Replaces a file in one step by writing a temp file beside it, syncing that, renaming it over the
 * target and syncing the folder. The order matters: renaming before the fsync could leave the new
 * name on incomplete data after a crash.
 */
#include "DurableWrite.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

#include <fmt/format.h>

namespace Engine::Detail {
namespace {

std::string Failure(std::string_view what, const std::string& path, int error) {
    return fmt::format("{} '{}': {}", what, path, std::strerror(error));
}

bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        // write may take fewer bytes than asked; the loop drops what was written and goes on with
        // the rest.
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

std::string WriteFileDurably(const std::string& path, std::string_view data) {
    const std::string temp = TempPathFor(path);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Failure("could not create", temp, errno);

    auto abandon = [&](std::string_view what) {
        // Saved first, because close and unlink may overwrite errno before the message is built.
        int error = errno;
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        return Failure(what, temp, error);
    };
    if (!WriteAll(fd, data)) return abandon("could not write");
    if (::fsync(fd) != 0) return abandon("could not sync");
    int closed = ::close(fd);
    // Marks the descriptor as gone so that abandon doesn't close it a second time; the number may
    // already belong to another file.
    fd = -1;
    if (closed != 0) return abandon("could not close");
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        int error = errno;
        ::unlink(temp.c_str());
        return Failure(fmt::format("could not rename '{}' to", temp), path, error);
    }

    std::string folder = std::filesystem::path(path).parent_path().string();
    // A bare file name such as "save.json" has no parent part, and its folder is the working
    // folder.
    if (folder.empty()) folder.assign(1, '.');
    int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) return Failure("could not open folder", folder, errno);
    int synced = ::fsync(dirFd);
    // Taken before the close, which may change errno. From here on a failure is returned although
    // path already holds the new data.
    int error = errno;
    ::close(dirFd);
    // Some file systems cannot sync a folder (EINVAL); the rename itself has happened.
    if (synced != 0 && error != EINVAL) return Failure("could not sync folder", folder, error);
    return {};
}

}  // namespace Engine::Detail
