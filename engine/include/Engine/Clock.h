#pragma once

namespace Engine {

// A source of real time in seconds. The default reads the steady clock.
class IClock {
public:
    virtual ~IClock() = default;
    virtual double Seconds() const = 0;
};

class SteadyClock final : public IClock {
public:
    SteadyClock();
    double Seconds() const override;

private:
    double m_origin;
};

// A clock moved by hand: tests and fixed-frame-time runs.
class ManualClock final : public IClock {
public:
    double Seconds() const override { return m_now; }
    void Advance(double seconds) { m_now += seconds; }
    void Set(double seconds) { m_now = seconds; }

private:
    double m_now = 0;
};

}  // namespace Engine

#include <cstdint>
#include <memory>

namespace Engine {

// A source of the wall-clock UTC time in milliseconds since 1970-01-01. The default reads the system clock.
class IUtcClock {
public:
    virtual ~IUtcClock() = default;
    virtual int64_t NowMs() const = 0;
};

class SystemUtcClock final : public IUtcClock {
public:
    int64_t NowMs() const override;
};

// A UTC clock moved by hand: tests.
class ManualUtcClock final : public IUtcClock {
public:
    explicit ManualUtcClock(int64_t nowMs = 0) : m_now(nowMs) {}
    int64_t NowMs() const override { return m_now; }
    void Set(int64_t ms) { m_now = ms; }
    void AdvanceMs(int64_t ms) { m_now += ms; }
    void AdvanceSeconds(double seconds) { m_now += static_cast<int64_t>(seconds * 1000.0); }

private:
    int64_t m_now;
};

// The process-wide UTC clock that game code reads.
class Utc {
public:
    static int64_t NowMs();
    // Null restores the system clock.
    static void SetClock(std::shared_ptr<IUtcClock> clock);
};

}  // namespace Engine
