/*
 * Fills a block from getrandom and turns each of its first 21 bytes into one character.
 */
#include "net/api/RequestToken.h"

#include <sys/random.h>

#include <array>
#include <cerrno>
#include <stdexcept>

std::string RequestToken::FromBytes(std::span<const uint8_t> block) {
    if (block.size() < Length)
        throw std::invalid_argument("a request token needs 21 random bytes");
    std::string token;
    token.reserve(Length);
    // 64 divides 256 evenly, so the mask favours no character; byte 0x41, for example, gives index
    // 1, '-'.
    for (size_t i = 0; i < Length; ++i)
        token.push_back(Alphabet[block[i] & 63]);
    return token;
}

std::string RequestToken::New() {
    std::array<uint8_t, BlockSize> block{};
    size_t filled = 0;
    // getrandom may return fewer bytes than asked for, so each round continues after the part
    // already filled.
    while (filled < block.size()) {
        const ssize_t got = getrandom(block.data() + filled, block.size() - filled, 0);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throw std::runtime_error("the secure random source failed");
        }
        filled += static_cast<size_t>(got);
    }
    return FromBytes(block);
}
