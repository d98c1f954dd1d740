#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The request token of a server call: a Nano ID of 21 characters over a 64-character alphabet, drawn
// from the system's cryptographically secure random source.
class RequestToken {
public:
    static constexpr std::string_view Alphabet =
        "_-0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    static constexpr size_t Length = 21;
    // Random bytes are asked for in blocks of this size; the first Length of a block make the token.
    static constexpr size_t BlockSize = 34;

    static std::string New();
    // The token that a block of random bytes gives: the character at each byte's low six bits.
    static std::string FromBytes(std::span<const uint8_t> block);
};
