/*
 * Tracks the marker so that taps can be matched against it, and forwards a hit to its bound event.
 */
#include "Game/Scenes/Gameplay/UI/InputButtonMarker.h"

#include "Modules/ObjectTracker/ObjectTrackerExtensions.h"

namespace Game {

void InputButtonMarker::OnCreate() { ObjectTrackerExtensions::Track<InputButtonMarker>(this); }

void InputButtonMarker::OnClicked() {
    if (!m_onClickEvent.IsEmpty()) m_onClickEvent.Invoke();
}

}  // namespace Game
