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

// The popup shown when every wave is cleared; it leads to the next level. Tracked.
class GameWonScreen : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.GameWonScreen";

    void Show();
    void Hide();
    // Stores the next level in the progress record and reloads the first scene of the build.
    void LaunchNextLevel();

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
    std::vector<Engine::EventSubscription> m_wavesCompleted;
};

}  // namespace Game
