#pragma once

#include <cstdint>

// A tiny seeded generator: every texture is drawn from a fixed seed, so
// running the tool again writes byte-identical pictures.
class Noise
{
public:
    explicit Noise(std::uint32_t seed) : m_state(seed ? seed : 0x9e3779b9u) {}

    std::uint32_t next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return m_state;
    }

    // A value in [0, 1).
    double unit() { return (next() & 0xffffff) / double(0x1000000); }

    // A value in [low, high).
    double range(double low, double high) { return low + (high - low) * unit(); }

private:
    std::uint32_t m_state;
};
