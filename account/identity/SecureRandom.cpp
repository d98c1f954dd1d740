/*
 * Wraps OpenSSL's generator; Byte and Hex both draw through Bytes, so its failure check covers
 * them too.
 */
#include "account/identity/SecureRandom.h"

#include <openssl/rand.h>

#include <span>
#include <stdexcept>

#include "engine/text/Hex.h"

std::vector<uint8_t> SecureRandom::Bytes(size_t count) {
    std::vector<uint8_t> bytes(count);
    // A count of zero gives an empty vector without asking the generator.
    if (count > 0 && RAND_bytes(bytes.data(), static_cast<int>(count)) != 1)
        throw std::runtime_error("the secure random source failed");
    return bytes;
}

uint8_t SecureRandom::Byte() {
    return Bytes(1)[0];
}

std::string SecureRandom::Hex(size_t count) {
    const std::vector<uint8_t> bytes = Bytes(count);
    return engine::Hex::OfBytes(std::as_bytes(std::span(bytes)));
}
