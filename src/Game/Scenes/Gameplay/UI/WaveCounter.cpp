/*
 * Polls the tracked spawner each frame and animates the text when its wave number differs from the
 * one shown. Both start from 0 here, so the label stays invisible until a wave other than 0
 * arrives.
 */
#include "Game/Scenes/Gameplay/UI/WaveCounter.h"

#include <fmt/format.h>

#include "Game/Scenes/Gameplay/UI/CanvasGroupFade.h"
#include "Game/Scenes/Gameplay/Waves/EnemySpawner.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Game {

void WaveCounter::OnCreate() {
    if (m_container) m_container->alpha = 0.0f;
}

void WaveCounter::OnUpdate() {
    EnemySpawner* spawner = ObjectTracker::GetAny<EnemySpawner>();
    if (!spawner || spawner->currentWaveNumber == m_waveNumber) return;
    ChangeWave(spawner->currentWaveNumber, spawner->TotalWavesNumber());
}

void WaveCounter::OnDestroy() {
    if (m_animation) m_animation->Kill();
    m_animation.reset();
}

void WaveCounter::ChangeWave(int waveNumber, int totalWaves) {
    m_waveNumber = waveNumber;
    // Ends a fade still running, so two never drive the same text.
    if (m_animation) m_animation->Kill();

    std::string text = m_waveNumber == 0 ? std::string() : fmt::format("Wave <b>{0}</b>/<b>{1}</b>", m_waveNumber, totalWaves);
    // Each half takes half the duration: 0.4 seconds gives 0.2 out and 0.2 in.
    m_animation = CanvasGroupFade::SwapText(m_container, m_waveText, std::move(text), 0.5f * m_textChangeDuration,
                                            0.5f * m_textChangeDuration);
    m_animation->SetLink(this);
}

}  // namespace Game
