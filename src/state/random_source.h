#pragma once
// The game's source of random draws. One draw is a float uniform in [0, 1), built from 24 random
// bits so it is never 1.0. The game draws in a fixed order (the new game and the turn list theirs),
// so tests can script every draw.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gusherton {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // One draw in [0, 1).
    virtual float Draw() = 0;
    // Reseeds from the clock; only the source used for play does anything here, seeded and
    // scripted sources keep their sequence so that tests stay repeatable.
    virtual void Randomize() {}
};

// xoshiro256** seeded through SplitMix64: 64 random bits a call, repeatable per seed. Shared by the
// game's source and the plot library's own.
class Xoshiro256 {
public:
    explicit Xoshiro256(uint64_t seed = 0) { Seed(seed); }
    void Seed(uint64_t seed);
    uint64_t Next();

private:
    uint64_t state_[4] = {};
};

// A seed from the clocks, different at every call.
uint64_t ClockSeed();

// A repeatable source: the same seed gives the same draws.
class SeededRandomSource : public RandomSource {
public:
    explicit SeededRandomSource(uint64_t seed);
    float Draw() override;
    void Reseed(uint64_t seed);

private:
    Xoshiro256 bits_;
};

// The source for play: seeded from the clock at construction and by Randomize().
class ClockRandomSource : public SeededRandomSource {
public:
    ClockRandomSource();
    void Randomize() override;
};

// Draws a fixed list of values in order and counts them. Running out is a test failure: it throws
// std::logic_error, so a test can never pass on draws it did not plan.
class ScriptedRandomSource : public RandomSource {
public:
    ScriptedRandomSource() = default;
    explicit ScriptedRandomSource(std::vector<float> draws);
    float Draw() override;
    void Append(float draw);
    size_t DrawCount() const { return next_; }
    size_t Remaining() const { return draws_.size() - next_; }

private:
    std::vector<float> draws_;
    size_t next_ = 0;
};

}  // namespace gusherton
