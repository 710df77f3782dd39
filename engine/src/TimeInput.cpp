/*
 * Gives static access to time, screen and keyboard state, and turns queued key events into
 * per-frame flags. The time and key getters read the current world and return fixed values when
 * there is none, while the setters and key injection go through World::Current. Screen data sits
 * in file-level globals and so belongs to no world. Key events wait in a queue until BeginFrame
 * applies them.
 */
#include "Engine/Input.h"
#include "Engine/Time.h"
#include "Engine/World.h"

namespace Engine {
namespace {
DisplayInfo g_display;
std::optional<Rect> g_simulatedSafeArea;
}

float Time::DeltaTime() { auto* w = World::TryCurrent(); return w ? w->DeltaTime() : 0.0f; }
float Time::UnscaledDeltaTime() { auto* w = World::TryCurrent(); return w ? w->UnscaledDeltaTime() : 0.0f; }
double Time::ScaledTime() { auto* w = World::TryCurrent(); return w ? w->ScaledTime() : 0.0; }
double Time::UnscaledTime() { auto* w = World::TryCurrent(); return w ? w->UnscaledTime() : 0.0; }
double Time::RealtimeSinceStartup() { auto* w = World::TryCurrent(); return w ? w->RealtimeSinceStartup() : 0.0; }
// Falls back to 1 where the times fall back to 0, so code that multiplies by it without a world
// keeps its value.
float Time::TimeScale() { auto* w = World::TryCurrent(); return w ? w->TimeScale() : 1.0f; }
void Time::SetTimeScale(float scale) { World::Current().SetTimeScale(scale); }
float Time::FixedDeltaTime() { auto* w = World::TryCurrent(); return w ? w->FixedDeltaTime() : 0.02f; }
void Time::SetFixedDeltaTime(float step) { World::Current().SetFixedDeltaTime(step); }
int64_t Time::FrameCount() { auto* w = World::TryCurrent(); return w ? w->FrameCount() : 0; }
int Time::TargetFrameRate() { auto* w = World::TryCurrent(); return w ? w->TargetFrameRate() : -1; }
void Time::SetTargetFrameRate(int rate) { World::Current().SetTargetFrameRate(rate); }

const DisplayInfo& Screen::CurrentResolution() { return g_display; }
void Screen::SetCurrentResolution(const DisplayInfo& info) { g_display = info; }
// A simulated area wins until it is set back to nullopt; otherwise the whole display counts as
// usable.
Rect Screen::SafeArea() {
    if (g_simulatedSafeArea) return *g_simulatedSafeArea;
    return {0.0f, 0.0f, static_cast<float>(g_display.width), static_cast<float>(g_display.height)};
}
void Screen::SetSimulatedSafeArea(std::optional<Rect> area) { g_simulatedSafeArea = area; }
ScreenOrientation Screen::Orientation() {
    // A square display counts as portrait.
    return g_display.width > g_display.height ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
}

bool Input::GetKey(KeyCode key) { auto* w = World::TryCurrent(); return w && w->Keys().Held(key); }
bool Input::GetKeyDown(KeyCode key) { auto* w = World::TryCurrent(); return w && w->Keys().Down(key); }
bool Input::GetKeyUp(KeyCode key) { auto* w = World::TryCurrent(); return w && w->Keys().Up(key); }
void Input::InjectKey(KeyCode key, bool down) { World::Current().Keys().Queue(key, down); }
void Input::InjectKeyPress(KeyCode key) {
    auto& keys = World::Current().Keys();
    keys.Queue(key, true);
    keys.Queue(key, false);
}

void KeyState::Queue(KeyCode key, bool down) { m_queue.push_back({key, down}); }

// Down and up last for one frame, held lasts until a release. A press and release queued together
// give held and down in the first frame, then up in the second. Pressing a key already held sets
// no new down flag.
void KeyState::BeginFrame() {
    m_down.fill(false);
    m_up.fill(false);
    // A release queued with its press lands one frame later, so the press is seen as held.
    size_t i = 0;
    for (; i < m_queue.size(); ++i) {
        auto& e = m_queue[i];
        size_t k = Index(e.key);
        if (e.down) {
            if (!m_held[k]) { m_held[k] = true; m_down[k] = true; }
        } else {
            if (m_down[k]) { m_deferred.push_back(e); continue; }
            if (m_held[k]) { m_held[k] = false; m_up[k] = true; }
        }
    }
    m_queue.clear();
    // The deferred releases become the next frame's queue, and m_deferred takes over the emptied
    // list.
    m_queue.swap(m_deferred);
}

}  // namespace Engine
