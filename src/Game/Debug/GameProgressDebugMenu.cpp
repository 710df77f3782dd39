/*
 * Builds two debug menu pages whose controls read live state through getters and write it back
 * through callbacks. The progress page edits the record it gets from the storage service in memory
 * only; no commit is made here. Imitating offline income chains several steps: the slider's
 * exponent becomes seconds, the record's timestamp moves back by them, the savers are disabled and
 * the start-up scene is opened.
 */
#include "Game/Debug/GameProgressDebugMenu.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Engine/Clock.h"
#include "Engine/Log.h"
#include "Engine/Time.h"
#include "Game/Debug/FramesSlowdown.h"
#include "Game/Debug/LogConsole.h"
#include "Game/Debug/PerformanceOverlay.h"
#include "Game/GameProgress/GameProgressSaver.h"
#include "Game/Scenes/StartUp/StartUpSceneController.h"
#include "Game/Scenes/StartUp/StartUpSceneSettings.h"
#include "Game/Startup/Preloading.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/Scenes/Scenes.h"
#include "Modules/ServiceLocator/Services.h"
#include "Modules/Storage/Interfaces/IStorage.h"
#include "Modules/UDM/DebugMenuRegistry.h"
#include "Modules/UDM/UI/IContainer.h"

namespace Game {

UDM_DEBUG_MENU(GameProgressDebugMenu);
UDM_DEBUG_MENU(PlayerProgressDebugMenu);

using UDM::UI::Getter;
using UDM::UI::IContainer;

// Milliseconds cut to whole seconds, the unit in which GameProgressSaver stamps the record, so the
// two can be subtracted.
std::int64_t GameProgressDebugMenu::NowSeconds() { return Engine::Utc::NowMs() / 1000; }

float GameProgressDebugMenu::FakeOfflineTime(float exponent) { return std::pow(10.0f, exponent); }

// The slider's exponents of 1 to 6 give 10 to 1,000,000 seconds, which fit an int; an exponent of
// 10 would not, so callers must stay well below that.
int GameProgressDebugMenu::OfflineSeconds(float exponent) {
    return static_cast<int>(std::nearbyint(static_cast<double>(FakeOfflineTime(exponent))));
}

// Throws instead of returning null when the service is absent, so Construct stops before it has
// added a control.
std::shared_ptr<GameProgressData> GameProgressDebugMenu::Record() const {
    if (auto* storage = Services::Get<IStorage>()) return storage->GetRef<GameProgressData>();
    throw std::runtime_error("no storage service for the progress record");
}

void GameProgressDebugMenu::ImitateLaunch() {
    Scenes::SwitchTo<StartUpSceneController, StartUpSceneSettings>(std::make_shared<StartUpSceneSettings>());
}

void GameProgressDebugMenu::Construct(IContainer& container) {
    std::shared_ptr<GameProgressData> record = Record();
    // The level buttons capture this bare pointer, which stays valid while the getters below hold
    // their shared copies of the record.
    GameProgressData* r = record.get();

    // Reads false without a tracked saver, and also when the saver's level differs from its
    // record's, the state in which CalculateAndSaveData refuses to save.
    container.LabelValue<bool>("Auto save is active", Getter<bool>([] {
        if (ObjectTracker::Count<GameProgressSaver>() == 0) return false;
        GameProgressSaver* saver = ObjectTracker::GetAny<GameProgressSaver>();
        return saver != nullptr && saver->IsAutoSaving();
    }));
    container.Separator();
    container.LabelValue<int>("Level number", Getter<int>([record] { return record->levelNumber; }));
    container.LabelValue<int>("Money", Getter<int>([record] { return record->levelCurrency; }));
    container.LabelValue<int>("Wave number", Getter<int>([record] { return record->levelWaveNumber; }));
    container.LabelValue<std::int64_t>("Time diff [s]",
                                       Getter<std::int64_t>([record] { return NowSeconds() - record->timestampSeconds; }));
    container.Separator();
    container.Horizontal([r](IContainer& row) {
        row.Label("Level:");
        row.Button("<<<").OnClick([r] { r->levelNumber = std::max(0, r->levelNumber - 1); });
        row.Button(">>>").OnClick([r] { ++r->levelNumber; });
    });
    container.Button("Imitate Launch").OnClick(&ImitateLaunch);
    container.Separator();
    // The slider moves the exponent, not the seconds, so one track spans 10 seconds to about 11.6
    // days; at 3.5 the label below reads about 3162.
    container.FloatSlider(Getter<float>([this] { return m_offlineTimeExp; }))
        .MinMax(1, 6)
        .ShowValue(false, 2)
        .OnValueChanged([this](float value) { m_offlineTimeExp = value; });
    container.LabelValue<float>("Fake offline time:", Getter<float>([this] { return FakeOfflineTime(m_offlineTimeExp); }));
    container.Button("Imitate offline income").OnClick([this] { ImitateOfflineIncome(); }).HideMenuOnClick();
    container.Separator();
    container.Button("RESET").OnClick([record] { record->Reset(); });
}

void GameProgressDebugMenu::ImitateOfflineIncome() {
    const int offline = OfflineSeconds(m_offlineTimeExp);
    // With an exponent of 2 and a present time of 5000, the timestamp becomes 4900.
    Record()->timestampSeconds = NowSeconds() - static_cast<std::int64_t>(offline);
    // The savers are copied to a list first, so the tracker's collection is not being walked while
    // they are disabled.
    std::vector<GameProgressSaver*> savers;
    for (GameProgressSaver* saver : ObjectTracker::Get<GameProgressSaver>()) savers.push_back(saver);
    for (GameProgressSaver* saver : savers) saver->SetEnabled(false);
    ImitateLaunch();
}

int PlayerProgressDebugMenu::MaxTargetFrameRate() {
    return std::max(60, Preloading::TargetFrameRateFor(Engine::Screen::CurrentResolution().refresh));
}

void PlayerProgressDebugMenu::Construct(IContainer& container) {
    container.Button("Show Log Console")
        .OnClick([] {
            // Instance is null while no console exists; the button then does nothing.
            if (LogConsole* console = LogConsole::Instance()) console->Show();
        })
        .HideMenuOnClick();
    container.Button("Toggle FPS & Memory")
        .OnClick([] {
            if (PerformanceOverlay* overlay = PerformanceOverlay::Instance()) overlay->Toggle();
        })
        .HideMenuOnClick();
    container.Separator();
    container.Label("FPS Throttle:");
    // The range ends at 0.99 because the iteration count follows a tangent that grows without
    // bound towards 1: 0.5 gives about 10 million iterations a frame, 0.99 about 637 million.
    container.FloatSlider(0.0f).MinMax(0, 0.99f).ShowValue(false, 2).OnValueChanged([](float value) {
        FramesSlowdown::Instance().frames = FramesSlowdown::FramesForSlider(value);
    });
    container.Label("Time scale:");
    // The lower end stays above zero, so this slider cannot stop scaled time altogether.
    container.FloatSlider(Getter<float>(&Engine::Time::TimeScale))
        .MinMax(0.15f, 1)
        .ShowValue(false, 2)
        .OnValueChanged([](float value) { Engine::Time::SetTimeScale(value); });
    container.Label("Target frame rate:");
    container.IntSlider(Getter<int>(&Engine::Time::TargetFrameRate))
        .MinMax(15, MaxTargetFrameRate())
        .OnValueChanged([](int value) { Engine::Time::SetTargetFrameRate(value); });
    container.Separator();
}

}  // namespace Game
