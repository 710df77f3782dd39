#pragma once
#include <string_view>

#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/Handle.h"
#include "Engine/Scenes/BoundEvent.h"
#include "Engine/UI/EventData.h"
#include "Engine/UI/Graphic.h"

namespace Engine::UI {

// The colours a control's target graphic is tinted with in each state.
struct ColorBlock {
    Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.6f, 0.6f, 0.6f, 0.5f};

    template <class V> void VisitFields(V& v) {
        v.Field("normalColor", normalColor);
        v.Field("highlightedColor", highlightedColor);
        v.Field("pressedColor", pressedColor);
        v.Field("disabledColor", disabledColor);
    }
};

// Base of the interactive widgets: interactable flag (with canvas groups), hover and press state.
// Before each frame is drawn its target graphic takes the colour of its state, so a control that
// can't be used looks it.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    template <class V> void VisitFields(V& v) {
        v.Field("interactable", interactable);
        v.Field("targetGraphic", targetGraphic);
        v.Field("colors", colors);
    }

    bool interactable = true;
    Handle<Graphic> targetGraphic;
    ColorBlock colors;

    // Own flag, enabled, and every canvas group above allows interaction.
    bool IsInteractable() const;
    bool IsPressed() const { return m_pressed; }
    bool IsHovered() const { return m_hovered; }
    // Disabled, pressed, highlighted (hovered) or normal, in that order of precedence.
    const Color& StateColor() const;

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;

protected:
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    bool m_pressed = false;
    bool m_hovered = false;
};

// Raises its click event on a tap that went down and up on it.
class Button : public Selectable, public IPointerClickHandler {
public:
    static constexpr std::string_view kTypeName = "Engine.Button";
    template <class V> void VisitFields(V& v) {
        Selectable::VisitFields(v);
        v.Field("onClick", m_onClickBound);
    }

    Event<> onClick;
    // The designer-bound calls, invoked after `onClick`.
    BoundEvent& OnClickBound() { return m_onClickBound; }

    // A click from code (ignored when not interactable).
    void Press();
    void OnPointerClick(PointerEventData& e) override;

private:
    BoundEvent m_onClickBound;
};

// An on/off switch; its graphic (the check mark) is shown while on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    static constexpr std::string_view kTypeName = "Engine.Toggle";
    template <class V> void VisitFields(V& v) {
        Selectable::VisitFields(v);
        v.Field("isOn", m_isOn);
        v.Field("graphic", graphic);
    }

    Handle<Graphic> graphic;
    Event<bool> onValueChanged;

    bool IsOn() const { return m_isOn; }
    void SetIsOn(bool on);             // notifies when it changes
    void SetIsOnWithoutNotify(bool on);
    void OnPointerClick(PointerEventData& e) override;

protected:
    void OnEnable() override { UpdateGraphic(); }

private:
    void UpdateGraphic();
    bool m_isOn = true;
};

enum class SliderDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

// A value between a minimum and a maximum, set by pressing or dragging along the slider.
class Slider : public Selectable, public IDragHandler {
public:
    static constexpr std::string_view kTypeName = "Engine.Slider";
    template <class V> void VisitFields(V& v) {
        Selectable::VisitFields(v);
        v.Field("direction", direction);
        v.Field("minValue", minValue);
        v.Field("maxValue", maxValue);
        v.Field("wholeNumbers", wholeNumbers);
        v.Field("value", m_value);
        v.Field("fillRect", fillRect);
        v.Field("handleRect", handleRect);
    }

    SliderDirection direction = SliderDirection::LeftToRight;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;
    Event<float> onValueChanged;

    float Value() const { return m_value; }
    void SetValue(float value);  // clamped (and rounded for whole numbers); notifies when it changes
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    void SetNormalizedValue(float t);

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

protected:
    void OnEnable() override { UpdateVisuals(); }

private:
    float Clamp(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals();
    void SetFromPointer(const PointerEventData& e);
    float m_value = 0.0f;
};

}  // namespace Engine::UI
