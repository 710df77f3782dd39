/*
 * Resets the progress and repairs what was read from storage. After a restore the level, wave and
 * money pass through MendCount and both card lists through MendCards, which change the members in
 * place and log a warning for each value they replace.
 */
#include "Game/GameProgress/GameProgressData.h"

#include <climits>
#include <string>

#include "Engine/Log.h"

namespace Game {

namespace {

// Must name the enumeration's last kind; cards of a kind added after it would be emptied on
// restore.
constexpr int kLastTowerType = static_cast<int>(TowerType::Sniper);

// Numbers that count up from 0; levels, waves and cards are raised by one, so INT_MAX can't stay.
void MendCount(const std::string& field, int& value) {
    const int mended = value < 0 ? 0 : value == INT_MAX ? INT_MAX - 1 : value;
    if (mended == value) return;
    Engine::Log::Warningf("[GameProgress] Stored {0} {1} is out of range; it reads as {2}", field, value, mended);
    value = mended;
}

void MendCards(const std::string& list, std::vector<GameProgressData::TowerInfo>& cards) {
    for (size_t i = 0; i < cards.size(); ++i) {
        GameProgressData::TowerInfo& card = cards[i];
        const std::string field = list + "[" + std::to_string(i) + "]";
        const int type = static_cast<int>(card.type);
        if (type < 0 || type > kLastTowerType) {
            Engine::Log::Warningf("[GameProgress] Stored {0}.type {1} is no tower type; the card is emptied", field,
                                  type);
            // The emptied card keeps its place, so the cards after it keep their indexes.
            card = {};
            continue;
        }
        MendCount(field + ".level", card.level);
    }
}

}  // namespace

void GameProgressData::Reset() {
    levelNumber = 0;
    levelWaveNumber = 0;
    levelCurrency = 0;
    towersGameplay.clear();
    towersPanel.clear();
}

void GameProgressData::OnRestoredFromStorage() {
    MendCount("levelNumber", levelNumber);
    MendCount("levelWaveNumber", levelWaveNumber);
    // Only negative money is mended; unlike the counts, an amount of INT_MAX may stay.
    if (levelCurrency < 0) MendCount("levelCurrency", levelCurrency);
    MendCards("towersGameplay", towersGameplay);
    MendCards("towersPanel", towersPanel);
}

}  // namespace Game
