#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "net/wire/MessagePackReader.h"
#include "net/wire/MessagePackWriter.h"
#include "net/wire/WireFormatter.h"

namespace wire {

// The outcome of decoding one value: the value, or a message saying what was wrong and where.
template <class T>
struct DecodeResult {
    std::optional<T> value;
    std::string error;

    bool Ok() const { return value.has_value(); }
    explicit operator bool() const { return Ok(); }
};

// The number of bytes Encode gives.
template <class T>
size_t EncodedSize(const T& value) {
    return WireFormatter<T>::Size(value);
}

// Sized first, so the bytes are written into one buffer of the final size.
template <class T>
std::vector<std::byte> Encode(const T& value) {
    MessagePackWriter writer;
    writer.Reserve(WireFormatter<T>::Size(value));
    WireFormatter<T>::Write(writer, value);
    return writer.TakeBytes();
}

template <class T>
void EncodeInto(MessagePackWriter& writer, const T& value) {
    WireFormatter<T>::Write(writer, value);
}

// Decodes one value from the start of the bytes. Never throws on bad input; nothing partly filled is
// handed out. Use std::optional<Record> for a record that may be nil.
template <class T>
DecodeResult<T> Decode(std::span<const std::byte> bytes,
                       int maximumDepth = MessagePackReader::kDefaultMaximumDepth) {
    MessagePackReader reader(bytes, maximumDepth);
    DecodeResult<T> result;
    T value{};
    if (ReadFresh(reader, value)) {
        result.value = std::move(value);
    } else {
        result.error = reader.Failed() ? reader.Error() : "decoding failed";
    }
    return result;
}

}  // namespace wire
