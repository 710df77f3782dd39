/*
 * Passes the lens size on, overwriting what the output camera held; without an output nothing
 * happens.
 */
#include "Game/Scenes/Gameplay/CameraControls/VirtualCamera.h"

namespace Game {

void VirtualCamera::OnLateUpdate() {
    if (m_output) m_output->orthographicSize = m_Lens.orthographicSize;
}

}  // namespace Game
