#include "Game/Scenes/Gameplay/UI/WaveCounter.h"

#include <fmt/format.h>

#include "Engine/Tween/Tweens.h"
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
    if (m_animation) m_animation->Kill();

    std::string text = m_waveNumber == 0 ? std::string() : fmt::format("Wave <b>{0}</b>/<b>{1}</b>", m_waveNumber, totalWaves);
    Engine::Handle<Engine::UI::CanvasGroup> container = m_container;
    Engine::Handle<Engine::UI::Text> label = m_waveText;
    auto getAlpha = [container] { return container ? container->alpha : 0.0f; };
    auto setAlpha = [container](const float& a) {
        if (container) container->alpha = a;
    };

    m_animation = Engine::Tweens::CreateSequence();
    const float alpha = container ? container->alpha : 0.0f;
    if (alpha > 0.001f)
        m_animation->Append(Engine::Tweens::Float(getAlpha, setAlpha, 0.0f, alpha * 0.5f * m_textChangeDuration)
                                ->SetEase(Engine::Ease::InQuad));
    const bool fadeIn = !text.empty();
    m_animation->AppendCallback([label, text = std::move(text)] {
        if (label) label->SetText(text);
    });
    if (fadeIn)
        m_animation->Append(Engine::Tweens::Float(getAlpha, setAlpha, 1.0f, 0.5f * m_textChangeDuration)
                                ->SetEase(Engine::Ease::OutQuad));
    m_animation->SetLink(this);
}

}  // namespace Game
