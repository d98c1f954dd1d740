// libFuzzer target for the byte arrays of the development server's island calls: the input read as the
// gzip payload itself and, gzipped, as its JSON text. Any input must read to a list or fail with a
// reason; a list that reads must write (as the game writes it) and read back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "engine/text/Gzip.h"
#include "island/base/make/EventBatchPayload.h"
#include "tools/devserver/IslandPayloads.h"

namespace {

std::span<const std::byte> Bytes(const std::vector<uint8_t>& bytes) {
    return {reinterpret_cast<const std::byte*>(bytes.data()), bytes.size()};
}

std::span<const std::byte> Bytes(const wire::Bytes& bytes) {
    return {reinterpret_cast<const std::byte*>(bytes.data()), bytes.size()};
}

template <class Read, class Write>
void ReadAndCheck(std::span<const std::byte> payload, Read read, Write write) {
    std::string error;
    const auto list = read(payload, error);
    if (!list) {
        if (error.empty())
            std::abort();
        return;
    }
    const wire::Bytes written = write(*list);
    const auto again = read(Bytes(written), error);
    if (!again || write(*again) != written)
        std::abort();
}

void ReadAll(std::span<const std::byte> payload) {
    ReadAndCheck(payload, IslandPayloads::BuildingMakeEvents, EventBatchPayload::Production);
    ReadAndCheck(payload, IslandPayloads::CampfireEvents, EventBatchPayload::Campfire);
    ReadAndCheck(payload, IslandPayloads::Items, EventBatchPayload::Items);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ReadAll({reinterpret_cast<const std::byte*>(data), size});
    const std::vector<uint8_t> zipped = engine::Gzip::Compress({data, size});
    ReadAll(Bytes(zipped));
    return 0;
}
