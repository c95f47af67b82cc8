/*
 * Implements the game's random sources on one xoshiro256** generator whose four state words are
 * filled from a seed by SplitMix64. SeededRandomSource turns the top 24 bits of each 64-bit output
 * into a float, and ClockRandomSource reseeds it from a mix of the steady and wall clocks.
 * ScriptedRandomSource instead returns checked values in the order they were appended and throws
 * once they run out.
 */
#include "state/random_source.h"

#include <chrono>
#include <stdexcept>
#include <string>

namespace gusherton {
namespace {

// Advances x by the constant on every call, so the four calls in Seed fill the state words with
// different values from one seed.
uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// k must lie in 1..63; a k of 0 would shift by 64, which is undefined. The callers use 7, 32 and
// 45.
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

uint64_t ClockSeed() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    const auto wall = std::chrono::system_clock::now().time_since_epoch().count();
    // Rotating the wall clock by 32 moves its fast-changing low bits into the high half, so they
    // do not cancel the steady clock's low bits.
    return static_cast<uint64_t>(now) ^ Rotl(static_cast<uint64_t>(wall), 32);
}

void Xoshiro256::Seed(uint64_t seed) {
    uint64_t x = seed;
    for (auto& s : state_) s = SplitMix64(x);
}

uint64_t Xoshiro256::Next() {
    const uint64_t result = Rotl(state_[1] * 5, 7) * 9;
    const uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 45);
    return result;
}

SeededRandomSource::SeededRandomSource(uint64_t seed) : bits_(seed) {}

void SeededRandomSource::Reseed(uint64_t seed) { bits_.Seed(seed); }

float SeededRandomSource::Draw() {
    // The top 24 bits scaled by 2^-24: exactly representable in a float, never 1.0.
    const auto bits = static_cast<uint32_t>(bits_.Next() >> 40);
    return static_cast<float>(bits) * (1.0f / 16777216.0f);
}

ClockRandomSource::ClockRandomSource() : SeededRandomSource(ClockSeed()) {}

void ClockRandomSource::Randomize() { Reseed(ClockSeed()); }

ScriptedRandomSource::ScriptedRandomSource(std::vector<float> draws) {
    for (float d : draws) Append(d);
}

void ScriptedRandomSource::Append(float draw) {
    // Written as a negated range test so that a NaN, for which every comparison is false, is
    // rejected too.
    if (!(draw >= 0.0f && draw < 1.0f)) {
        throw std::invalid_argument("a scripted draw must lie in [0, 1): " + std::to_string(draw));
    }
    draws_.push_back(draw);
}

float ScriptedRandomSource::Draw() {
    // next_ counts the draws taken so far, and DrawCount reports it.
    if (next_ >= draws_.size()) {
        throw std::logic_error("scripted random source ran out after " + std::to_string(next_) + " draws");
    }
    return draws_[next_++];
}

}  // namespace gusherton
