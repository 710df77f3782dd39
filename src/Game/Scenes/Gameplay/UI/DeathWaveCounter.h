#pragma once
#include <string_view>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Handle.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Scenes/Gameplay/UI/GameWonScreen.h"
#include "Modules/EventBus/Subscriptions.h"

namespace Game {

// Counts destroyed robots against cumulative thresholds (entry w: the kills at which wave w begins)
// and opens the win screen with the first kill after the last threshold.
class DeathWaveCounter : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.DeathWaveCounter";

    bool MaxReached() const;
    int WaveNumber() const { return m_waveNumber; }
    int KillCounter() const { return m_killCounter; }

    template <class V>
    void VisitFields(V& v) {
        v.Field("m_waveText", m_waveText);
        v.Field("m_robotsDestroyedText", m_robotsDestroyedText);
        v.Field("m_robotsDestroyedProgressBar", m_robotsDestroyedProgressBar);
        v.Field("m_waveKills", m_waveKills);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

private:
    void OnEnemyDied();
    void UpdateWaveText();
    void UpdateKills();
    int WaveCount() const { return static_cast<int>(m_waveKills.size()); }

    Engine::Handle<Engine::UI::Text> m_waveText;
    Engine::Handle<Engine::UI::Text> m_robotsDestroyedText;
    Engine::Handle<Engine::UI::Image> m_robotsDestroyedProgressBar;
    std::vector<int> m_waveKills;
    Subscriptions m_subscriptions;
    Engine::Handle<GameWonScreen> m_gameWonScreen;
    int m_waveNumber = 0;
    int m_killCounter = 0;
    bool m_gameWonShowed = false;
};

}  // namespace Game
