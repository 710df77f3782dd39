/*
 * Counts enemy deaths from the event bus and moves through the waves as the count reaches each
 * threshold. Deaths are heard only while the component is enabled, but the count survives a
 * disable. Each death updates the wave first and the kill display last, so the display uses the
 * new wave's thresholds.
 */
#include "Game/Scenes/Gameplay/UI/DeathWaveCounter.h"

#include <fmt/format.h>

#include "Engine/Log.h"
#include "Game/Scenes/Gameplay/Units/Enemy.h"
#include "Modules/EventBus/IEventBus.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/ServiceLocator/Services.h"

namespace Game {

// With thresholds {0, 5, 12} the last wave is number 2. An empty list counts as the last wave from
// the start, which keeps the m_waveNumber + 1 lookups in range.
bool DeathWaveCounter::MaxReached() const { return m_waveNumber >= WaveCount() - 1; }

void DeathWaveCounter::OnEnable() {
    if (auto* bus = Services::Get<IEventBus>())
        m_subscriptions.Subscribe<Enemy::OnDied>(*bus, [this](const Enemy::OnDied&) { OnEnemyDied(); });
    else
        Engine::Log::Error("[HUD] No event bus: the kill counter counts nothing");
}

void DeathWaveCounter::OnDisable() { m_subscriptions.Unsubscribe(); }

void DeathWaveCounter::OnStart() {
    UpdateWaveText();
    UpdateKills();
    m_gameWonScreen = ObjectTracker::GetAny<GameWonScreen>();
}

void DeathWaveCounter::OnEnemyDied() {
    ++m_killCounter;
    const int n = WaveCount();
    // With {0, 5, 12} the 5th kill starts wave 1, the 12th starts wave 2, and the 13th takes the
    // other branch and wins. One kill moves on by one wave at most.
    if (m_waveNumber + 1 < n) {
        if (m_killCounter >= m_waveKills[m_waveNumber + 1]) {
            ++m_waveNumber;
            UpdateWaveText();
        }
    } else if (!m_gameWonShowed) {
        m_gameWonShowed = true;
        if (m_gameWonScreen) m_gameWonScreen->Show();
        else Engine::Log::Error("[HUD] No win screen for the kill counter");
    }
    UpdateKills();
}

void DeathWaveCounter::UpdateWaveText() {
    if (!m_waveText) return;
    m_waveText->SetText(MaxReached() ? std::string("Max") : fmt::format("{0}", m_waveNumber + 1));
}

void DeathWaveCounter::UpdateKills() {
    const bool last = MaxReached();
    if (m_robotsDestroyedText)
        m_robotsDestroyedText->SetText(last ? fmt::format("<b>{0}</b>", m_killCounter)
                                            : fmt::format("<b>{0}</b>/<b>{1}</b>", m_killCounter,
                                                          m_waveKills[m_waveNumber + 1]));
    if (!m_robotsDestroyedProgressBar) return;
    float fill = 1.0f;
    if (!last) {
        // With {0, 5, 12} and 8 kills in wave 1, the fill is (8 - 5) / (12 - 5), about 0.43.
        const int from = m_waveKills[m_waveNumber];
        const int span = m_waveKills[m_waveNumber + 1] - from;
        // equal neighbouring thresholds leave no span: shown as full
        if (span > 0) fill = static_cast<float>(m_killCounter - from) / static_cast<float>(span);
    }
    m_robotsDestroyedProgressBar->SetFillAmount(fill);
}

}  // namespace Game
