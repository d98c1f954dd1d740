// libFuzzer target for the re-sent pending purchases the development server reads: the input taken as
// the gzip payload itself and, gzipped, as its JSON text. Any input must apply or be refused, and a
// refusal changes neither the user's state nor the transactions applied.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/Gzip.h"
#include "tools/devserver/ShopRules.h"

namespace {

void Resend(const uint8_t* data, size_t size) {
    wire::NullableBytes payload = wire::Bytes(size);
    for (size_t i = 0; i < size; ++i)
        (*payload)[i] = static_cast<std::byte>(data[i]);
    wire::ApiSaveData state;
    std::vector<std::string> applied;
    const wire::ApiSaveData before = state;
    if (ShopRules::Resend(state, applied, payload) && (!(state == before) || !applied.empty()))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Resend(data, size);
    const std::vector<uint8_t> zipped = engine::Gzip::Compress({data, size});
    Resend(zipped.data(), zipped.size());
    return 0;
}
