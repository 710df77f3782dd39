#pragma once
#include <string>
#include <string_view>

#include "Engine/Component.h"
#include "Engine/Handle.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"

namespace Game {

// Frames per second and the process's resident memory in a corner of the screen, refreshed
// twice a second. Debug builds create one at start-up.
class PerformanceOverlay : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.PerformanceOverlay";
    template <class V>
    void VisitFields(V& v) {
        v.Field("m_panel", m_panel);
        v.Field("m_text", m_text);
    }
    static constexpr float kRefreshSeconds = 0.5f;

    // The live overlay, or null.
    static PerformanceOverlay* Instance();
    void Toggle() { SetShown(!IsShown()); }
    void SetShown(bool shown);
    bool IsShown() const;

    static std::string Describe(float framesPerSecond, std::uint64_t residentBytes);

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    Engine::SceneObject* Panel() const;

    Engine::Handle<Engine::UI::RectTransform> m_panel;  // shown and hidden; the text's object when unset
    Engine::Handle<Engine::UI::Text> m_text;
    float m_elapsed = 0.0f;
    int m_frames = 0;
};

}  // namespace Game
