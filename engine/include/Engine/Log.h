#pragma once
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <fmt/format.h>

namespace Engine {

enum class LogLevel { Log = 0, Warning = 1, Error = 2, Exception = 3 };

struct LogEntry {
    LogLevel level;
    std::string message;
};

// The C++ name of a type as written in code ("Game::TowerConfig"), for messages.
std::string ReadableTypeName(const std::type_info& type);

// The engine's log. Messages go to every sink; the console sink writes to stderr.
class Log {
public:
    using Sink = std::function<void(const LogEntry&)>;

    static void Message(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Exception(const std::exception& error);
    static void Exception(std::exception_ptr error);

    template <class... A>
    static void Messagef(fmt::format_string<A...> f, A&&... args) { Message(fmt::format(f, std::forward<A>(args)...)); }
    template <class... A>
    static void Warningf(fmt::format_string<A...> f, A&&... args) { Warning(fmt::format(f, std::forward<A>(args)...)); }
    template <class... A>
    static void Errorf(fmt::format_string<A...> f, A&&... args) { Error(fmt::format(f, std::forward<A>(args)...)); }

    static void Write(LogLevel level, std::string_view text);

    // Returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    // Console output below this level is dropped (sinks still get everything).
    static void SetConsoleLevel(LogLevel level);
    static void SetConsoleEnabled(bool enabled);
};

// Collects every log entry written while it lives; for tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return m_entries; }
    // Number of entries at `level` whose message contains `text`.
    int Count(std::string_view text, LogLevel level) const;
    int Count(std::string_view text) const;
    bool Contains(std::string_view text) const { return Count(text) > 0; }
    // Index of the first entry containing `text`, -1 when none.
    int IndexOf(std::string_view text) const;
    void Clear() { m_entries.clear(); }

private:
    std::vector<LogEntry> m_entries;
    int m_sinkId;
};

}  // namespace Engine
