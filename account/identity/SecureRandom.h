#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Bytes from the system's cryptographically secure source (OpenSSL's); throws std::runtime_error
// when the source fails.
class SecureRandom {
public:
    static std::vector<uint8_t> Bytes(size_t count);
    static uint8_t Byte();
    // `count` random bytes as lower-case hexadecimal text.
    static std::string Hex(size_t count);
};
