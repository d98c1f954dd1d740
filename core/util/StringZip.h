#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Outcome of an unzip: the text, or why there is none.
struct StringUnzipResult {
    std::optional<std::string> text;
    std::string error;
    bool Ok() const { return text.has_value(); }
};

// gzip of UTF-8 text, for the JSON exchanged with the game server.
class StringZip {
public:
    static constexpr size_t CopyBufferSize = 4096;

    // The text's bytes as one complete gzip stream.
    static std::vector<uint8_t> Zip(std::string_view text);
    // Decompresses a gzip stream; bytes that are no gzip stream give an error.
    static StringUnzipResult Unzip(std::span<const uint8_t> bytes);
    // Copies through a 4096-byte buffer until the source is exhausted.
    static void CopyTo(std::istream& source, std::ostream& destination);
};
