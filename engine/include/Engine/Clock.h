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
