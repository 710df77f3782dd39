#pragma once
#include <memory>

#include "Engine/Component.h"
#include "Engine/Event.h"

namespace Parvenox::Stylizer {

// A component that holds a style and applies it when the style is assigned (not when it is
// created or enabled).
template <class T>
class AStylizer : public Engine::Component {
public:
    template <class V> void VisitFields(V& v) { v.Field("m_style", m_style); }

    const std::shared_ptr<T>& style() const { return m_style; }
    void SetStyle(std::shared_ptr<T> style) {
        m_style = std::move(style);
        OnStyleChangedMethod();
    }

    // Raised after the style was applied.
    Engine::Event<> OnStyleChanged;

    virtual void ApplyStyle() = 0;

protected:
    void OnStyleChangedMethod() {
        if (!m_style) return;
        ApplyStyle();
        OnStyleChanged.Raise();
    }

    std::shared_ptr<T> m_style;
};

}  // namespace Parvenox::Stylizer
