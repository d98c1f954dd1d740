/*
 * Turns short text into bytes and back for the wire tests, and fixes the time zone they run in.
 * Wire reads hex pairs, double-quoted raw characters and single-quoted MessagePack strings,
 * skipping spaces between them.
 */
#include "WireTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/text/Hex.h"

namespace wire::test {
namespace {

// Every test runs as on a device at UTC unless it sets another zone itself.
class UtcZoneEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        EarliestTime::SetUtcOffsetProvider([] { return int64_t{0}; });
    }
};

// Registered during static initialisation, before the tests run. GoogleTest takes ownership of the
// environment and deletes it.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new UtcZoneEnvironment);

int HexDigit(char c) {
    const int value = engine::Hex::DigitValue(c);
    // Throwing makes a typo in a test's wire text fail loudly instead of producing wrong bytes.
    if (value < 0)
        throw std::invalid_argument("bad hex digit");
    return value;
}

}  // namespace

Bytes Wire(std::string_view text) {
    Bytes bytes;
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == ' ') {
            ++i;
        } else if (c == '"') {
            const size_t end = text.find('"', i + 1);
            for (char k : text.substr(i + 1, end - i - 1)) {
                bytes.push_back(static_cast<std::byte>(k));
            }
            i = end + 1;
        } else if (c == '\'') {
            const size_t end = text.find('\'', i + 1);
            const std::string_view content = text.substr(i + 1, end - i - 1);
            // The short string header keeps the length in its low five bits, so content may have
            // at most 31 characters; 'IsSuccess' has 9 and starts with a9.
            bytes.push_back(static_cast<std::byte>(0xa0 | content.size()));
            for (char k : content) {
                bytes.push_back(static_cast<std::byte>(k));
            }
            i = end + 1;
        } else {
            bytes.push_back(static_cast<std::byte>(HexDigit(c) * 16 + HexDigit(text[i + 1])));
            i += 2;
        }
    }
    return bytes;
}

std::string HexOf(std::span<const std::byte> bytes) {
    return engine::Hex::OfBytes(bytes, " ");
}

UtcTime Time(int year, int month, int day, int hour, int minute, int second) {
    // The date must be valid, as the result is dereferenced unchecked.
    return *UtcTime::FromCivil(year, month, day, hour, minute, second);
}

}  // namespace wire::test
