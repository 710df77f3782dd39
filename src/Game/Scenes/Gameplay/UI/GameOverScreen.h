#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/AnimationPlayer.h"
#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/Handle.h"

namespace Game {

// The popup shown when a base dies (unless the level is infinite); it can replay the lost wave. Tracked.
class GameOverScreen : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.GameOverScreen";

    void Show(bool fallDamage);
    void Hide();
    // Heals the bases, clears the enemies and restarts the spawners at the remembered wave.
    void RestartLostWave();

    int WaveNumberToRestore() const { return m_waveNumberToRestore; }
    bool IsShown() const;

    template <class V>
    void VisitFields(V& v) {
        v.Field("m_animation", m_animation);
        v.Field("m_animationClip", m_animationClip);
    }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    Engine::Handle<Engine::AnimationPlayer> m_animation;
    std::shared_ptr<Engine::AnimationClip> m_animationClip;
    int m_waveNumberToRestore = 0;
    std::vector<Engine::EventSubscription> m_goalDeaths;
};

}  // namespace Game
