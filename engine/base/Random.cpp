/*
 * Produces the game's random numbers from one shared state of four words. InitState expands a seed
 * into that state, and NextUInt advances it. Value, both Range overloads and InsideUnitCircle draw
 * from NextUInt, so a replay needs the same seed and the same sequence of calls.
 */
#include "engine/base/Random.h"

#include <cmath>
#include <random>

namespace engine {
namespace {

struct RandomState {
    uint32_t s[4];
};

uint32_t SplitMix(uint32_t& x) {
    uint32_t z = (x += 0x9E3779B9u);
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
}

RandomState Seeded(uint32_t seed) {
    RandomState st{};
    // SplitMix advances seed by reference, so the four words differ. They can't all be zero, a
    // state the generator would never leave.
    for (auto& word : st.s)
        word = SplitMix(seed);
    return st;
}

RandomState& State() {
    // Without InitState, the first use seeds from the system's random device.
    static RandomState state = Seeded(std::random_device{}());
    return state;
}

uint32_t Rotl(uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

}  // namespace

void Random::InitState(uint32_t seed) {
    State() = Seeded(seed);
}

uint32_t Random::NextUInt() {
    uint32_t* s = State().s;
    uint32_t result = Rotl(s[1] * 5, 7) * 9;
    // Taken before s[1] changes below.
    uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

float Random::Value() {
    // 24 random bits over 2^24 - 1 so that 1.0 is reachable.
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive)
        return minInclusive;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Scales 32 random bits to the span without a modulo: with span 6, a draw of 0x80000000 gives
    // 3.
    uint64_t draw = (static_cast<uint64_t>(NextUInt()) * span) >> 32;
    return static_cast<int>(minInclusive + static_cast<int64_t>(draw));
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

Vector2 Random::InsideUnitCircle() {
    // The square root spreads the points evenly over the area.
    const float radius = std::sqrt(Value());
    const float angle = Value() * 2.0f * 3.14159265358979323846f;
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

}  // namespace engine
