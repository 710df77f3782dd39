/*
 * Declares a panel and its opener, which meet through the object tracker. The screen's visibility
 * is the active state of the object carrying its animation player, so no separate flag has to be
 * kept in step. Click subscriptions are stored as members so that they can be released when the
 * screen is destroyed or the opener is disabled.
 */
#pragma once
#include <memory>
#include <string_view>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/AnimationPlayer.h"
#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/Handle.h"
#include "Engine/UI/Selectable.h"

namespace Game {

// The settings panel; its close button hides it. Tracked.
class SettingsScreen : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.SettingsScreen";

    void Show();
    void Hide();
    bool IsShown() const;

    template <class V>
    void VisitFields(V& v) {
        v.Field("m_animation", m_animation);
        v.Field("m_animationClip", m_animationClip);
        v.Field("m_closeButton", m_closeButton);
    }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    Engine::Handle<Engine::AnimationPlayer> m_animation;
    std::shared_ptr<Engine::AnimationClip> m_animationClip;
    Engine::Handle<Engine::UI::Button> m_closeButton;
    // Its callback captures this screen, so it must not outlive it.
    Engine::EventSubscription m_closeClick;
};

// Opens the tracked settings screen on its button's click.
class SettingsButton : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.SettingsButton";

    template <class V>
    void VisitFields(V& v) {
        v.Field("_settingsButton", _settingsButton);
    }

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClick();

    Engine::Handle<Engine::UI::Button> _settingsButton;
    // Filled from the tracker in OnStart and therefore not visited as a field.
    Engine::Handle<SettingsScreen> _settingsScreen;
    Engine::EventSubscription m_click;
};

}  // namespace Game
