// libFuzzer target for what the server side reads from a call and from its own files: every argument
// list shape (short arrays keep defaults, extra elements are skipped), the bare values, the replies
// the clients read that the wire target does not cover, and the development server's user state.
// Any input must read to a value or fail cleanly; a value that reads must write and read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "net/rpc/RequestBody.h"
#include "net/wire/EnvelopeRecords.h"
#include "net/wire/WireCodec.h"
#include "tools/devserver/DevUserState.h"

namespace {

using Ints = std::vector<int32_t>;
using Text = wire::NullableString;
using Bin = wire::NullableBytes;

template <class... Ts>
void ReadList(std::span<const std::byte> bytes) {
    wire::MessagePackReader reader(bytes);
    std::tuple<Ts...> arguments{};
    if (!net::ReadArgumentList(reader, arguments)) {
        if (!reader.Failed())
            std::abort();
        return;
    }
    wire::MessagePackWriter writer;
    writer.WriteArrayHeader(sizeof...(Ts));
    std::apply([&](const auto&... element) { (wire::EncodeInto(writer, element), ...); }, arguments);
    wire::MessagePackReader again(writer.Bytes());
    std::tuple<Ts...> reread{};
    if (!net::ReadArgumentList(again, reread) || reread != arguments)
        std::abort();
}

template <class T>
void DecodeAndCheck(std::span<const std::byte> bytes) {
    const auto decoded = wire::Decode<T>(bytes);
    if (!decoded.Ok()) {
        if (decoded.error.empty())
            std::abort();
        return;
    }
    const wire::Bytes written = wire::Encode(*decoded.value);
    const auto again = wire::Decode<T>(written);
    if (!again.Ok() || wire::Encode(*again.value) != written)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const std::byte> bytes{reinterpret_cast<const std::byte*>(data), size};
    wire::EarliestTime::SetUtcOffsetProvider([] { return int64_t{0}; });

    ReadList<int32_t, bool>(bytes);
    ReadList<int32_t, Bin>(bytes);
    ReadList<int32_t, int32_t, int32_t, int32_t, int32_t, int32_t>(bytes);
    ReadList<int32_t, int32_t, int32_t, int32_t, int32_t>(bytes);
    ReadList<int32_t, int32_t, int32_t, int32_t>(bytes);
    ReadList<int32_t, int32_t, int32_t>(bytes);
    ReadList<int32_t, int32_t, Text, int32_t>(bytes);
    ReadList<int32_t, int32_t, Text>(bytes);
    ReadList<int32_t, int32_t>(bytes);
    ReadList<int32_t, Text, int32_t, int32_t, int32_t, Ints>(bytes);
    ReadList<int32_t, Text, int32_t, int32_t, Ints>(bytes);
    ReadList<int32_t, Text, int32_t, int32_t, int32_t>(bytes);
    ReadList<int32_t, Text>(bytes);
    ReadList<Text, int32_t, Text>(bytes);
    ReadList<Text, int32_t>(bytes);

    DecodeAndCheck<int32_t>(bytes);
    DecodeAndCheck<bool>(bytes);
    DecodeAndCheck<Text>(bytes);
    DecodeAndCheck<Bin>(bytes);
    DecodeAndCheck<wire::ResponseResult_TableData>(bytes);
    DecodeAndCheck<DevUserState>(bytes);
    return 0;
}
