#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "net/wire/UtcTime.h"

namespace wire {

// A bounds-checked reader over MessagePack bytes. Every length taken from the input is checked
// against the bytes that remain before it is used, nesting (skips included) is limited by a depth
// guard, and the first failure is kept as a message; after it every read fails.
class MessagePackReader {
public:
    static constexpr int kDefaultMaximumDepth = 500;

    explicit MessagePackReader(std::span<const std::byte> bytes, int maximumDepth = kDefaultMaximumDepth);

    bool Failed() const { return !error_.empty(); }
    const std::string& Error() const { return error_; }
    // Keeps the first message only; always returns false so callers can `return reader.Fail(...)`.
    bool Fail(std::string_view message);

    size_t Position() const { return position_; }
    size_t Remaining() const { return bytes_.size() - position_; }
    bool AtEnd() const { return position_ == bytes_.size(); }

    bool NextIsNil() const;
    bool TryReadNil();  // consumes a nil and returns true, or leaves the input alone

    bool ReadInt32(int32_t& value);
    bool ReadInt64(int64_t& value);
    bool ReadBool(bool& value);
    bool ReadFloat32(float& value);
    bool ReadFloat64(double& value);
    // The view points into the input bytes.
    bool ReadStringView(std::string_view& value);
    bool ReadString(std::string& value);
    bool ReadBytes(std::vector<std::byte>& value);
    bool ReadArrayHeader(uint32_t& count);
    bool ReadMapHeader(uint32_t& count);
    bool ReadTimestamp(UtcTime& value);
    // Skips one complete value; nested containers count against the depth guard.
    bool Skip();

    bool EnterNesting();
    void LeaveNesting() { --depth_; }

private:
    bool ReadCode(uint8_t& code);
    bool Take(size_t count, const std::byte*& data);
    bool ReadBigEndian(size_t width, uint64_t& value);
    bool ReadInteger(int64_t& signedValue, uint64_t& unsignedValue, bool& isUnsigned);
    bool ReadLength(uint8_t code, uint8_t fixBase, uint8_t fixMask, uint8_t code8, uint8_t code16,
                    uint8_t code32, std::string_view what, uint32_t& length);
    bool SkipBytes(uint64_t count);
    bool TypeMismatch(std::string_view expected, uint8_t code);

    std::span<const std::byte> bytes_;
    size_t position_ = 0;
    int depth_ = 0;
    int maximumDepth_;
    std::string error_;
};

}  // namespace wire
