#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "Game/Configs/TowerType.h"
#include "Modules/Storage/Interfaces/IDataOnRestored.h"
#include "Modules/Storage/Interfaces/IStorageData.h"

namespace Game {

// The player's stored progress.
class GameProgressData : public IStorageData, public IDataOnRestored {
public:
    static constexpr std::string_view kTypeName = "Game.GameProgressData";

    struct TowerInfo {
        int level = 0;
        TowerType type = TowerType::Basic;

        bool IsEmpty() const { return level <= 0; }

        template <class V>
        void VisitFields(V& v) {
            v.Field("level", level);
            v.Field("type", type);
        }
    };

    int levelNumber = 0;
    int levelWaveNumber = 0;
    int levelCurrency = 0;
    std::vector<TowerInfo> towersGameplay;
    std::vector<TowerInfo> towersPanel;
    std::int64_t timestampSeconds = 0;

    // Zeroes the level, wave and money and empties both lists; the timestamp stays.
    void Reset();

    // Mends stored values out of range, each logged: a negative number reads as 0, a card of an
    // unknown tower type as an empty card, and a level too high to be raised by one one lower.
    void OnRestoredFromStorage() override;

    template <class V>
    void VisitFields(V& v) {
        IStorageData::VisitFields(v);
        v.Field("levelNumber", levelNumber);
        v.Field("levelWaveNumber", levelWaveNumber);
        v.Field("levelCurrency", levelCurrency);
        v.Field("towersGameplay", towersGameplay);
        v.Field("towersPanel", towersPanel);
        v.Field("timestampSeconds", timestampSeconds);
    }
};

}  // namespace Game
