// The millisecond clock: time since the program started, monotonic, 64 bits wide (never wraps).
#pragma once

#include <chrono>
#include <cstdint>

namespace gusherton {

class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t MillisecondsSinceStart() const = 0;
};

// The real clock, counting from its construction on the system's steady clock.
class SteadyClock final : public Clock {
public:
    SteadyClock() : start_(std::chrono::steady_clock::now()) {}
    std::int64_t MillisecondsSinceStart() const override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_;
};

}  // namespace gusherton
