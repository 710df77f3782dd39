#pragma once
#include <optional>
#include <string_view>

#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/Math.h"
#include "Engine/Time.h"

namespace Engine::UI {
class Canvas;
class RectTransform;
}  // namespace Engine::UI

namespace Parvenox::SafeArea {

// Watches a root canvas for a change of size, scale, position or screen orientation and
// raises OnChanged. Changes are measured against the values stored at the last raise, so
// drifts below 1.0 add up until they reach it. The first frame always reports a change.
class CanvasChangeDetector : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Parvenox.SafeArea.CanvasChangeDetector";
    template <class V> void VisitFields(V&) {}

    Engine::Event<> OnChanged;

    // The detector on the canvas's object, added there when it has none yet.
    static CanvasChangeDetector* GetDetector(Engine::UI::Canvas& canvas);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Engine::UI::RectTransform* m_rectTransform = nullptr;
    Engine::Vector2 m_previousCanvasSize{0.0f};
    Engine::Vector3 m_previousCanvasScale{0.0f};
    Engine::Vector3 m_previousCanvasPosition{0.0f};
    std::optional<Engine::ScreenOrientation> m_previousScreenOrientation;
};

}  // namespace Parvenox::SafeArea
