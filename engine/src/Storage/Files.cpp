/*
 * Wraps file operations so that failures surface as std::runtime_error with the path and the
 * system's reason. Reads go straight to POSIX calls, and writes go through WriteFileDurably, whose
 * failure text becomes the exception message.
 */
#include "Engine/Storage/Files.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include "DurableWrite.h"

namespace Engine::Files {
namespace {

[[noreturn]] void Fail(std::string_view what, const std::string& path, const std::error_code& error) {
    throw std::runtime_error(fmt::format("{} '{}': {}", what, path, error.message()));
}

[[noreturn]] void FailErrno(std::string_view what, const std::string& path, int error) {
    Fail(what, path, std::error_code(error, std::generic_category()));
}

}  // namespace

bool Exists(const std::string& path) {
    std::error_code error;
    bool exists = std::filesystem::exists(path, error);
    // A missing file is no error here and gives false; a lookup that fails, for instance for lack
    // of permission, throws.
    if (error) Fail("could not look for", path, error);
    return exists;
}

std::string ReadAllText(const std::string& path) {
    // Non-blocking, so that a FIFO in place of the file can't stall the open.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) FailErrno("could not open", path, errno);
    struct stat info {};
    // Checked on the open descriptor, so the test applies to the very file that is read, even if
    // the path is replaced meanwhile. Folders, FIFOs and devices are refused.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        throw std::runtime_error(fmt::format("could not read '{}': not a file", path));
    }
    std::string text;
    char buffer[64 * 1024];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            // Kept because close may change errno.
            int error = errno;
            ::close(fd);
            FailErrno("could not read", path, error);
        }
        if (n == 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return text;
}

void WriteAllText(const std::string& path, std::string_view text) {
    if (std::string failure = Detail::WriteFileDurably(path, text); !failure.empty())
        throw std::runtime_error(failure);
}

void CreateDirectories(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) Fail("could not create folder", path, error);
}

bool Delete(const std::string& path) {
    if (::unlink(path.c_str()) == 0) return true;
    // Absence is an ordinary result, so deleting twice gives true and then false.
    if (errno == ENOENT) return false;
    FailErrno("could not delete", path, errno);
}

std::string Join(std::string_view folder, std::string_view name) {
    std::string path(folder);
    // Adds a slash only where one is needed: "a" and "b" give "a/b", "a/" and "b" give the same,
    // and an empty folder gives "b".
    if (!path.empty() && path.back() != '/' && !name.empty()) path += '/';
    path += name;
    return path;
}

// Accepts a key that is a single path segment: separators, NUL, the dot names and a drive prefix
// such as "C:" are refused, while "a.b" and "10:30" pass.
bool IsSafeRelativeKey(std::string_view key) {
    if (key.empty() || key == "." || key == "..") return false;
    // The explicit length 3 keeps the NUL in the search set; built from the literal alone, the
    // view would stop before it.
    if (key.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) return false;
    bool driveLetter = key.size() >= 2 && key[1] == ':' &&
                       ((key[0] >= 'A' && key[0] <= 'Z') || (key[0] >= 'a' && key[0] <= 'z'));
    return !driveLetter;
}

}  // namespace Engine::Files
