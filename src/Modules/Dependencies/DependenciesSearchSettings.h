#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace Game::DependenciesSearch {

// Settings of the asset-dependency search tool (editor only; nothing at run time reads them).
struct DependenciesSearchSettings {
    std::vector<std::string> assetsRoots;
    std::vector<std::string> ignorePrefixes;
    std::vector<std::string> ignoreTypes;
    std::vector<std::string> importantTypes;

    // False when no roots are set; else whether the path starts with none of them.
    bool IsOutsideOfAssetsRoots(std::string_view path) const;
    bool ShouldIgnoreUnusedPath(std::string_view path) const;
    // `typeName` may be namespace-qualified ("Game.Foo"); its simple name is matched.
    bool ShouldIgnoreUnusedType(std::string_view typeName) const;
};

}  // namespace Game::DependenciesSearch
