#include "Game/Debug/FramesSlowdown.h"

#include <climits>
#include <cmath>

#include "Engine/Random.h"
#include "Engine/SceneObject.h"
#include "Engine/World.h"

namespace Game {

namespace {
Engine::Handle<FramesSlowdown> g_instance;
}

FramesSlowdown& FramesSlowdown::Instance() {
    if (!g_instance) {
        Engine::SceneObject* object = Engine::SceneObject::Create("[Debug] Frames Slowdown");
        g_instance = Engine::Handle<FramesSlowdown>(object->AddComponent<FramesSlowdown>());
        Engine::KeepAcrossLoads(object);
    }
    return *g_instance;
}

int FramesSlowdown::FramesForSlider(float value) {
    const float iterations = std::tan(value * 1.5707964f) * 10000000.0f;
    // Near the end of the range the count outgrows an int: the most an int holds. Past π/2 the
    // tangent turns negative: nothing.
    if (!(iterations >= 0.0f)) return 0;
    if (!(iterations < static_cast<float>(INT_MAX))) return INT_MAX;
    return static_cast<int>(iterations);
}

void FramesSlowdown::OnLateUpdate() {
    // Each draw depends on the last, so the loop cannot be left out.
    for (int i = 0; i < frames; ++i) m_randomStuff = Engine::Random::Range(0.0f, 1.0f - m_randomStuff);
}

void FramesSlowdown::OnDestroy() {
    if (g_instance.Get() == this) g_instance = {};
}

}  // namespace Game
