#include "Engine/Log.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <typeinfo>

#include <cxxabi.h>

namespace Engine {
namespace {

struct LogState {
    std::map<int, Log::Sink> sinks;
    int nextId = 1;
    LogLevel consoleLevel = LogLevel::Log;
    bool consoleEnabled = true;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Log: return "log";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::Exception: return "exception";
    }
    return "log";
}

}  // namespace

std::string ReadableTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

void Log::Write(LogLevel level, std::string_view text) {
    auto& state = State();
    LogEntry entry{level, std::string(text)};
    if (state.consoleEnabled && level >= state.consoleLevel) {
        std::fprintf(stderr, "[%s] %s\n", LevelName(level), entry.message.c_str());
    }
    if (state.sinks.empty()) return;
    // Sinks may add or remove sinks; walk a copy of the ids.
    std::vector<int> ids;
    ids.reserve(state.sinks.size());
    for (auto& [id, sink] : state.sinks) ids.push_back(id);
    for (int id : ids) {
        auto it = state.sinks.find(id);
        if (it != state.sinks.end()) it->second(entry);
    }
}

void Log::Message(std::string_view text) { Write(LogLevel::Log, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Exception(const std::exception& error) {
    Write(LogLevel::Exception, fmt::format("{}: {}", ReadableTypeName(typeid(error)), error.what()));
}

void Log::Exception(std::exception_ptr error) {
    if (!error) return;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Exception(e);
    } catch (...) {
        Write(LogLevel::Exception, "unknown exception");
    }
}

int Log::AddSink(Sink sink) {
    auto& state = State();
    int id = state.nextId++;
    state.sinks.emplace(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) { State().sinks.erase(id); }
void Log::SetConsoleLevel(LogLevel level) { State().consoleLevel = level; }
void Log::SetConsoleEnabled(bool enabled) { State().consoleEnabled = enabled; }

LogCapture::LogCapture() {
    m_sinkId = Log::AddSink([this](const LogEntry& e) { m_entries.push_back(e); });
}

LogCapture::~LogCapture() { Log::RemoveSink(m_sinkId); }

int LogCapture::Count(std::string_view text, LogLevel level) const {
    int n = 0;
    for (auto& e : m_entries)
        if (e.level == level && e.message.find(text) != std::string::npos) ++n;
    return n;
}

int LogCapture::Count(std::string_view text) const {
    int n = 0;
    for (auto& e : m_entries)
        if (e.message.find(text) != std::string::npos) ++n;
    return n;
}

int LogCapture::IndexOf(std::string_view text) const {
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].message.find(text) != std::string::npos) return static_cast<int>(i);
    return -1;
}

}  // namespace Engine
