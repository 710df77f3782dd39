#pragma once
#include <functional>
#include <string_view>

#include "Engine/Component.h"
#include "Engine/Event.h"

namespace UDM::UI {

// Lends its first frame step and its frame updates to plain objects (drop-downs, per-item lists).
class CustomCallbacksComponent : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "UDM.UI.CustomCallbacksComponent";
    template <class V>
    void VisitFields(V&) {}

    Engine::Event<> onStart;
    Engine::Event<> onUpdate;

protected:
    void OnStart() override {
        if (onStart.HasListeners()) onStart.Raise();
    }
    void OnUpdate() override {
        if (onUpdate.HasListeners()) onUpdate.Raise();
    }
    void OnDestroy() override {
        onStart.Clear();
        onUpdate.Clear();
    }
};

// The visual half of a generic widget: calls its logic's first step and frame step.
class WidgetStepper : public Engine::Component {
public:
    std::function<void()> onStart;
    std::function<void()> onUpdate;

protected:
    void OnStart() override {
        if (onStart) onStart();
    }
    void OnUpdate() override {
        if (onUpdate) onUpdate();
    }
    void OnDestroy() override {
        onStart = nullptr;
        onUpdate = nullptr;
    }
};

}  // namespace UDM::UI
