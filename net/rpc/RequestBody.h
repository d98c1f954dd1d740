#pragma once

#include <cstddef>
#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

#include "net/wire/MessagePackReader.h"
#include "net/wire/MessagePackWriter.h"
#include "net/wire/WireFormatter.h"

namespace net {

// The request message of a call with these arguments: nil for none, the argument itself for one, an
// array of the arguments in parameter order for two to six. Each argument takes its own wire form
// (an int in its shortest form, a bool, a string as str, a byte array as bin, an int array as an
// array, a record as a map).
template <class... Args>
std::vector<std::byte> EncodeRequest(const Args&... args) {
    static_assert(sizeof...(Args) <= 6, "calls take at most six arguments");
    wire::MessagePackWriter writer;
    if constexpr (sizeof...(Args) == 0) {
        writer.WriteNil();
    } else if constexpr (sizeof...(Args) == 1) {
        (wire::WireFormatter<Args>::Write(writer, args), ...);
    } else {
        writer.WriteArrayHeader(static_cast<uint32_t>(sizeof...(Args)));
        (wire::WireFormatter<Args>::Write(writer, args), ...);
    }
    return writer.TakeBytes();
}

// Reads an argument list of two to six elements: element i is read for every i below both the
// array's length and the list's size, further elements are skipped, and missing ones keep the values
// the tuple holds (its defaults). False, with the reader's message, when it is no such array.
template <class... Ts>
bool ReadArgumentList(wire::MessagePackReader& reader, std::tuple<Ts...>& arguments) {
    uint32_t count = 0;
    if (!reader.ReadArrayHeader(count) || !reader.EnterNesting())
        return false;
    bool ok = true;
    uint32_t index = 0;
    std::apply(
        [&](auto&... element) {
            ((ok = ok &&
                   (index >= count ||
                    wire::WireFormatter<std::remove_reference_t<decltype(element)>>::Read(reader, element)),
              ++index),
             ...);
        },
        arguments);
    for (uint32_t extra = sizeof...(Ts); ok && extra < count; ++extra)
        ok = reader.Skip();
    if (ok)
        reader.LeaveNesting();
    return ok;
}

}  // namespace net
