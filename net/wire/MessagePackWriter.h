#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

#include "net/wire/UtcTime.h"

namespace wire {

// Appends MessagePack values in their shortest forms (those of msgpack-cxx's packer) to a byte buffer.
// A writer that was told the whole size up front (Reserve) never grows its buffer again.
class MessagePackWriter {
public:
    MessagePackWriter() = default;
    MessagePackWriter(const MessagePackWriter&) = delete;
    MessagePackWriter& operator=(const MessagePackWriter&) = delete;

    void WriteNil() { *Room(1) = std::byte{0xc0}; }
    void WriteBool(bool value) { *Room(1) = std::byte{static_cast<uint8_t>(value ? 0xc3 : 0xc2)}; }
    void WriteInt32(int32_t value) {
        if (value >= -32 && value < 128) {
            *Room(1) = static_cast<std::byte>(value);
        } else {
            WriteInt64(value);
        }
    }
    void WriteInt64(int64_t value);
    void WriteFloat32(float value);
    void WriteFloat64(double value);
    void WriteString(std::string_view value);
    void WriteBytes(std::span<const std::byte> value);
    void WriteArrayHeader(uint32_t count) {
        if (count < 16) {
            *Room(1) = static_cast<std::byte>(0x90 | count);
        } else {
            WriteContainerHeader(count, 0x90, 0xdc);
        }
    }
    void WriteMapHeader(uint32_t count) {
        if (count < 16) {
            *Room(1) = static_cast<std::byte>(0x80 | count);
        } else {
            WriteContainerHeader(count, 0x80, 0xde);
        }
    }
    // The timestamp extension in the shortest of its 32, 64 and 96-bit forms.
    void WriteTimestamp(UtcTime value);
    // Bytes that already are MessagePack (prepared keys).
    void WriteRaw(std::span<const std::byte> encoded) {
        std::memcpy(Room(encoded.size()), encoded.data(), encoded.size());
    }
    // Prepared bytes at the start of a block of kPreparedBlock readable bytes: copied as one block while
    // the buffer has room for it (its tail is written over by what comes next).
    static constexpr size_t kPreparedBlock = 32;
    void WritePrepared(const std::byte* block, size_t length) {
        if (buffer_.size() - size_ >= kPreparedBlock) {
            std::memcpy(buffer_.data() + size_, block, kPreparedBlock);
            size_ += length;
        } else {
            std::memcpy(Room(length), block, length);
        }
    }

    // The encoded sizes of the forms above.
    static constexpr size_t IntegerSize(int64_t value) {
        if (value >= 0) {
            return value < 128 ? 1 : value < 256 ? 2 : value < 65536 ? 3 : value <= 0xffffffffLL ? 5 : 9;
        }
        return value >= -32 ? 1 : value >= -128 ? 2 : value >= -32768 ? 3 : value >= INT32_MIN ? 5 : 9;
    }
    static constexpr size_t StringSize(size_t length) {
        return length + (length < 32 ? 1 : length < 256 ? 2 : length < 65536 ? 3 : 5);
    }
    static constexpr size_t BytesSize(size_t length) {
        return length + (length < 256 ? 2 : length < 65536 ? 3 : 5);
    }
    static constexpr size_t ContainerHeaderSize(uint32_t count) {
        return count < 16 ? 1 : count < 65536 ? 3 : 5;
    }
    static size_t TimestampSize(UtcTime value);

    std::span<const std::byte> Bytes() const { return {buffer_.data(), size_}; }
    std::vector<std::byte> TakeBytes();
    // Makes room for this many bytes in all (and a prepared block more, see WritePrepared).
    void Reserve(size_t size) {
        if (size + kPreparedBlock > buffer_.size()) {
            buffer_.resize(size + kPreparedBlock);
        }
    }

private:
    std::byte* Room(size_t count) {
        if (buffer_.size() - size_ < count) {
            Grow(count);
        }
        std::byte* at = buffer_.data() + size_;
        size_ += count;
        return at;
    }
    void Grow(size_t count);
    void WriteContainerHeader(uint32_t count, uint8_t fixBase, uint8_t code16);

    std::vector<std::byte> buffer_;
    size_t size_ = 0;
};

}  // namespace wire
