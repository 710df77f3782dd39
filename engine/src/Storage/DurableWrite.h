#pragma once
#include <string>
#include <string_view>

namespace Engine::Detail {

// The temp file a durable write goes through.
inline std::string TempPathFor(const std::string& path) { return path + ".tmp"; }

// Writes `data` to "<path>.tmp", fsyncs it, renames it over `path` and fsyncs the folder,
// so a kill at any moment leaves either the old or the new file. Returns an empty string
// on success, else a message naming the failed step and the path (the temp file is removed).
std::string WriteFileDurably(const std::string& path, std::string_view data);

}  // namespace Engine::Detail
