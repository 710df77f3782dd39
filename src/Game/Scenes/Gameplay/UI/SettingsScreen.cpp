/*
 * Runs the settings panel and the button that opens it. The screen registers with the object
 * tracker on creation, and the button fetches it from there at start, so the two need no direct
 * reference in the scene.
 */
#include "Game/Scenes/Gameplay/UI/SettingsScreen.h"

#include "Game/Scenes/Gameplay/UI/ScreenPanel.h"

#include "Engine/Log.h"
#include "Engine/SceneObject.h"
#include "Game/Scenes/Gameplay/UI/ScreenHelpers.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/ObjectTracker/ObjectTrackerExtensions.h"

namespace Game {

void SettingsScreen::OnCreate() { ObjectTrackerExtensions::Track<SettingsScreen>(this); }

void SettingsScreen::OnStart() {
    // Held until OnDestroy, unlike the button's subscription below, which follows enabling and
    // disabling.
    if (m_closeButton) m_closeClick = m_closeButton->onClick.Subscribe([this] { Hide(); });
}

void SettingsScreen::OnDestroy() { m_closeClick.Reset(); }

bool SettingsScreen::IsShown() const { return m_animation && m_animation->Owner()->IsActiveSelf(); }

void SettingsScreen::Show() { ScreenPanel::Show(m_animation, m_animationClip); }

void SettingsScreen::Hide() { ScreenPanel::Hide(m_animation); }

void SettingsButton::OnStart() {
    // Looked up once; if nothing is found, the error is logged and later clicks do nothing.
    _settingsScreen = ObjectTracker::GetAny<SettingsScreen>();
    if (!_settingsScreen) Engine::Log::Error("[HUD] No settings screen in the level for the settings button");
}

void SettingsButton::OnEnable() {
    if (_settingsButton) m_click = _settingsButton->onClick.Subscribe([this] { OnClick(); });
}

// Paired with OnEnable, so a disabled component does not react to clicks.
void SettingsButton::OnDisable() { m_click.Reset(); }

void SettingsButton::OnClick() {
    if (_settingsScreen) _settingsScreen->Show();
}

}  // namespace Game
