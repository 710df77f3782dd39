/*
 * Hands showing, hiding and the shown test to ScreenPanel, so this class keeps no visibility flag
 * that could disagree with the animation player.
 */
#include "Game/Scenes/Gameplay/UI/AttackButtonScreen.h"

#include "Game/Scenes/Gameplay/UI/ScreenPanel.h"
#include "Modules/ObjectTracker/ObjectTrackerExtensions.h"

namespace Game {

void AttackButtonScreen::OnCreate() { ObjectTrackerExtensions::Track<AttackButtonScreen>(this); }

void AttackButtonScreen::Show() { ScreenPanel::Show(m_animation, m_animationClip); }

void AttackButtonScreen::Hide() { ScreenPanel::Hide(m_animation); }

bool AttackButtonScreen::IsShown() const { return ScreenPanel::IsShown(m_animation); }

}  // namespace Game
