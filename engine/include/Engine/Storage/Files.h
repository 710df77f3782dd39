#pragma once
#include <string>
#include <string_view>

// Whole-file helpers for the persistent stores. Errors of the file system
// (missing file on read, no permission, full disk) throw std::runtime_error naming the path.
namespace Engine::Files {

// True when something exists at `path`; a missing path is false, other errors throw.
bool Exists(const std::string& path);
// The whole file; something other than a regular file (a folder, a FIFO, a device) throws.
std::string ReadAllText(const std::string& path);
// Replaces the file durably: writes "<path>.tmp" beside it, fsyncs, renames over `path`,
// fsyncs the folder. The folder must exist.
void WriteAllText(const std::string& path, std::string_view text);
// Creates the folder and its missing parents; nothing when it exists.
void CreateDirectories(const std::string& path);
// Deletes the file; false when there was none.
bool Delete(const std::string& path);
// `folder` + '/' + `name`. Plain joining: `name` never replaces `folder`, even when it starts with '/'.
std::string Join(std::string_view folder, std::string_view name);

// False for keys that would leave their folder when used as a file name:
// empty, containing '/' or '\\' or NUL, ".", "..", or a drive-letter path ("C:...").
bool IsSafeRelativeKey(std::string_view key);

}  // namespace Engine::Files
