#include "account/identity/SecureRandom.h"

#include <openssl/rand.h>

#include <stdexcept>

std::vector<uint8_t> SecureRandom::Bytes(size_t count) {
    std::vector<uint8_t> bytes(count);
    if (count > 0 && RAND_bytes(bytes.data(), static_cast<int>(count)) != 1)
        throw std::runtime_error("the secure random source failed");
    return bytes;
}

uint8_t SecureRandom::Byte() {
    return Bytes(1)[0];
}

std::string SecureRandom::Hex(size_t count) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    for (uint8_t byte : Bytes(count)) {
        text += Digits[byte >> 4];
        text += Digits[byte & 15];
    }
    return text;
}
