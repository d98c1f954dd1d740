#include "net/wire/MessagePackWriter.h"

#include <bit>

#include <msgpack.hpp>

namespace wire {
namespace {

using Packer = msgpack::packer<MessagePackWriter::Buffer>;

template <class Function>
void Pack(MessagePackWriter::Buffer& buffer, Function&& function) {
    Packer packer(buffer);
    function(packer);
}

void StoreBigEndian(char* out, uint64_t value, int width) {
    for (int i = width - 1; i >= 0; --i) {
        out[i] = static_cast<char>(value & 0xff);
        value >>= 8;
    }
}

}  // namespace

void MessagePackWriter::Buffer::write(const char* data, size_t size) {
    const auto* first = reinterpret_cast<const std::byte*>(data);
    bytes.insert(bytes.end(), first, first + size);
}

MessagePackWriter::MessagePackWriter() = default;
MessagePackWriter::~MessagePackWriter() = default;

void MessagePackWriter::WriteNil() {
    Pack(buffer_, [](Packer& packer) { packer.pack_nil(); });
}

void MessagePackWriter::WriteBool(bool value) {
    Pack(buffer_, [value](Packer& packer) { value ? packer.pack_true() : packer.pack_false(); });
}

void MessagePackWriter::WriteInt32(int32_t value) {
    Pack(buffer_, [value](Packer& packer) { packer.pack_int32(value); });
}

void MessagePackWriter::WriteInt64(int64_t value) {
    Pack(buffer_, [value](Packer& packer) { packer.pack_int64(value); });
}

// By hand: msgpack-cxx writes floats that hold whole numbers as integers.
void MessagePackWriter::WriteFloat32(float value) {
    char bytes[5] = {static_cast<char>(0xca)};
    StoreBigEndian(bytes + 1, std::bit_cast<uint32_t>(value), 4);
    buffer_.write(bytes, sizeof bytes);
}

void MessagePackWriter::WriteFloat64(double value) {
    char bytes[9] = {static_cast<char>(0xcb)};
    StoreBigEndian(bytes + 1, std::bit_cast<uint64_t>(value), 8);
    buffer_.write(bytes, sizeof bytes);
}

void MessagePackWriter::WriteString(std::string_view value) {
    Pack(buffer_, [value](Packer& packer) {
        packer.pack_str(static_cast<uint32_t>(value.size()));
        packer.pack_str_body(value.data(), static_cast<uint32_t>(value.size()));
    });
}

void MessagePackWriter::WriteBytes(std::span<const std::byte> value) {
    Pack(buffer_, [value](Packer& packer) {
        packer.pack_bin(static_cast<uint32_t>(value.size()));
        packer.pack_bin_body(reinterpret_cast<const char*>(value.data()),
                             static_cast<uint32_t>(value.size()));
    });
}

void MessagePackWriter::WriteArrayHeader(uint32_t count) {
    Pack(buffer_, [count](Packer& packer) { packer.pack_array(count); });
}

void MessagePackWriter::WriteMapHeader(uint32_t count) {
    Pack(buffer_, [count](Packer& packer) { packer.pack_map(count); });
}

void MessagePackWriter::WriteTimestamp(UtcTime value) {
    constexpr int8_t kTimestampType = -1;
    const int64_t seconds = value.UnixSeconds();
    const uint32_t nanoseconds = value.UnixNanoseconds();
    char body[12];
    uint32_t length = 0;
    if (nanoseconds == 0 && seconds >= 0 && seconds <= int64_t{0xffffffff}) {
        length = 4;
        StoreBigEndian(body, static_cast<uint64_t>(seconds), 4);
    } else if (seconds >= 0 && seconds < (int64_t{1} << 34)) {
        length = 8;
        StoreBigEndian(body, (uint64_t{nanoseconds} << 34) | static_cast<uint64_t>(seconds), 8);
    } else {
        length = 12;
        StoreBigEndian(body, nanoseconds, 4);
        StoreBigEndian(body + 4, static_cast<uint64_t>(seconds), 8);
    }
    Pack(buffer_, [&](Packer& packer) {
        packer.pack_ext(length, kTimestampType);
        packer.pack_ext_body(body, length);
    });
}

void MessagePackWriter::WriteRaw(std::span<const std::byte> encoded) {
    buffer_.bytes.insert(buffer_.bytes.end(), encoded.begin(), encoded.end());
}

std::vector<std::byte> MessagePackWriter::TakeBytes() {
    std::vector<std::byte> bytes = std::move(buffer_.bytes);
    buffer_.bytes.clear();
    return bytes;
}

}  // namespace wire
