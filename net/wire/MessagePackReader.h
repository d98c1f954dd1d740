#pragma once

#include <array>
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
// guard, and the first failure is kept as a message; after it every read fails. The one-byte forms
// (fixint, fixstr, fixmap, fixarray, nil, booleans) are read inline.
class MessagePackReader {
public:
    static constexpr int kDefaultMaximumDepth = 500;

    explicit MessagePackReader(std::span<const std::byte> bytes, int maximumDepth = kDefaultMaximumDepth);

    bool Failed() const { return failed_; }
    const std::string& Error() const { return error_; }
    // Keeps the first message only; always returns false so callers can `return reader.Fail(...)`.
    bool Fail(std::string_view message);

    size_t Position() const { return position_; }
    size_t Remaining() const { return bytes_.size() - position_; }
    bool AtEnd() const { return position_ == bytes_.size(); }

    bool NextIsNil() const { return !failed_ && position_ < bytes_.size() && Code() == kNil; }
    // Consumes a nil and returns true, or leaves the input alone.
    bool TryReadNil() {
        if (!NextIsNil()) {
            return false;
        }
        ++position_;
        return true;
    }

    bool ReadInt32(int32_t& value) {
        if (!failed_ && position_ < bytes_.size()) {
            const uint8_t code = Code();
            if (code <= 0x7f || code >= 0xe0) {
                value = static_cast<int8_t>(code);
                ++position_;
                return true;
            }
            if (ReadSizedInt32(code, value)) {
                return true;
            }
        }
        return ReadInt32Slowly(value);
    }
    bool ReadInt64(int64_t& value);
    bool ReadBool(bool& value) {
        if (!failed_ && position_ < bytes_.size() && (Code() == kFalse || Code() == kTrue)) {
            value = Code() == kTrue;
            ++position_;
            return true;
        }
        return ReadBoolSlowly(value);
    }
    bool ReadFloat32(float& value);
    bool ReadFloat64(double& value);
    // The view points into the input bytes.
    bool ReadStringView(std::string_view& value) {
        if (!failed_ && position_ < bytes_.size()) {
            const uint8_t code = Code();
            const size_t length = code & 0x1f;
            if ((code & 0xe0) == 0xa0 && length < Remaining()) {
                value =
                    std::string_view{reinterpret_cast<const char*>(bytes_.data()) + position_ + 1, length};
                position_ += 1 + length;
                return true;
            }
        }
        return ReadStringViewSlowly(value);
    }
    // The next value when it is a whole fixstr (up to 31 bytes), without reading it.
    bool PeekShortString(std::string_view& value) const {
        if (failed_ || position_ >= bytes_.size()) {
            return false;
        }
        const uint8_t code = Code();
        const size_t length = code & 0x1f;
        if ((code & 0xe0) != 0xa0 || length >= Remaining()) {
            return false;
        }
        value = std::string_view{reinterpret_cast<const char*>(bytes_.data()) + position_ + 1, length};
        return true;
    }
    // Moves past the fixstr PeekShortString gave.
    void SkipShortString(std::string_view peeked) { position_ += 1 + peeked.size(); }
    bool ReadString(std::string& value) {
        std::string_view view;
        if (!ReadStringView(view)) {
            return false;
        }
        value.assign(view);
        return true;
    }
    bool ReadBytes(std::vector<std::byte>& value);
    bool ReadArrayHeader(uint32_t& count) {
        if (!failed_ && position_ < bytes_.size() && (Code() & 0xf0) == 0x90 &&
            (Code() & 0x0fu) < Remaining()) {
            count = Code() & 0x0fu;
            ++position_;
            return true;
        }
        return ReadArrayHeaderSlowly(count);
    }
    bool ReadMapHeader(uint32_t& count) {
        if (!failed_ && position_ < bytes_.size() && (Code() & 0xf0) == 0x80 &&
            (Code() & 0x0fu) * 2 < Remaining()) {
            count = Code() & 0x0fu;
            ++position_;
            return true;
        }
        return ReadMapHeaderSlowly(count);
    }
    bool ReadTimestamp(UtcTime& value);
    // Skips one complete value; nested containers count against the depth guard.
    bool Skip() {
        if (!failed_ && position_ < bytes_.size()) {
            // Values of a known size: one byte, a fixstr, the fixed integer, float and extension forms.
            const size_t size = kFixedSize[Code()];
            if (size != 0 && size <= Remaining()) {
                position_ += size;
                return true;
            }
        }
        return SkipSlowly();
    }

    bool EnterNesting() {
        if (!failed_ && depth_ < maximumDepth_) {
            ++depth_;
            return true;
        }
        return EnterNestingSlowly();
    }
    void LeaveNesting() { --depth_; }

private:
    static constexpr uint8_t kNil = 0xc0;
    static constexpr uint8_t kFalse = 0xc2;
    static constexpr uint8_t kTrue = 0xc3;

    uint8_t Code() const { return std::to_integer<uint8_t>(bytes_[position_]); }

    // The whole size of a value by its first byte, or 0 when it depends on what follows.
    static constexpr std::array<uint8_t, 256> kFixedSize = [] {
        std::array<uint8_t, 256> sizes{};
        for (int code = 0; code < 256; ++code) {
            if (code <= 0x7f || code >= 0xe0 || code == kNil || code == kFalse || code == kTrue) {
                sizes[code] = 1;
            } else if ((code & 0xe0) == 0xa0) {
                sizes[code] = static_cast<uint8_t>(1 + (code & 0x1f));
            }
        }
        sizes[0xcc] = sizes[0xd0] = 2;
        sizes[0xcd] = sizes[0xd1] = 3;
        sizes[0xce] = sizes[0xd2] = sizes[0xca] = 5;
        sizes[0xcf] = sizes[0xd3] = sizes[0xcb] = 9;
        sizes[0xd4] = 3;
        sizes[0xd5] = 4;
        sizes[0xd6] = 6;
        sizes[0xd7] = 10;
        sizes[0xd8] = 18;
        return sizes;
    }();
    uint8_t At(size_t offset) const { return std::to_integer<uint8_t>(bytes_[position_ + offset]); }

    // The 8, 16 and 32-bit integer forms whose value fits in 32 signed bits; false leaves the input
    // alone for the slow path (which also words the failures).
    bool ReadSizedInt32(uint8_t code, int32_t& value) {
        const size_t remaining = Remaining();
        const auto* data = reinterpret_cast<const uint8_t*>(bytes_.data()) + position_ + 1;
        switch (code) {
            case 0xcc:
                if (remaining < 2)
                    return false;
                value = data[0];
                position_ += 2;
                return true;
            case 0xcd:
                if (remaining < 3)
                    return false;
                value = (data[0] << 8) | data[1];
                position_ += 3;
                return true;
            case 0xce: {
                if (remaining < 5)
                    return false;
                const uint32_t raw = BigEndian32(data);
                if (raw > 0x7fffffffu)
                    return false;
                value = static_cast<int32_t>(raw);
                position_ += 5;
                return true;
            }
            case 0xd0:
                if (remaining < 2)
                    return false;
                value = static_cast<int8_t>(data[0]);
                position_ += 2;
                return true;
            case 0xd1:
                if (remaining < 3)
                    return false;
                value = static_cast<int16_t>((data[0] << 8) | data[1]);
                position_ += 3;
                return true;
            case 0xd2:
                if (remaining < 5)
                    return false;
                value = static_cast<int32_t>(BigEndian32(data));
                position_ += 5;
                return true;
            default:
                return false;
        }
    }
    static uint32_t BigEndian32(const uint8_t* data) {
        return (uint32_t{data[0]} << 24) | (uint32_t{data[1]} << 16) | (uint32_t{data[2]} << 8) | data[3];
    }

    bool ReadInt32Slowly(int32_t& value);
    bool ReadBoolSlowly(bool& value);
    bool ReadStringViewSlowly(std::string_view& value);
    bool ReadArrayHeaderSlowly(uint32_t& count);
    bool ReadMapHeaderSlowly(uint32_t& count);
    bool EnterNestingSlowly();
    bool SkipSlowly();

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
    bool failed_ = false;
    std::string error_;
};

}  // namespace wire
