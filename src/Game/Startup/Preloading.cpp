/*
 * Sets up frame timing and registers the game's services, then runs both initialization phases to
 * their end within the one call. The phases are generators, so the same code can also be stepped
 * once per frame; here FinishInitialization drains them instead. Services come first, so both
 * phases can count on the event bus, the storage, the session tracker and the consent service.
 */
#include "Game/Startup/Preloading.h"

#include <climits>
#include <cmath>

#include <fmt/format.h>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Log.h"
#include "Engine/Scenes/SceneLoader.h"
#include "Engine/Tween/Tweens.h"
#include "Game/Configs/LevelsConfig.h"
#include "Game/Startup/AnalyticsInitialization.h"
#include "Game/Startup/UserConsentService.h"
#include "Game/Debug/InvisibleUI.h"
#include "Modules/Elusive/ElusiveIntJsonConverter.h"
#include "Modules/EventBus/DefaultEventBus.h"
#include "Modules/ObjectTracker/ObjectTrackerDebugInfo.h"
#include "Modules/SessionTracker/SessionTracker.h"
#include "Modules/Storage/DefaultJsonStorage.h"
#include "Modules/UDM/DebugMenuController.h"
#include "Modules/Utility/BackButtonListener.h"

namespace Game {

int Preloading::TargetFrameRateFor(Engine::RefreshRatio ratio) {
    double hz = static_cast<double>(ratio.numerator) / static_cast<double>(ratio.denominator);
    // Casting a double that doesn't fit an int is undefined, so such values leave here, as do the
    // NaN or infinity of a zero denominator. The limits allow for truncation: 2147483647.5 still
    // becomes 2147483647. An ordinary ratio of 60000/1001 is about 59.94 and gives 59.
    if (!std::isfinite(hz) || hz >= 2147483648.0 || hz <= -2147483649.0) return INT_MIN;
    return static_cast<int>(std::trunc(hz));
}

bool Preloading::IsDebugMenuEnabled() {
#ifdef BW_DEBUG_BUILD
    return true;
#else
    return false;
#endif
}

void Preloading::BeforeSceneLoad() {
    double start = Engine::Time::RealtimeSinceStartup();

    Engine::Time::SetTargetFrameRate(TargetFrameRateFor(Engine::Screen::CurrentResolution().refresh));
    Engine::Time::SetFixedDeltaTime(kFixedStep);

    Services::Set<IEventBus>(std::make_shared<DefaultEventBus>(false));
    Services::Set<IStorage>(std::make_shared<DefaultJsonStorage>(
        std::vector<std::shared_ptr<Engine::IJsonConverter>>{std::make_shared<ElusiveIntJsonConverter>()}));
    Services::Set<SessionTracker>(std::make_shared<SessionTracker>());
    // The constructor already starts the consent flow, so popups may be requested before either
    // phase runs.
    Services::Set<UserConsentService>(std::make_shared<UserConsentService>());

    auto early = InitializeEarly();
    FinishInitialization(early);
    auto late = InitializeLate(true);
    FinishInitialization(late);

    Engine::Log::Message(fmt::format("[Startup] Preloading: {:.3f}", Engine::Time::RealtimeSinceStartup() - start));
}

Engine::Generator<int> Preloading::InitializeEarly() {
    co_yield 0;
    double start = Engine::Time::RealtimeSinceStartup();
    Engine::Log::Message(fmt::format("[Startup] InitializeEarly: {:.3f}", Engine::Time::RealtimeSinceStartup() - start));
}

// The yielded zeros carry no meaning; they only mark where a caller stepping by frames would
// pause. `sync` changes nothing but the log text.
Engine::Generator<int> Preloading::InitializeLate(bool sync) {
    co_yield 0;
    double start = Engine::Time::RealtimeSinceStartup();
    Engine::Tweens::Init();
    auto* analytics = Engine::SceneObject::Create("AnalyticsInitialization");
    analytics->AddComponent<AnalyticsInitialization>();
    // The component waits half a second before its work, and the start-up scene may be gone by
    // then.
    Engine::KeepAcrossLoads(analytics);
    LoadServiceFromResources<LevelsConfig>("LevelsConfig");
    // Kept across loads: made here, it would otherwise go with the start-up scene and leave levels silent.
    Engine::SceneObject* soundManager = Engine::SceneObject::Create("SoundManager");
    Engine::KeepAcrossLoads(soundManager);
    soundManager->AddComponent<Engine::SoundManager>();
    CreateComponentService<BackButtonListener>();
    co_yield 0;
    // Comes after the last yield, so the levels config and the back button listener are set up
    // before any debug aid.
    MaybeShowDebugMenu();
    Engine::Log::Message(fmt::format("[Startup] InitializeLate: {:.3f} [sync: {}]",
                                     Engine::Time::RealtimeSinceStartup() - start, sync ? "True" : "False"));
}

void Preloading::FinishInitialization(Engine::Generator<int>& sequence) {
    while (sequence.MoveNext()) {
    }
}

void Preloading::MaybeShowDebugMenu() {
    if (!IsDebugMenuEnabled()) return;
    ObjectTrackerDebugInfo::ShowDebugInfo();
    // Bad debug data is logged; the game starts without the aid.
    try {
        // One try block covers all the aids: if the first template throws, the second and the menu
        // are skipped, while aids already created stay.
        for (const char* aid : {kPerformanceOverlayPath, kLogConsolePath})
            Engine::KeepAcrossLoads(Engine::Instantiate(Engine::TemplateRef(aid), Engine::Vector3(0.0f), Engine::Quaternion(1, 0, 0, 0)));
        UDM::DebugMenuController* menu = UDM::DebugMenuLoading::LoadDefaultDebugMenu();
        if (Engine::SceneObject* button = menu->DebugButton()) button->AddComponent<InvisibleUI>();
        menu->SetDebugButtonVerticalAnchor(0.75f);
    } catch (const std::exception& e) {
        Engine::Log::Error(fmt::format("[Startup] debug aids not shown: {}", e.what()));
    }
}

}  // namespace Game
