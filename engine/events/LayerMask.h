/*
 * Keeps a set of layers in one 32-bit value; a layer outside 0 to 31 is never contained and adds
 * nothing.
 */
#pragma once

#include <cstdint>

namespace engine {

// A set of object layers (0..31) as bits.
struct LayerMask {
    uint32_t value = 0xFFFFFFFFu;

    static constexpr LayerMask Everything() { return {0xFFFFFFFFu}; }
    static constexpr LayerMask Nothing() { return {0u}; }
    // The range test guards the shift, which is undefined for counts outside 0 to 31; Only(3)
    // gives 8.
    static constexpr LayerMask Only(int layer) { return {layer >= 0 && layer < 32 ? 1u << layer : 0u}; }
    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < 32 && (value & (1u << layer)) != 0;
    }
    constexpr LayerMask With(int layer) const { return {value | Only(layer).value}; }
    constexpr bool operator==(const LayerMask&) const = default;
};

}  // namespace engine
