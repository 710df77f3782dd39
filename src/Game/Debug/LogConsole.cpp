/*
 * Gathers log entries through a sink into a bounded queue and shows the newest of them as one
 * text. Add only appends under the mutex and marks the lines dirty; Refresh rebuilds the text,
 * called from OnUpdate while the panel is shown and directly by Show and Clear. The sink captures
 * this, so OnDestroy has to remove it.
 */
#include "Game/Debug/LogConsole.h"

#include "Engine/SceneObject.h"

namespace Game {

namespace {
LogConsole* g_instance = nullptr;

const char* Prefix(Engine::LogLevel level) {
    switch (level) {
        case Engine::LogLevel::Warning: return "<color=#FFD34D>W</color> ";
        case Engine::LogLevel::Error: return "<color=#FF6659>E</color> ";
        case Engine::LogLevel::Exception: return "<color=#FF6659>X</color> ";
        default: return "";
    }
}
}  // namespace

LogConsole* LogConsole::Instance() { return g_instance; }

void LogConsole::OnCreate() {
    g_instance = this;
    m_sink = Engine::Log::AddSink([this](const Engine::LogEntry& entry) { Add(entry); });
    if (m_closeButton) m_close = m_closeButton->onClick.Subscribe([this] { Hide(); });
    if (m_clearButton) m_clear = m_clearButton->onClick.Subscribe([this] { Clear(); });
}

void LogConsole::OnDestroy() {
    if (m_sink >= 0) Engine::Log::RemoveSink(m_sink);
    m_sink = -1;
    m_close.Reset();
    m_clear.Reset();
    // Another console may have taken the pointer since; it is then left alone.
    if (g_instance == this) g_instance = nullptr;
}

void LogConsole::Add(const Engine::LogEntry& entry) {
    std::lock_guard lock(m_mutex);
    m_lines.push_back(Prefix(entry.level) + entry.message);
    if (m_lines.size() > kKeptLines) m_lines.pop_front();
    m_dirty = true;
}

void LogConsole::Show() {
    if (m_panel) m_panel->Owner()->SetActive(true);
    Refresh();
}

void LogConsole::Hide() {
    if (m_panel) m_panel->Owner()->SetActive(false);
}

bool LogConsole::IsShown() const { return m_panel && m_panel->Owner()->IsActiveSelf(); }

void LogConsole::Clear() {
    {
        std::lock_guard lock(m_mutex);
        m_lines.clear();
        m_dirty = true;
    }
    Refresh();
}

void LogConsole::OnUpdate() {
    if (IsShown()) Refresh();
}

void LogConsole::Refresh() {
    std::string text;
    {
        std::lock_guard lock(m_mutex);
        if (!m_dirty && m_text && !m_text->GetText().empty()) return;
        // With 200 lines kept the first one shown is 166; with 34 or fewer it is 0, and the
        // unsigned subtraction cannot wrap.
        const size_t first = m_lines.size() > kShownLines ? m_lines.size() - kShownLines : 0;
        for (size_t i = first; i < m_lines.size(); ++i) {
            if (!text.empty()) text += '\n';
            text += m_lines[i];
        }
        m_dirty = false;
    }
    // Set outside the lock, since an entry logged on this thread meanwhile would enter Add, which
    // takes the same non-recursive mutex.
    if (m_text) m_text->SetText(text);
}

}  // namespace Game
