/*
 * Walks from the folder to the build list and then to each scene the list names, and returns at
 * the first problem, so the message holds one finding per run. The caller reads an empty string as
 * success.
 */
#include "AssetsFolder.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

namespace App {
namespace {

namespace fs = std::filesystem;

bool IsFile(const fs::path& path) {
    // The error_code overload gives false on a failed lookup where the other would throw, so a
    // path that can't be examined counts as a missing file.
    std::error_code error;
    return fs::is_regular_file(path, error);
}

}  // namespace

std::string FindMissingAssets(const std::string& root) {
    std::error_code error;
    if (!fs::is_directory(root, error)) return "the assets folder '" + root + "' is missing";
    const std::string incomplete = "the assets folder '" + root + "' is incomplete: ";

    const fs::path buildList = fs::path(root) / "scenes" / "BuildList.json";
    if (!IsFile(buildList)) return incomplete + "there is no scenes/BuildList.json";
    std::ifstream in(buildList, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, broken JSON comes back as a discarded value. That is not an array, so
    // the next check reports it.
    const nlohmann::json names = nlohmann::json::parse(text.str(), nullptr, false);
    if (!names.is_array() || names.empty()) return incomplete + "scenes/BuildList.json is not a list of scene names";
    for (const auto& name : names) {
        if (!name.is_string()) return incomplete + "scenes/BuildList.json is not a list of scene names";
        const std::string scene = "scenes/" + name.get<std::string>() + ".json";
        if (!IsFile(fs::path(root) / scene)) return incomplete + "there is no " + scene;
    }
    if (!IsFile(fs::path(root) / "resources" / "LevelsConfig.asset.json"))
        return incomplete + "there is no resources/LevelsConfig.asset.json";
    return "";
}

}  // namespace App
