#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Standard base64 (RFC 4648, '+' and '/', '=' padding), as byte arrays appear in JSON documents.
class Base64 {
public:
    static std::string Encode(std::span<const uint8_t> bytes);
    // Nothing for characters outside the alphabet, a bad length or bad padding.
    static std::optional<std::vector<uint8_t>> Decode(std::string_view text);
};

}  // namespace engine
