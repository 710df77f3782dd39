#pragma once
#include <deque>
#include <mutex>
#include <string>
#include <string_view>

#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/Handle.h"
#include "Engine/Log.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Text.h"

namespace Game {

// An on-screen console of the latest log lines, opened from the debug menu. It collects from
// its creation; debug builds create one at start-up.
class LogConsole : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.LogConsole";
    template <class V>
    void VisitFields(V& v) {
        v.Field("m_panel", m_panel);
        v.Field("m_text", m_text);
        v.Field("m_closeButton", m_closeButton);
        v.Field("m_clearButton", m_clearButton);
    }
    static constexpr size_t kKeptLines = 200;
    static constexpr size_t kShownLines = 34;

    static LogConsole* Instance();
    void Show();
    void Hide();
    bool IsShown() const;
    void Clear();
    // The lines on screen, newest last.
    std::string ShownText() const { return m_text ? m_text->GetText() : std::string(); }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void Add(const Engine::LogEntry& entry);
    void Refresh();

    Engine::Handle<Engine::UI::RectTransform> m_panel;
    Engine::Handle<Engine::UI::Text> m_text;
    Engine::Handle<Engine::UI::Button> m_closeButton;
    Engine::Handle<Engine::UI::Button> m_clearButton;
    Engine::EventSubscription m_close;
    Engine::EventSubscription m_clear;
    int m_sink = -1;
    // Log lines may come from worker threads.
    mutable std::mutex m_mutex;
    std::deque<std::string> m_lines;
    bool m_dirty = false;
};

}  // namespace Game
