#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Event.h"
#include "Engine/UI/Selectable.h"

namespace Engine::UI {

class Text;

// Picks one of a list of options. A click opens the list under `listRoot` (kept inactive
// while closed), one button per option; choosing one sets the value and closes the list.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    static constexpr std::string_view kTypeName = "Engine.Dropdown";
    template <class V> void VisitFields(V& v) {
        Selectable::VisitFields(v);
        v.Field("options", options);
        v.Field("value", m_value);
        v.Field("captionText", captionText);
        v.Field("listRoot", listRoot);
        v.Field("itemHeight", itemHeight);
        v.Field("itemFontSize", itemFontSize);
    }

    std::vector<std::string> options;
    Handle<Text> captionText;
    Handle<RectTransform> listRoot;
    float itemHeight = 40.0f;
    int itemFontSize = 14;
    Event<int> onValueChanged;

    int Value() const { return m_value; }
    void SetValue(int index);  // clamped to the options; notifies when it changes
    void SetValueWithoutNotify(int index);
    // Updates the caption after `options` changed.
    void RefreshShownValue();

    bool IsExpanded() const { return m_expanded; }
    void Show();
    void Hide();
    void OnPointerClick(PointerEventData& e) override;

protected:
    void OnEnable() override { RefreshShownValue(); }
    void OnDisable() override;

private:
    void Set(int index, bool notify);

    int m_value = 0;
    bool m_expanded = false;
    std::vector<SceneObject*> m_items;
    std::vector<EventSubscription> m_itemSubscriptions;
};

}  // namespace Engine::UI
