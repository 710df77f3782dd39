/*
 * Maps a level number to a scene name, walking the tutorial list once and then cycling through the
 * general list.
 */
#include "Game/Configs/LevelsConfig.h"

#include <cstdint>

#include "Engine/Log.h"

namespace Game {

std::string LevelsConfig::GetLevelSceneName(int levelNumber) const {
    const std::int64_t tutorialCount = static_cast<std::int64_t>(levelsTutorial.size());
    const std::int64_t generalCount = static_cast<std::int64_t>(levelsGeneral.size());
    if (tutorialCount == 0 && generalCount == 0) {
        Engine::Log::Error("[Configs] LevelsConfig '" + Name() + "' has no level scenes!");
        return {};
    }
    // Widened first, so subtracting 1 can't overflow.
    std::int64_t index = static_cast<std::int64_t>(levelNumber) - 1;
    if (index < 0) index = 0;
    if (tutorialCount == 0) {
        Engine::Log::Error("[Configs] LevelsConfig '" + Name() + "' has no tutorial levels!");
    } else if (index < tutorialCount) {
        return levelsTutorial[static_cast<size_t>(index)];
    } else if (generalCount == 0) {
        Engine::Log::Error("[Configs] LevelsConfig '" + Name() + "' has no general levels, level " +
                           std::to_string(levelNumber) + " uses the last tutorial level!");
        return levelsTutorial.back();
    }
    // With 2 tutorial and 3 general scenes, level 3 opens general scene 0 and level 6 wraps round
    // to it again. Without tutorials tutorialCount is 0, so level 1 starts the general list.
    return levelsGeneral[static_cast<size_t>((index - tutorialCount) % generalCount)];
}

}  // namespace Game
