/*
 * Encodes values as MessagePack by settling the encoded size first, claiming that many bytes
 * through Room, then writing the type byte and a big-endian payload into them. The size functions
 * pick the form, so sizes summed for Reserve match the bytes written later. buffer_.size() is the
 * space available and size_ is where the written bytes end. TakeBytes cuts the buffer to that mark
 * and leaves the writer empty for another use.
 */
#include "net/wire/MessagePackWriter.h"

#include <algorithm>

namespace wire {
namespace {

// Fills from the last byte back, so the result does not depend on the host's byte order. Bits
// beyond width bytes are dropped: 0x1234 with width 2 gives 12 34.
void StoreBigEndian(std::byte* out, uint64_t value, int width) {
    for (int i = width - 1; i >= 0; --i) {
        out[i] = static_cast<std::byte>(value & 0xff);
        value >>= 8;
    }
}

constexpr int8_t kTimestampType = -1;

}  // namespace

// Doubling keeps many small appends cheap, and size_ + count covers one large value: a 256-byte
// buffer with 250 used and 1000 wanted becomes 1250. Resizing may move the bytes, so a pointer
// from an earlier Room call must not be kept.
void MessagePackWriter::Grow(size_t count) {
    buffer_.resize(std::max({buffer_.size() * 2, size_ + count, size_t{256}}));
}

void MessagePackWriter::WriteInt64(int64_t value) {
    // These values are their own encoding in one byte: 5 is 05 and -1 is ff.
    if (value >= -32 && value < 128) {
        *Room(1) = static_cast<std::byte>(value);
        return;
    }
    const size_t size = IntegerSize(value);
    std::byte* out = Room(size);
    uint8_t code = 0;
    if (value >= 0) {
        code = size == 2 ? 0xcc : size == 3 ? 0xcd : size == 5 ? 0xce : 0xcf;
    } else {
        code = size == 2 ? 0xd0 : size == 3 ? 0xd1 : size == 5 ? 0xd2 : 0xd3;
    }
    out[0] = std::byte{code};
    // The cast keeps two's complement, so the low bytes are right for negatives too: -200 has size
    // 3 and becomes d1 ff 38.
    StoreBigEndian(out + 1, static_cast<uint64_t>(value), static_cast<int>(size - 1));
}

// By hand: msgpack-cxx writes floats that hold whole numbers as integers.
void MessagePackWriter::WriteFloat32(float value) {
    std::byte* out = Room(5);
    out[0] = std::byte{0xca};
    StoreBigEndian(out + 1, std::bit_cast<uint32_t>(value), 4);
}

void MessagePackWriter::WriteFloat64(double value) {
    std::byte* out = Room(9);
    out[0] = std::byte{0xcb};
    StoreBigEndian(out + 1, std::bit_cast<uint64_t>(value), 8);
}

void MessagePackWriter::WriteString(std::string_view value) {
    const size_t length = value.size();
    const size_t header = StringSize(length) - length;
    std::byte* out = Room(header + length);
    // A one-byte header means a length under 32, which fits in the low five bits: "abc" starts
    // with a3.
    if (header == 1) {
        out[0] = static_cast<std::byte>(0xa0 | length);
    } else {
        out[0] = std::byte{static_cast<uint8_t>(header == 2 ? 0xd9 : header == 3 ? 0xda : 0xdb)};
        StoreBigEndian(out + 1, length, static_cast<int>(header - 1));
    }
    std::memcpy(out + header, value.data(), length);
}

void MessagePackWriter::WriteBytes(std::span<const std::byte> value) {
    const size_t length = value.size();
    const size_t header = BytesSize(length) - length;
    std::byte* out = Room(header + length);
    out[0] = std::byte{static_cast<uint8_t>(header == 2 ? 0xc4 : header == 3 ? 0xc5 : 0xc6)};
    StoreBigEndian(out + 1, length, static_cast<int>(header - 1));
    // An empty span may hold a null pointer, which memcpy must not be given even for zero bytes.
    if (length > 0) {
        std::memcpy(out + header, value.data(), length);
    }
}

void MessagePackWriter::WriteContainerHeader(uint32_t count, uint8_t fixBase, uint8_t code16) {
    const size_t size = ContainerHeaderSize(count);
    std::byte* out = Room(size);
    if (size == 1) {
        out[0] = static_cast<std::byte>(fixBase | count);
        return;
    }
    // The 32-bit code directly follows the 16-bit one: dc and dd for arrays, de and df for maps.
    out[0] = std::byte{static_cast<uint8_t>(size == 3 ? code16 : code16 + 1)};
    StoreBigEndian(out + 1, count, static_cast<int>(size - 1));
}

size_t MessagePackWriter::TimestampSize(UtcTime value) {
    const int64_t seconds = value.UnixSeconds();
    if (value.UnixNanoseconds() == 0 && seconds >= 0 && seconds <= int64_t{0xffffffff}) {
        return 6;
    }
    if (seconds >= 0 && seconds < (int64_t{1} << 34)) {
        return 10;
    }
    return 15;
}

void MessagePackWriter::WriteTimestamp(UtcTime value) {
    const int64_t seconds = value.UnixSeconds();
    const uint32_t nanoseconds = value.UnixNanoseconds();
    const size_t size = TimestampSize(value);
    std::byte* out = Room(size);
    const auto type = static_cast<std::byte>(static_cast<uint8_t>(kTimestampType));
    if (size == 6) {
        out[0] = std::byte{0xd6};
        out[1] = type;
        StoreBigEndian(out + 2, static_cast<uint64_t>(seconds), 4);
    } else if (size == 10) {
        out[0] = std::byte{0xd7};
        out[1] = type;
        // Nanoseconds below one billion need 30 bits, which fit exactly above the 34 bits that
        // TimestampSize allows for seconds.
        StoreBigEndian(out + 2, (uint64_t{nanoseconds} << 34) | static_cast<uint64_t>(seconds), 8);
    } else {
        out[0] = std::byte{0xc7};
        // The length counts the 4 + 8 payload bytes but not the type byte, hence 12 in a value of
        // 15.
        out[1] = std::byte{12};
        out[2] = type;
        StoreBigEndian(out + 3, nanoseconds, 4);
        StoreBigEndian(out + 7, static_cast<uint64_t>(seconds), 8);
    }
}

std::vector<std::byte> MessagePackWriter::TakeBytes() {
    // Drops the unused tail before the buffer is handed over. size_ must go back to zero with it,
    // because Room subtracts size_ from the buffer's size and would wrap around otherwise.
    buffer_.resize(size_);
    std::vector<std::byte> bytes = std::move(buffer_);
    buffer_.clear();
    size_ = 0;
    return bytes;
}

}  // namespace wire
