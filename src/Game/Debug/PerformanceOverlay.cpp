/*
 * Averages the frame rate over periods of at least half a second and writes it, with the resident
 * memory, into a text element. Every update is counted; only writing the text depends on the
 * overlay being shown.
 */
#include "Game/Debug/PerformanceOverlay.h"

#include <fmt/format.h>

#include "Engine/ProcessMemory.h"
#include "Engine/SceneObject.h"
#include "Engine/Time.h"

namespace Game {

namespace {
PerformanceOverlay* g_instance = nullptr;
}

PerformanceOverlay* PerformanceOverlay::Instance() { return g_instance; }

void PerformanceOverlay::OnCreate() { g_instance = this; }

void PerformanceOverlay::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

Engine::SceneObject* PerformanceOverlay::Panel() const {
    if (m_panel) return m_panel->Owner();
    return m_text ? m_text->Owner() : nullptr;
}

void PerformanceOverlay::SetShown(bool shown) {
    if (Engine::SceneObject* panel = Panel()) panel->SetActive(shown);
}

// Without a text there is nothing to show, so an active panel alone reads as hidden.
bool PerformanceOverlay::IsShown() const { return Panel() && Panel()->IsActiveSelf() && m_text; }

std::string PerformanceOverlay::Describe(float framesPerSecond, std::uint64_t residentBytes) {
    return fmt::format("FPS: {:.1f}\nMemory: {:.1f} MB", framesPerSecond,
                       static_cast<double>(residentBytes) / (1024.0 * 1024.0));
}

void PerformanceOverlay::OnUpdate() {
    // Unscaled time keeps the debug menu's time scale from distorting the rate.
    m_elapsed += Engine::Time::UnscaledDeltaTime();
    ++m_frames;
    if (m_elapsed < kRefreshSeconds) return;
    // For example, 30 frames in 0.5 seconds read as 60.0.
    if (IsShown())
        m_text->SetText(Describe(static_cast<float>(m_frames) / m_elapsed, Engine::ProcessMemory::ResidentBytes()));
    m_elapsed = 0.0f;
    m_frames = 0;
}

}  // namespace Game
