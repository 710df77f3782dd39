#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "Game/GameProgress/GameProgressData.h"
#include "Modules/UDM/ADebugMenu.h"

namespace Game {

// "Game Progress": the stored progress record, edited in memory; a relaunch through the
// start-up scene, and an imitated stretch of time spent offline.
class GameProgressDebugMenu : public UDM::ADebugMenu {
public:
    std::string Name() override { return "Game Progress"; }
    void Construct(UDM::UI::IContainer& container) override;

    // Moves the record's time back by the imitated offline time and relaunches.
    void ImitateOfflineIncome();
    static void ImitateLaunch();

    // 10^exponent seconds, computed in single precision and rounded to the nearest (halves to even).
    static int OfflineSeconds(float exponent);
    static float FakeOfflineTime(float exponent);
    static std::int64_t NowSeconds();

    float OfflineTimeExp() const { return m_offlineTimeExp; }

private:
    std::shared_ptr<GameProgressData> Record() const;

    float m_offlineTimeExp = 1.0f;
};

// "[Debug] General": the log console, the performance overlay, a frame throttle, the time
// scale and the target frame rate.
class PlayerProgressDebugMenu : public UDM::ADebugMenu {
public:
    std::string Name() override { return "[Debug] General"; }
    void Construct(UDM::UI::IContainer& container) override;

    // The frame-rate slider's top: the display's refresh rate in whole hertz, at least 60.
    static int MaxTargetFrameRate();
};

}  // namespace Game
