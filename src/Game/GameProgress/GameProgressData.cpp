#include "Game/GameProgress/GameProgressData.h"

namespace Game {

void GameProgressData::Reset() {
    levelNumber = 0;
    levelWaveNumber = 0;
    levelCurrency = 0;
    towersGameplay.clear();
    towersPanel.clear();
}

}  // namespace Game
