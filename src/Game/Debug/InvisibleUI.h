#pragma once
#include <string_view>

#include "Engine/Component.h"
#include "Engine/Handle.h"
#include "Engine/UI/Canvas.h"

namespace Game {

// Marks an interface element that a process-wide switch makes fully transparent.
class InvisibleUI : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.InvisibleUI";
    template <class V>
    void VisitFields(V& v) {
        v.Field("m_canvasGroup", m_canvasGroup);
    }

    static bool IsInvisible();
    static void ToggleInvisible() { SetInvisible(!IsInvisible()); }
    // Applies to every marked element whose object is active.
    static void SetInvisible(bool isInvisible);

    void SetElementInvisible(bool invisible);
    Engine::UI::CanvasGroup& GetSelfCanvasGroup();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Handle<Engine::UI::CanvasGroup> m_canvasGroup;
};

}  // namespace Game
