#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Handle.h"
#include "Engine/Routine.h"
#include "Game/GameProgress/GameProgressData.h"
#include "Modules/EventBus/Subscriptions.h"

namespace Game {

class TowerCardSlot;

// Keeps the stored progress current while a level is played. Once started for a level it
// recalculates the record after every money, kill, wave and card change and commits it at
// most once per frame, after all frame updates; a pending commit is also written when the
// saver goes away and when the application quits. Tracked.
class GameProgressSaver : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.GameProgressSaver";
    static constexpr int kNotStarted = -999;

    ~GameProgressSaver() override;

    // Starts saving for the level (a record of another level is reset first).
    void Init(int levelNumber);
    void CalculateAndSaveData();

    // The lowest wave of the living tagged enemies, never above the latest started wave of any spawner.
    static int GetLowestWaveNumber();
    // Empties `list`, then one entry per slot in order: the slot's card level and type.
    static void FillTowerCardSave(const std::vector<Engine::Handle<TowerCardSlot>>& slots,
                                  std::vector<GameProgressData::TowerInfo>& list);

    // Started, and the record still belongs to the started level.
    bool IsAutoSaving() const { return m_data && m_levelNumber == m_data->levelNumber; }
    int LevelNumber() const { return m_levelNumber; }
    bool HasPendingCommit() const { return m_shouldCommit; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    Engine::Routine CommitAfterFrames();
    void CommitPending();

    int m_levelNumber = kNotStarted;
    std::shared_ptr<GameProgressData> m_data;
    Subscriptions m_subscriptions;
    bool m_shouldCommit = false;
    std::vector<Engine::Handle<TowerCardSlot>> m_towerCards;
    Engine::RoutineHandle m_commitRoutine;
};

}  // namespace Game
