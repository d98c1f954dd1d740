/*
 * Decodes the MessagePack values that the inline reads in the header pass on: longer forms,
 * truncated input and wrong types. Most reads take a code byte, then a length or a big-endian
 * number, and Take checks the bounds and moves the shared position. The first failure sets a flag
 * that makes later reads fail too, so callers may check once at the end of a chain. Container
 * headers give only a count; the caller reads the elements and handles the nesting depth, as the
 * skipping code here does.
 */
#include "net/wire/MessagePackReader.h"

#include <bit>
#include <cstring>
#include <limits>

#include "engine/text/Hex.h"

namespace wire {
namespace {

// On the wire this is the byte 0xff, so it is compared either as that byte or after a cast to
// int8_t.
constexpr int8_t kTimestampType = -1;

std::string Hex(uint8_t code) {
    return std::string{"0x"} + engine::Hex::Digit(code >> 4) + engine::Hex::Digit(code);
}

}  // namespace

// The reader keeps a view of the bytes, not a copy, so they must outlive it and the string views
// it hands out.
MessagePackReader::MessagePackReader(std::span<const std::byte> bytes, int maximumDepth)
    : bytes_(bytes), maximumDepth_(maximumDepth) {}

// The offset is position_ at the time of the call. Code that has already consumed a byte steps
// back first if the message should point at that byte.
bool MessagePackReader::Fail(std::string_view message) {
    if (!failed_) {
        failed_ = true;
        error_ = std::string{message} + " at offset " + std::to_string(position_);
    }
    return false;
}

// The code is passed in because most callers have read past it; they undo that step before
// calling, while ReadFloat64 has only peeked.
bool MessagePackReader::TypeMismatch(std::string_view expected, uint8_t code) {
    return Fail("expected " + std::string{expected} + " but found code " + Hex(code));
}

// Comparing with Remaining() avoids the sum position_ + count, which could wrap for a huge count.
// On failure neither data nor the position changes. A count of 0 succeeds even at the end of the
// input.
bool MessagePackReader::Take(size_t count, const std::byte*& data) {
    if (Failed()) {
        return false;
    }
    if (count > Remaining()) {
        return Fail("data ends before the value does");
    }
    data = bytes_.data() + position_;
    position_ += count;
    return true;
}

bool MessagePackReader::ReadCode(uint8_t& code) {
    const std::byte* data = nullptr;
    if (!Take(1, data)) {
        return false;
    }
    code = std::to_integer<uint8_t>(*data);
    return true;
}

// The input has no alignment, so the bytes are copied out before they are swapped. On a
// little-endian machine the bytes 01 02 load as 0x0201 and swap to 0x0102, which is 258.
bool MessagePackReader::ReadBigEndian(size_t width, uint64_t& value) {
    const std::byte* data = nullptr;
    if (!Take(width, data)) {
        return false;
    }
    switch (width) {
        case 1:
            value = std::to_integer<uint64_t>(data[0]);
            return true;
        case 2: {
            uint16_t raw = 0;
            std::memcpy(&raw, data, 2);
            value = std::endian::native == std::endian::little ? __builtin_bswap16(raw) : raw;
            return true;
        }
        case 4: {
            uint32_t raw = 0;
            std::memcpy(&raw, data, 4);
            value = std::endian::native == std::endian::little ? __builtin_bswap32(raw) : raw;
            return true;
        }
        case 8: {
            uint64_t raw = 0;
            std::memcpy(&raw, data, 8);
            value = std::endian::native == std::endian::little ? __builtin_bswap64(raw) : raw;
            return true;
        }
        // The callers here pass 1, 2, 4 or 8. This loop serves other widths up to 8; beyond that
        // the leading bytes would be shifted out.
        default:
            value = 0;
            for (size_t i = 0; i < width; ++i) {
                value = (value << 8) | std::to_integer<uint64_t>(data[i]);
            }
            return true;
    }
}

// Sets just one of the two results, and isUnsigned tells which. They are separate because a 64-bit
// unsigned value can be too large for int64_t, and the caller must decide what to do then.
bool MessagePackReader::ReadInteger(int64_t& signedValue, uint64_t& unsignedValue, bool& isUnsigned) {
    uint8_t code = 0;
    if (!ReadCode(code)) {
        return false;
    }
    isUnsigned = false;
    uint64_t raw = 0;
    if (code <= 0x7f) {
        signedValue = code;
        return true;
    }
    if (code >= 0xe0) {
        // The byte is its own two's complement value: 0xe0 gives -32 and 0xff gives -1.
        signedValue = static_cast<int8_t>(code);
        return true;
    }
    switch (code) {
        case 0xcc:
        case 0xcd:
        case 0xce:
        case 0xcf:
            // The width doubles with each code: 0xcc is 1 byte, 0xcd is 2, 0xce is 4 and 0xcf is
            // 8.
            if (!ReadBigEndian(size_t{1} << (code - 0xcc), raw)) {
                return false;
            }
            isUnsigned = true;
            unsignedValue = raw;
            return true;
        case 0xd0:
            if (!ReadBigEndian(1, raw))
                return false;
            // Narrowing first restores the sign: raw 0xfe is 254, but as int8_t it is -2. The
            // wider cases below work the same way.
            signedValue = static_cast<int8_t>(raw);
            return true;
        case 0xd1:
            if (!ReadBigEndian(2, raw))
                return false;
            signedValue = static_cast<int16_t>(raw);
            return true;
        case 0xd2:
            if (!ReadBigEndian(4, raw))
                return false;
            signedValue = static_cast<int32_t>(raw);
            return true;
        case 0xd3:
            if (!ReadBigEndian(8, raw))
                return false;
            signedValue = static_cast<int64_t>(raw);
            return true;
        default:
            // Steps back so that the reported offset is that of the code byte.
            --position_;
            return TypeMismatch("an integer", code);
    }
}

bool MessagePackReader::ReadInt64(int64_t& value) {
    int64_t signedValue = 0;
    uint64_t unsignedValue = 0;
    bool isUnsigned = false;
    if (!ReadInteger(signedValue, unsignedValue, isUnsigned)) {
        return false;
    }
    if (isUnsigned) {
        // Without this check a value of 2^63 or more would turn negative in the cast. The integer
        // is already consumed, so the offset in the message lies just after it.
        if (unsignedValue > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
            return Fail("integer does not fit in 64 signed bits");
        }
        signedValue = static_cast<int64_t>(unsignedValue);
    }
    value = signedValue;
    return true;
}

// The value decides, not its width on the wire: 5 sent in the eight-byte form is accepted, while
// 3000000000 in the four-byte unsigned form is refused.
bool MessagePackReader::ReadInt32Slowly(int32_t& value) {
    int64_t wide = 0;
    if (!ReadInt64(wide)) {
        return false;
    }
    if (wide < std::numeric_limits<int32_t>::min() || wide > std::numeric_limits<int32_t>::max()) {
        return Fail("integer does not fit in 32 signed bits");
    }
    value = static_cast<int32_t>(wide);
    return true;
}

// ReadBool has already handled both boolean codes, so a call from there ends in a failure; this
// works out which one and words it.
bool MessagePackReader::ReadBoolSlowly(bool& value) {
    uint8_t code = 0;
    if (!ReadCode(code)) {
        return false;
    }
    if (code != kFalse && code != kTrue) {
        --position_;
        return TypeMismatch("a boolean", code);
    }
    value = code == kTrue;
    return true;
}

bool MessagePackReader::ReadFloat64(double& value) {
    if (Failed()) {
        return false;
    }
    if (AtEnd()) {
        return Fail("data ends before the value does");
    }
    // Only peeked at, because ReadInteger below must read the code itself when the number is an
    // integer.
    const uint8_t code = std::to_integer<uint8_t>(bytes_[position_]);
    uint64_t raw = 0;
    if (code == 0xca) {
        ++position_;
        if (!ReadBigEndian(4, raw))
            return false;
        value = std::bit_cast<float>(static_cast<uint32_t>(raw));
        return true;
    }
    if (code == 0xcb) {
        ++position_;
        if (!ReadBigEndian(8, raw))
            return false;
        value = std::bit_cast<double>(raw);
        return true;
    }
    const bool isInteger = code <= 0x7f || code >= 0xe0 || (code >= 0xcc && code <= 0xd3);
    if (!isInteger) {
        return TypeMismatch("a number", code);
    }
    int64_t signedValue = 0;
    uint64_t unsignedValue = 0;
    bool isUnsigned = false;
    if (!ReadInteger(signedValue, unsignedValue, isUnsigned)) {
        return false;
    }
    // Integers are accepted as numbers too, but beyond 2^53 a double can't hold each one, so large
    // values may be rounded.
    value = isUnsigned ? static_cast<double>(unsignedValue) : static_cast<double>(signedValue);
    return true;
}

bool MessagePackReader::ReadFloat32(float& value) {
    double wide = 0;
    if (!ReadFloat64(wide)) {
        return false;
    }
    // A value sent as a 32-bit float survives the trip through double unchanged; one sent as a
    // double or a large integer may be rounded here.
    value = static_cast<float>(wide);
    return true;
}

// Shared by strings, byte arrays, arrays and maps. The fix form packs the length into the code:
// 0xa5 with mask 0x1f leaves base 0xa0 and length 5. A zero fixMask or code8 means that the type
// lacks that form.
bool MessagePackReader::ReadLength(uint8_t code, uint8_t fixBase, uint8_t fixMask, uint8_t code8,
                                   uint8_t code16, uint8_t code32, std::string_view what, uint32_t& length) {
    uint64_t raw = 0;
    // Byte arrays pass a mask and base of 0, so without the first test the code 0x00 would match
    // and read as an empty array.
    if (fixMask != 0 && (code & ~fixMask) == fixBase) {
        length = code & fixMask;
        return true;
    }
    if (code8 != 0 && code == code8) {
        if (!ReadBigEndian(1, raw))
            return false;
    } else if (code == code16) {
        if (!ReadBigEndian(2, raw))
            return false;
    } else if (code == code32) {
        if (!ReadBigEndian(4, raw))
            return false;
    } else {
        --position_;
        return TypeMismatch(what, code);
    }
    length = static_cast<uint32_t>(raw);
    return true;
}

// Takes the longer forms and any fixstr that is cut short. The bytes are not checked to be valid
// UTF-8.
bool MessagePackReader::ReadStringViewSlowly(std::string_view& value) {
    uint8_t code = 0;
    uint32_t length = 0;
    if (!ReadCode(code) || !ReadLength(code, 0xa0, 0x1f, 0xd9, 0xda, 0xdb, "a string", length)) {
        return false;
    }
    const std::byte* data = nullptr;
    if (!Take(length, data)) {
        return false;
    }
    value = std::string_view{reinterpret_cast<const char*>(data), length};
    return true;
}

bool MessagePackReader::ReadBytes(std::vector<std::byte>& value) {
    uint8_t code = 0;
    uint32_t length = 0;
    if (!ReadCode(code) || !ReadLength(code, 0, 0, 0xc4, 0xc5, 0xc6, "a byte array", length)) {
        return false;
    }
    const std::byte* data = nullptr;
    // This comes before the copy, so a false length of up to 4 GB fails without allocating memory
    // for it.
    if (!Take(length, data)) {
        return false;
    }
    value.assign(data, data + length);
    return true;
}

// The limit on the count lets callers size storage by it: the five bytes dd ff ff ff ff claim over
// four billion elements and fail here. Nesting is not entered; that is left to the caller.
bool MessagePackReader::ReadArrayHeaderSlowly(uint32_t& count) {
    uint8_t code = 0;
    if (!ReadCode(code) || !ReadLength(code, 0x90, 0x0f, 0, 0xdc, 0xdd, "an array", count)) {
        return false;
    }
    // Every element takes at least one byte.
    if (count > Remaining()) {
        return Fail("array of " + std::to_string(count) + " elements is longer than the data");
    }
    return true;
}

// The doubling is done in 64 bits. In 32 bits a count of 0x80000000 would wrap to 0 and pass the
// check.
bool MessagePackReader::ReadMapHeaderSlowly(uint32_t& count) {
    uint8_t code = 0;
    if (!ReadCode(code) || !ReadLength(code, 0x80, 0x0f, 0, 0xde, 0xdf, "a map", count)) {
        return false;
    }
    // Every entry takes at least two bytes.
    if (uint64_t{count} * 2 > Remaining()) {
        return Fail("map of " + std::to_string(count) + " entries is longer than the data");
    }
    return true;
}

namespace {

// Checks no bounds and moves nothing: the caller must already know that width bytes are there.
uint64_t LoadBigEndian(const std::byte* data, size_t width) {
    uint64_t value = 0;
    for (size_t i = 0; i < width; ++i) {
        value = (value << 8) | std::to_integer<uint64_t>(data[i]);
    }
    return value;
}

}  // namespace

// Tries the whole value first without moving the position. If anything is off, the code below
// starts again from the same byte and finds the exact failure.
bool MessagePackReader::ReadTimestamp(UtcTime& value) {
    // The three forms whole and in range, read at once; everything else below, with its message.
    if (!failed_) {
        const std::byte* data = bytes_.data() + position_;
        const size_t remaining = Remaining();
        const auto byte = [&](size_t i) { return std::to_integer<uint8_t>(data[i]); };
        constexpr uint8_t kType = static_cast<uint8_t>(kTimestampType);
        size_t size = 0;
        int64_t seconds = 0;
        uint64_t nanoseconds = 0;
        if (remaining >= 6 && byte(0) == 0xd6 && byte(1) == kType) {
            size = 6;
            // The four bytes are unsigned, so this form starts at 1970 and can't express earlier
            // times.
            seconds = static_cast<int64_t>(LoadBigEndian(data + 2, 4));
        } else if (remaining >= 10 && byte(0) == 0xd7 && byte(1) == kType) {
            size = 10;
            const uint64_t raw = LoadBigEndian(data + 2, 8);
            // One 64-bit number holds both parts: the top 30 bits are nanoseconds and the low 34
            // are seconds. For half a second past second 10, raw is (500000000 << 34) | 10.
            nanoseconds = raw >> 34;
            seconds = static_cast<int64_t>(raw & ((uint64_t{1} << 34) - 1));
        } else if (remaining >= 15 && byte(0) == 0xc7 && byte(1) == 12 && byte(2) == kType) {
            size = 15;
            nanoseconds = LoadBigEndian(data + 3, 4);
            // The seconds are signed in this form, so times before 1970 are possible.
            seconds = static_cast<int64_t>(LoadBigEndian(data + 7, 8));
        }
        // A size of 0 means that no form matched. The position moves only after the range checks,
        // so a refused value is still unread for the code below.
        if (size != 0 && nanoseconds <= 999'999'999) {
            if (const auto time = UtcTime::FromUnix(seconds, static_cast<uint32_t>(nanoseconds))) {
                value = *time;
                position_ += size;
                return true;
            }
        }
    }
    uint8_t code = 0;
    if (!ReadCode(code)) {
        return false;
    }
    uint64_t length = 0;
    switch (code) {
        case 0xd6:
            length = 4;
            break;
        case 0xd7:
            length = 8;
            break;
        case 0xc7:
            // This code states its own length, so payloads of 4 and 8 bytes sent under it are
            // accepted here, though the quick path takes only 12.
            if (!ReadBigEndian(1, length))
                return false;
            break;
        default:
            --position_;
            return TypeMismatch("a timestamp", code);
    }
    uint64_t type = 0;
    if (!ReadBigEndian(1, type)) {
        return false;
    }
    // The type was read as an unsigned byte, 255 for a timestamp, and the cast turns it into -1.
    if (static_cast<int8_t>(type) != kTimestampType) {
        return Fail("extension type " + std::to_string(static_cast<int8_t>(type)) + " is not a timestamp");
    }
    int64_t seconds = 0;
    uint64_t nanoseconds = 0;
    uint64_t raw = 0;
    if (length == 4) {
        if (!ReadBigEndian(4, raw))
            return false;
        seconds = static_cast<int64_t>(raw);
    } else if (length == 8) {
        if (!ReadBigEndian(8, raw))
            return false;
        nanoseconds = raw >> 34;
        seconds = static_cast<int64_t>(raw & ((uint64_t{1} << 34) - 1));
    } else if (length == 12) {
        if (!ReadBigEndian(4, nanoseconds) || !ReadBigEndian(8, raw))
            return false;
        seconds = static_cast<int64_t>(raw);
    } else {
        return Fail("timestamp of " + std::to_string(length) + " bytes");
    }
    // Needed even for the packed form, as 30 bits can hold up to 1073741823.
    if (nanoseconds > 999'999'999) {
        return Fail("timestamp nanoseconds out of range");
    }
    const auto time = UtcTime::FromUnix(seconds, static_cast<uint32_t>(nanoseconds));
    if (!time) {
        return Fail("timestamp outside the years 1 to 9999");
    }
    value = *time;
    return true;
}

// EnterNesting comes here only after a failure or at the depth limit, so the depth stays as it
// was. A caller that gets false must not call LeaveNesting.
bool MessagePackReader::EnterNestingSlowly() {
    if (Failed()) {
        return false;
    }
    if (depth_ >= maximumDepth_) {
        return Fail("nesting deeper than " + std::to_string(maximumDepth_) + " levels");
    }
    ++depth_;
    return true;
}

bool MessagePackReader::SkipBytes(uint64_t count) {
    const std::byte* data = nullptr;
    // Compared as a 64-bit number before the cast, which could cut the count short where size_t is
    // narrower.
    if (count > Remaining()) {
        return Fail("data ends before the value does");
    }
    return Take(static_cast<size_t>(count), data);
}

// Handles the values whose size isn't known from the first byte alone, and words the failures for
// truncated ones.
bool MessagePackReader::SkipSlowly() {
    uint8_t code = 0;
    if (!ReadCode(code)) {
        return false;
    }
    uint64_t length = 0;
    if (code <= 0x7f || code >= 0xe0 || code == kNil || code == kFalse || code == kTrue) {
        return true;
    }
    if ((code & 0xe0) == 0xa0) {
        return SkipBytes(code & 0x1f);
    }
    uint32_t count = 0;
    if ((code & 0xf0) == 0x90 || code == 0xdc || code == 0xdd || (code & 0xf0) == 0x80 || code == 0xde ||
        code == 0xdf) {
        // The header readers expect to read the code byte themselves.
        --position_;
        const bool isMap = (code & 0xf0) == 0x80 || code == 0xde || code == 0xdf;
        if (!(isMap ? ReadMapHeader(count) : ReadArrayHeader(count)) || !EnterNesting()) {
            return false;
        }
        // A map entry is a key and a value, so a map of 3 entries means 6 values to skip.
        const uint64_t values = isMap ? uint64_t{count} * 2 : count;
        for (uint64_t i = 0; i < values; ++i) {
            // Recursion for nested containers goes through Skip, and EnterNesting above limits how
            // deep it can go on the stack.
            if (!Skip()) {
                return false;
            }
        }
        // Reached only on success. A failed skip leaves the depth raised, which no longer matters
        // because later reads fail anyway.
        LeaveNesting();
        return true;
    }
    switch (code) {
        case 0xcc:
        case 0xd0:
            return SkipBytes(1);
        case 0xcd:
        case 0xd1:
            return SkipBytes(2);
        case 0xce:
        case 0xd2:
        case 0xca:
            return SkipBytes(4);
        case 0xcf:
        case 0xd3:
        case 0xcb:
            return SkipBytes(8);
        // In the fixed extension forms the count is one type byte plus 1, 2, 4, 8 or 16 bytes of
        // data, hence 2, 3, 5, 9 and 17.
        case 0xd4:
            return SkipBytes(2);
        case 0xd5:
            return SkipBytes(3);
        case 0xd6:
            return SkipBytes(5);
        case 0xd7:
            return SkipBytes(9);
        case 0xd8:
            return SkipBytes(17);
        case 0xc4:
        case 0xd9:
            return ReadBigEndian(1, length) && SkipBytes(length);
        case 0xc5:
        case 0xda:
            return ReadBigEndian(2, length) && SkipBytes(length);
        case 0xc6:
        case 0xdb:
            return ReadBigEndian(4, length) && SkipBytes(length);
        case 0xc7:
            // The extra byte is the extension type, which the stated length leaves out. As length
            // has 64 bits, adding 1 can't wrap even for 0xffffffff.
            return ReadBigEndian(1, length) && SkipBytes(length + 1);
        case 0xc8:
            return ReadBigEndian(2, length) && SkipBytes(length + 1);
        case 0xc9:
            return ReadBigEndian(4, length) && SkipBytes(length + 1);
        default:
            // Of all the codes only 0xc1 gets this far, the one MessagePack leaves unused.
            --position_;
            return Fail("invalid code " + Hex(code));
    }
}

}  // namespace wire
