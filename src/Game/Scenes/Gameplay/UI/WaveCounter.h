#pragma once
#include <string_view>

#include "Engine/Component.h"
#include "Engine/Handle.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"

namespace Game {

// Shows "Wave n/total" of the tracked spawner; the text fades out and back in when the wave changes.
class WaveCounter : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.WaveCounter";

    int WaveNumber() const { return m_waveNumber; }

    template <class V>
    void VisitFields(V& v) {
        v.Field("m_container", m_container);
        v.Field("m_waveText", m_waveText);
        v.Field("m_textChangeDuration", m_textChangeDuration);
    }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void ChangeWave(int waveNumber, int totalWaves);

    Engine::Handle<Engine::UI::CanvasGroup> m_container;
    Engine::Handle<Engine::UI::Text> m_waveText;
    float m_textChangeDuration = 0.4f;
    int m_waveNumber = 0;
    Engine::SequenceHandle m_animation;
};

}  // namespace Game
