#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/Handle.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Text.h"
#include "Modules/UDM/UI/WidgetInterfaces.h"

namespace UDM::UI {

// A check box or toggle button (the template decides the look). A polled source moves the tick
// without calling the change callback; only the user's change calls it.
class DefaultCheckBox : public Engine::Component, public ICheckBox {
public:
    static constexpr std::string_view kTypeName = "UDM.UI.DefaultCheckBox";
    template <class V>
    void VisitFields(V& v) {
        v.Field("m_title", m_title);
        v.Field("m_toggle", m_toggle);
    }

    ICheckBox& OnValueChanged(std::function<void(bool)> action) override;

    void SetValue(bool value) { m_value = value; }
    void SetValue(Getter<bool> valueGetter) { m_valueGetter = std::move(valueGetter); }
    void SetTitle(const std::string& title);
    void OnToggleValueChanged(bool newValue);
    bool Value() const { return m_value; }

    // Raised when the component is disabled.
    Engine::Event<> onDisable;
    // Keeps a subscription (to this widget's events) as long as the widget.
    void Keep(Engine::EventSubscription subscription) { m_kept.push_back(std::move(subscription)); }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Handle<Engine::UI::Text> m_title;
    Engine::Handle<Engine::UI::Toggle> m_toggle;
    std::function<void(bool)> m_onChanged;
    Getter<bool> m_valueGetter;
    bool m_value = false;
    Engine::EventSubscription m_changed;
    std::vector<Engine::EventSubscription> m_kept;
};

}  // namespace UDM::UI
