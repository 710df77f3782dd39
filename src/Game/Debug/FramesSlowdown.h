#pragma once
#include <string_view>

#include "Engine/Component.h"

namespace Game {

// Burns processor time after every frame's updates to imitate a slow device. One instance,
// created on first use and kept across scene loads.
class FramesSlowdown : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.FramesSlowdown";
    template <class V>
    void VisitFields(V& v) {
        v.Field("frames", frames);
    }

    static FramesSlowdown& Instance();
    static void SetFrames(int frames) { Instance().frames = frames; }
    // Iterations for a throttle slider position in [0, 1): tan(v·π/2)·10^7, truncated.
    static int FramesForSlider(float value);

    // Iterations burnt after every frame.
    int frames = 0;

protected:
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    float m_randomStuff = 0.0f;
};

}  // namespace Game
