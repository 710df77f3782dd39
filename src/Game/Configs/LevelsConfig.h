#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Serialization/Asset.h"

namespace Game {

// The scene of every level: the tutorial scenes once, in order, then the general scenes for ever.
class LevelsConfig : public Engine::Asset {
public:
    static constexpr std::string_view kTypeName = "Game.LevelsConfig";

    std::vector<std::string> levelsTutorial;
    std::vector<std::string> levelsGeneral;

    // Level 0 or less opens the first tutorial scene. An empty list is logged and the
    // other list stands in; with both empty the answer is "".
    std::string GetLevelSceneName(int levelNumber) const;

    template <class V>
    void VisitFields(V& v) {
        Asset::VisitFields(v);
        v.Field("levelsTutorial", levelsTutorial);
        v.Field("levelsGeneral", levelsGeneral);
    }
};

}  // namespace Game
