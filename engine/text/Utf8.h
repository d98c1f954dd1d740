#pragma once

#include <cstddef>

namespace engine {

// The length of the UTF-8 sequence at `at` (before `end`) whose lead byte is 0x80 or above, or 0 when
// it is ill-formed (overlong, a surrogate, past U+10FFFF or cut short), as nlohmann-json judges it.
inline size_t Utf8SequenceLength(const char* at, const char* end) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(at[i]); };
    const auto within = [&](size_t i, unsigned char low, unsigned char high) {
        return at + i < end && byte(i) >= low && byte(i) <= high;
    };
    const unsigned char lead = byte(0);
    if (lead >= 0xc2 && lead <= 0xdf)
        return within(1, 0x80, 0xbf) ? 2 : 0;
    if (lead >= 0xe0 && lead <= 0xef) {
        const unsigned char low = lead == 0xe0 ? 0xa0 : 0x80;
        const unsigned char high = lead == 0xed ? 0x9f : 0xbf;
        return within(1, low, high) && within(2, 0x80, 0xbf) ? 3 : 0;
    }
    if (lead >= 0xf0 && lead <= 0xf4) {
        const unsigned char low = lead == 0xf0 ? 0x90 : 0x80;
        const unsigned char high = lead == 0xf4 ? 0x8f : 0xbf;
        return within(1, low, high) && within(2, 0x80, 0xbf) && within(3, 0x80, 0xbf) ? 4 : 0;
    }
    return 0;
}

}  // namespace engine
