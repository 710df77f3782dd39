/*
 * Derives an orthographic half-height from the wanted area, the zoom and the screen's aspect.
 * Refresh runs at creation and on each update, and passes a changed result to whichever of the two
 * cameras is set.
 */
#include "Game/Scenes/Gameplay/CameraControls/OrthoCameraSize.h"

#include <algorithm>

#include "Engine/Time.h"

namespace Game {

namespace {
// Keeps the division off zero and negative zoom levels.
constexpr float kMinZoom = 0.01f;

Engine::Vector2 AreaAtZoom(const Engine::Vector2& size, float zoomLevel) {
    const float zoom = std::max(zoomLevel, kMinZoom);
    return {std::max(1.0f, size.x / zoom), std::max(1.0f, size.y / zoom)};
}
}  // namespace

float OrthoCameraSize::OrthographicSize(const Engine::Vector2& size, float zoomLevel, float aspect) {
    const Engine::Vector2 area = AreaAtZoom(size, zoomLevel);
    // The larger need wins. An area of 5 by 5 needs 2.5 for its height; at aspect 2 the width
    // needs 1.25, so 2.5 holds, but at aspect 0.5 the width needs 5.
    return std::max(area.y / 2.0f, std::max(1.0f, area.x / aspect) / 2.0f);
}

void OrthoCameraSize::Refresh() {
    // A minimised window has no height: keep the size it had.
    const int height = Engine::Screen::Height();
    if (height <= 0) return;
    const float aspect = static_cast<float>(Engine::Screen::Width()) / static_cast<float>(height);
    if (aspect <= 0.0f) return;
    const Engine::Vector2 area = AreaAtZoom(m_size, m_zoomLevel);
    // The stored size starts at zero and an area side is at least 1, so the first valid pass gets
    // through.
    if (Engine::Approximately(area.x, m_previousSize.x) && Engine::Approximately(area.y, m_previousSize.y) &&
        Engine::Approximately(aspect, m_previousAspectRatio))
        return;
    const float orthographicSize = OrthographicSize(m_size, m_zoomLevel, aspect);
    if (m_unityCamera) m_unityCamera->orthographicSize = orthographicSize;
    if (m_virtualCamera) m_virtualCamera->m_Lens.orthographicSize = orthographicSize;
    m_previousSize = area;
    m_previousAspectRatio = aspect;
}

}  // namespace Game
