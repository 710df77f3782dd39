/*
 * Passes one powered flag on to a list of objects, skipping the empty handles.
 */
#include "Game/Scenes/Gameplay/Towers/TowerVisuals.h"

namespace Game {

void TowerVisuals::SetVisualState(bool isPowered) {
    for (const auto& visual : m_visualsActive)
        if (visual) visual->SetActive(isPowered);
    m_isActiveCached = isPowered;
}

}  // namespace Game
