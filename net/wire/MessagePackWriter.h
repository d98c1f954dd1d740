#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "net/wire/UtcTime.h"

namespace wire {

// Appends MessagePack values in their shortest forms to a growing byte buffer.
class MessagePackWriter {
public:
    MessagePackWriter();
    ~MessagePackWriter();
    MessagePackWriter(const MessagePackWriter&) = delete;
    MessagePackWriter& operator=(const MessagePackWriter&) = delete;

    void WriteNil();
    void WriteBool(bool value);
    void WriteInt32(int32_t value);
    void WriteInt64(int64_t value);
    void WriteFloat32(float value);
    void WriteFloat64(double value);
    void WriteString(std::string_view value);
    void WriteBytes(std::span<const std::byte> value);
    void WriteArrayHeader(uint32_t count);
    void WriteMapHeader(uint32_t count);
    // The timestamp extension in the shortest of its 32, 64 and 96-bit forms.
    void WriteTimestamp(UtcTime value);
    // Bytes that already are MessagePack (prepared keys).
    void WriteRaw(std::span<const std::byte> encoded);

    const std::vector<std::byte>& Bytes() const { return buffer_.bytes; }
    std::vector<std::byte> TakeBytes();
    void Reserve(size_t size) { buffer_.bytes.reserve(size); }

    // The sink that msgpack-cxx's packer writes into.
    struct Buffer {
        std::vector<std::byte> bytes;
        void write(const char* data, size_t size);
    };

private:
    Buffer buffer_;
};

}  // namespace wire
