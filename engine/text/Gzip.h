#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Outcome of a decompression: the bytes, or the reason there are none.
struct GzipResult {
    std::optional<std::vector<uint8_t>> bytes;
    std::string error;

    bool Ok() const { return bytes.has_value(); }
};

struct GzipTextResult {
    std::optional<std::string> text;
    std::string error;

    bool Ok() const { return text.has_value(); }
};

// gzip streams (RFC 1952) on zlib.
class Gzip {
public:
    // Upper bound of a decompressed size unless the caller gives its own.
    static constexpr size_t DefaultMaxOutput = 64u * 1024u * 1024u;

    static std::vector<uint8_t> Compress(std::span<const uint8_t> bytes);
    static std::vector<uint8_t> CompressText(std::string_view utf8);
    // Fails on input that is not gzip, is cut short, has a bad checksum, carries trailing bytes
    // that are no further gzip member, or would grow beyond maxOutput bytes.
    static GzipResult Decompress(std::span<const uint8_t> bytes, size_t maxOutput = DefaultMaxOutput);
    static GzipTextResult DecompressText(std::span<const uint8_t> bytes, size_t maxOutput = DefaultMaxOutput);
};

}  // namespace engine
