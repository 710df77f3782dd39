/*
 * Answers filter questions about asset paths and type names by exact, case-sensitive comparison
 * with the configured lists.
 */
#include "Modules/Dependencies/DependenciesSearchSettings.h"

#include <algorithm>

namespace Game::DependenciesSearch {

namespace {
bool StartsWithAny(std::string_view path, const std::vector<std::string>& prefixes) {
    // Compares characters, not folders: "Assets/Art" also matches "Assets/Artwork/a.png". An empty
    // list matches nothing.
    return std::any_of(prefixes.begin(), prefixes.end(),
                       [path](const std::string& prefix) { return path.starts_with(prefix); });
}
}  // namespace

bool DependenciesSearchSettings::IsOutsideOfAssetsRoots(std::string_view path) const {
    if (assetsRoots.empty()) return false;
    return !StartsWithAny(path, assetsRoots);
}

bool DependenciesSearchSettings::ShouldIgnoreUnusedPath(std::string_view path) const {
    return StartsWithAny(path, ignorePrefixes);
}

bool DependenciesSearchSettings::ShouldIgnoreUnusedType(std::string_view typeName) const {
    const auto dot = typeName.rfind('.');
    // "A.B.Foo" has its last dot at 3, so the name starts at 4: "Foo". Without a dot the whole
    // name is used.
    const std::string_view simpleName = dot == std::string_view::npos ? typeName : typeName.substr(dot + 1);
    return std::find(ignoreTypes.begin(), ignoreTypes.end(), simpleName) != ignoreTypes.end();
}

}  // namespace Game::DependenciesSearch
