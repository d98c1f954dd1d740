#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/PngCodec.h"

namespace engine::testing {

namespace png_claiming {

inline uint32_t Crc(const uint8_t* data, size_t size) {
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline uint32_t ReadBig(const std::vector<uint8_t>& bytes, size_t at) {
    return uint32_t{bytes[at]} << 24 | uint32_t{bytes[at + 1]} << 16 | uint32_t{bytes[at + 2]} << 8 |
           uint32_t{bytes[at + 3]};
}

inline void PutBig(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
    bytes[at] = static_cast<uint8_t>(value >> 24);
    bytes[at + 1] = static_cast<uint8_t>(value >> 16);
    bytes[at + 2] = static_cast<uint8_t>(value >> 8);
    bytes[at + 3] = static_cast<uint8_t>(value);
}

}  // namespace png_claiming

// A 1 x 1 picture as the game writes it, its header claiming `width` x `height`, its deflate stream
// followed by `padding` zero bytes in its IDAT chunk; every CRC right, so only the claim is wrong.
inline std::vector<uint8_t> PngClaiming(uint32_t width, uint32_t height, size_t padding = 0) {
    using namespace png_claiming;
    std::vector<uint8_t> bytes = PngCodec::Encode(Image(1, 1, Color32{10, 20, 30, 255}));
    // The signature, then IHDR: its length, its type, 13 bytes of data and its CRC.
    PutBig(bytes, 16, width);
    PutBig(bytes, 20, height);
    PutBig(bytes, 29, Crc(bytes.data() + 12, 17));
    if (padding == 0)
        return bytes;
    // The IDAT chunk comes next.
    constexpr size_t Idat = 33;
    const size_t length = ReadBig(bytes, Idat);
    std::vector<uint8_t> padded(bytes.begin(),
                                bytes.begin() + static_cast<std::ptrdiff_t>(Idat + 8 + length));
    padded.insert(padded.end(), padding, 0);
    PutBig(padded, Idat, static_cast<uint32_t>(length + padding));
    padded.resize(padded.size() + 4);
    PutBig(padded, padded.size() - 4, Crc(padded.data() + Idat + 4, length + padding + 4));
    padded.insert(padded.end(), bytes.begin() + static_cast<std::ptrdiff_t>(Idat + 12 + length), bytes.end());
    return padded;
}

}  // namespace engine::testing
