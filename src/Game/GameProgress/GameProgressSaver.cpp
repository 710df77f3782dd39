/*
 * Turns gameplay events into updates of the stored record and gathers those of one frame into a
 * single commit. OnCreate obtains the record, Init ties it to a level and subscribes to the
 * events, and CalculateAndSaveData refreshes it and raises a flag that CommitPending later lowers
 * and acts on. OnCreate must run before Init, which dereferences the record.
 */
#include "Game/GameProgress/GameProgressSaver.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "Engine/Log.h"
#include "Game/Scenes/Gameplay/Environment/Currency.h"
#include "Game/Scenes/Gameplay/UI/TowerCardSlot.h"
#include "Game/Scenes/Gameplay/UI/TowersDragAndDrop.h"
#include "Game/Scenes/Gameplay/Units/Enemy.h"
#include "Game/Scenes/Gameplay/Waves/BelongsToWave.h"
#include "Game/Scenes/Gameplay/Waves/EnemySpawner.h"
#include "Modules/EventBus/IEventBus.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/ObjectTracker/ObjectTrackerExtensions.h"
#include "Modules/ServiceLocator/Services.h"
#include "Modules/Storage/Interfaces/IStorage.h"
#include "Modules/Utility/HierarchicalSorting.h"

namespace Game {

GameProgressSaver::~GameProgressSaver() { m_subscriptions.Unsubscribe(); }

void GameProgressSaver::OnCreate() {
    ObjectTrackerExtensions::Track<GameProgressSaver>(this);
    if (auto* storage = Services::Get<IStorage>()) {
        m_data = storage->GetRef<GameProgressData>();
    } else {
        Engine::Log::Error("[GameProgress] No storage: progress of this level is not saved");
        // A private record keeps m_data non-null, so the other methods need no check for it.
        m_data = std::make_shared<GameProgressData>();
    }
}

void GameProgressSaver::OnEnable() {
    // Enabling the saver again while its routine still runs must not start a second commit loop.
    if (!m_commitRoutine.IsRunning()) m_commitRoutine = StartRoutine(CommitAfterFrames());
}

void GameProgressSaver::OnDestroy() {
    // Events are cut off before the last commit, so none can raise the flag again after it.
    m_subscriptions.Unsubscribe();
    CommitPending();
}

void GameProgressSaver::OnApplicationQuit() { CommitPending(); }

void GameProgressSaver::Init(int levelNumber) {
    m_levelNumber = levelNumber;
    // A record already on this level keeps its wave, which CalculateAndSaveData then only raises;
    // for another level the wave starts again from 0.
    if (m_data->levelNumber != levelNumber) m_data->Reset();
    m_data->levelNumber = levelNumber;

    m_towerCards.clear();
    for (TowerCardSlot* slot : ObjectTracker::Get<TowerCardSlot>()) m_towerCards.emplace_back(slot);
    // A saved card holds no slot identity, only its position in the list, so the slots need an
    // order that does not depend on the tracker.
    HierarchicalSorting::SortByHierarchyInPlace(m_towerCards, false);

    // A repeated Init drops the earlier subscriptions; otherwise each event would be handled
    // twice.
    m_subscriptions.Unsubscribe();
    if (auto* bus = Services::Get<IEventBus>()) {
        m_subscriptions.Subscribe<Currency::OnChanged>(*bus, [this](const Currency::OnChanged&) { CalculateAndSaveData(); });
        m_subscriptions.Subscribe<Enemy::OnDied>(*bus, [this](const Enemy::OnDied&) { CalculateAndSaveData(); });
        m_subscriptions.Subscribe<EnemySpawner::OnNewWaveStarted>(
            *bus, [this](const EnemySpawner::OnNewWaveStarted&) { CalculateAndSaveData(); });
        m_subscriptions.Subscribe<EnemySpawner::OnAllWavesCompleted>(
            *bus, [this](const EnemySpawner::OnAllWavesCompleted&) { CalculateAndSaveData(); });
        m_subscriptions.Subscribe<TowerCardSlot::OnCardChanged>(
            *bus, [this](const TowerCardSlot::OnCardChanged&) { CalculateAndSaveData(); });
    } else {
        Engine::Log::Error("[GameProgress] No event bus: progress is saved only at level start");
    }

    // This overwrites the stored money and panel cards with what the scene holds now, so whatever
    // is to be restored from the record must be in place before Init.
    CalculateAndSaveData();
}

void GameProgressSaver::CalculateAndSaveData() {
    // The debug menu can change the record's level during play; on a mismatch the record stays
    // untouched and no commit is flagged.
    if (m_levelNumber != m_data->levelNumber) {
        Engine::Log::Warningf("[GameProgress] Can't save progress - level number mismatch! {0} [save] != {1} [local]",
                              m_data->levelNumber, m_levelNumber);
        return;
    }
    m_shouldCommit = true;

    Currency* currency = nullptr;
    m_data->levelCurrency = ObjectTracker::TryGetAny<Currency>(currency) ? currency->CurrentMoney() : 0;
    // The stored wave never goes down within a level: a stored 5 and a computed 3 leave 5.
    m_data->levelWaveNumber = std::max(m_data->levelWaveNumber, GetLowestWaveNumber());
    FillTowerCardSave(m_towerCards, m_data->towersPanel);
    m_data->timestampSeconds = std::chrono::duration_cast<std::chrono::seconds>(
                                   std::chrono::system_clock::now().time_since_epoch())
                                   .count();
    Engine::Log::Message("[GameProgress] New game progress save pending...");
}

int GameProgressSaver::GetLowestWaveNumber() {
    // Starts from the highest wave of the spawners, or 0 without one, and lowers it to the lowest
    // tagged enemy. Spawners at 4 and 6 with enemies of waves 5 and 7 give 5; with no enemies left
    // they give 6.
    std::optional<int> latest;
    for (EnemySpawner* spawner : ObjectTracker::Get<EnemySpawner>())
        if (!latest || spawner->currentWaveNumber > *latest) latest = spawner->currentWaveNumber;
    int wave = latest.value_or(0);
    for (BelongsToWave* tag : ObjectTracker::Get<BelongsToWave>())
        if (tag->waveNumber < wave) wave = tag->waveNumber;
    return wave;
}

void GameProgressSaver::FillTowerCardSave(const std::vector<Engine::Handle<TowerCardSlot>>& slots,
                                          std::vector<GameProgressData::TowerInfo>& list) {
    list.clear();
    // A card being dragged counts as still in its source slot, so a pause or a kill mid-drag loses no card.
    TowersDragAndDrop* drag = nullptr;
    const TowerCardSlot* source =
        ObjectTracker::TryGetAny<TowersDragAndDrop>(drag) ? drag->PreviousSlot() : nullptr;
    for (const auto& slot : slots) {
        if (slot.IsNull()) continue;
        // Null slots were skipped above, so a match means that source is not null and therefore
        // that drag was found.
        const TowerCard card = slot.Get() == source ? drag->DraggedCard() : slot->CurrentCard();
        list.push_back({card.level, card.type});
    }
}

Engine::Routine GameProgressSaver::CommitAfterFrames() {
    for (;;) {
        co_await Engine::Wait::EndOfFrame();
        CommitPending();
    }
}

void GameProgressSaver::CommitPending() {
    if (!m_shouldCommit) return;
    // Lowered before the commit, so a change flagged while it runs is kept for the next one.
    m_shouldCommit = false;
    if (auto* storage = Services::Get<IStorage>()) storage->Commit(*m_data);
}

}  // namespace Game
