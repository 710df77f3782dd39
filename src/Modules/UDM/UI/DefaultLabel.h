/*
 * Shows one line of text that is either written once at start or polled from a getter each frame.
 * A getter takes precedence over fixed text.
 */
#pragma once
#include <string>
#include <string_view>

#include "Engine/Component.h"
#include "Engine/Handle.h"
#include "Engine/UI/Text.h"
#include "Modules/UDM/UI/WidgetInterfaces.h"

namespace UDM::UI {

// A line of text, fixed or polled.
class DefaultLabel : public Engine::Component, public ILabel {
public:
    static constexpr std::string_view kTypeName = "UDM.UI.DefaultLabel";
    template <class V>
    void VisitFields(V& v) {
        v.Field("m_text", m_text);
    }

    // Fixed text reaches the control in OnStart alone, so it has to be set before then.
    void SetText(std::string text) { m_initialText = std::move(text); }
    void SetText(Getter<std::string> textGetter) { m_textGetter = std::move(textGetter); }
    std::string GetText() const { return m_textGetter ? m_textGetter() : m_initialText; }
    std::string ShownText() const { return m_text ? m_text->GetText() : std::string(); }

protected:
    void OnStart() override {
        if (m_text) m_text->SetText(GetText());
    }
    void OnUpdate() override {
        if (!m_textGetter || !m_text) return;
        std::string text = GetText();
        // Comparing first avoids setting the control's text again on frames where nothing changed.
        if (text != m_text->GetText()) m_text->SetText(std::move(text));
    }
    // Releases whatever the getter's closure captured.
    void OnDestroy() override { m_textGetter = nullptr; }

private:
    Engine::Handle<Engine::UI::Text> m_text;
    std::string m_initialText;
    Getter<std::string> m_textGetter;
};

}  // namespace UDM::UI
