/*
 * Tracks the build site marker and moves it; SetActive switches only the _visuals object, and
 * SetPosition drops the target's y in favour of _yPos.
 */
#include "Game/Scenes/Gameplay/UI/TowerSlotSelector.h"

#include "Modules/ObjectTracker/ObjectTrackerExtensions.h"

namespace Game {

void TowerSlotSelector::OnCreate() { ObjectTrackerExtensions::Track<TowerSlotSelector>(this); }

void TowerSlotSelector::SetActive(bool active) {
    if (_visuals) _visuals->SetActive(active);
}

void TowerSlotSelector::SetPosition(const Engine::Transform& target) {
    const Engine::Vector3 position = target.Position();
    GetTransform().SetPosition(Engine::Vector3(position.x, _yPos, position.z));
}

}  // namespace Game
