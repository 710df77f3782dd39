/*
 * Declares a panel that registers itself with the object tracker when created, shows itself on
 * start and is then opened and closed through Show and Hide.
 */
#pragma once
#include <memory>
#include <string_view>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/AnimationPlayer.h"
#include "Engine/Component.h"
#include "Engine/Handle.h"

namespace Game {

// The panel of special-attack buttons; hidden while a tower screen is open. Tracked.
class AttackButtonScreen : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.AttackButtonScreen";
    // Names the animation player but not the clip, since all three panel calls work on the player.
    static constexpr std::string_view kRequiredFields[] = {"m_animation"};

    void Show();
    void Hide();
    bool IsShown() const;

    template <class V>
    void VisitFields(V& v) {
        v.Field("m_animation", m_animation);
        v.Field("m_animationClip", m_animationClip);
    }

protected:
    void OnCreate() override;
    void OnStart() override { Show(); }

private:
    Engine::Handle<Engine::AnimationPlayer> m_animation;
    std::shared_ptr<Engine::AnimationClip> m_animationClip;
};

}  // namespace Game
