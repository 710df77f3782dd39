#pragma once
#include <memory>
#include <stdexcept>
#include <string_view>

#include "Engine/Generator.h"
#include "Engine/SceneObject.h"
#include "Engine/Serialization/Assets.h"
#include "Engine/Time.h"
#include "Engine/World.h"
#include "Modules/ServiceLocator/Services.h"

namespace Game {

// Runs once before the first scene: frame timing, the game's services, and the two
// initialisation phases.
class Preloading {
public:
    Preloading() = delete;

    static void BeforeSceneLoad();

    static Engine::Generator<int> InitializeEarly();
    static Engine::Generator<int> InitializeLate(bool sync);
    // Advances the sequence until it has no further step, in the calling frame.
    static void FinishInitialization(Engine::Generator<int>& sequence);

    // Loads the resource as a T and registers it; a missing resource unregisters T.
    template <class T>
    static void LoadServiceFromResources(std::string_view path) {
        Services::Set<T>(Engine::Assets::Load<T>(path));
    }

    // A new persistent object named "TImplementation" with a TImplementation component,
    // registered under TService.
    template <class TService, class TImplementation = TService>
    static TImplementation* CreateComponentService() {
        auto* object = Engine::SceneObject::Create("TImplementation");
        auto* component = object->AddComponent<TImplementation>();
        Engine::KeepAcrossLoads(object);
        auto shared = Engine::SharedFrom(component);
        auto service = std::dynamic_pointer_cast<TService>(shared);
        if (!service) throw std::bad_cast();
        Services::Set<TService>(std::move(service));
        return component;
    }

    static bool IsDebugMenuEnabled();
    static bool InitializeInstantly() { return true; }
    static void MaybeShowDebugMenu();

    // Whole hertz of the display's refresh ratio, truncated; the smallest 32-bit integer
    // when the ratio is not a finite number that fits.
    static int TargetFrameRateFor(Engine::RefreshRatio ratio);

    static constexpr float kFixedStep = 1.0f / 60.0f;
    // Templates of the debug builds' aids.
    static constexpr const char* kPerformanceOverlayPath = "prefabs/Debug/PerformanceOverlay";
    static constexpr const char* kLogConsolePath = "prefabs/Debug/LogConsole";
};

}  // namespace Game
