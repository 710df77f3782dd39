#pragma once
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Handle.h"
#include "Engine/Math.h"
#include "Engine/UI/EventData.h"
#include "Engine/UI/RectTransform.h"

namespace Game {

class InputButtonMarker;

// Reads the screen's touches every frame, tells taps from swipes and routes each finished tap
// through the main camera to the nearest InputButtonMarker. A touch that starts on an
// interactable interface control is left to the interface.
class InputController : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.InputController";

    template <class V>
    void VisitFields(V& v) {
        v.Field("m_inputRectTransform", m_inputRectTransform);
        v.Field("m_maxClickDistance", m_maxClickDistance);
    }

    // The marker a tap at the screen point would hit (the later of equal distances), or null.
    static InputButtonMarker* FindMarkerAt(const Engine::Vector2& screenPosition);

protected:
    void OnUpdate() override;

private:
    using TouchEntry = std::pair<int, Engine::Vector2>;

    Engine::Vector2 ToLocal(const Engine::Vector2& screenPosition) const;
    void UpdateSwipe(int id, const Engine::Vector2& local);
    void FinishTap(int id, const Engine::Vector2& local, const Engine::Vector2& screenPosition);
    // Raises the hit marker's event; returns whether one was hit and its cooldown.
    static bool PerformClick(const Engine::Vector2& screenPosition, float& cooldown);
    bool StartsOnInteractableControl(const Engine::Vector2& screenPosition);

    static TouchEntry* Find(std::vector<TouchEntry>& entries, int id);
    static void Erase(std::vector<TouchEntry>& entries, int id);

    Engine::Handle<Engine::UI::RectTransform> m_inputRectTransform;
    float m_maxClickDistance = 0.5f;

    std::vector<TouchEntry> m_touches;  // candidate taps: where they began
    std::vector<TouchEntry> m_swipes;   // swipes: their latest position
    double m_nextAllowedClickTime = 0.0;
    std::vector<Engine::UI::RaycastResult> m_hits;
};

}  // namespace Game
