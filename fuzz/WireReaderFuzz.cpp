// libFuzzer target for the reader of the server records: any input must decode to a value or to a
// failure message, a decoded value must write (in the size it was measured at) and read back to the
// same bytes, and the merge checks must run on whatever was decoded, members left out included. A state
// read with members left out (at any depth), merged into the save made from its whole form, changes
// nothing: what it left out keeps the device's copy, and what it carried is what the save holds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>

#include "net/wire/EnvelopeRecords.h"
#include "net/wire/ReplyValidation.h"
#include "net/wire/WireCodec.h"
#include "net/wire/merge/ApiResponseDataHelper.h"

namespace {

template <class T>
void DecodeAndCheck(std::span<const std::byte> bytes) {
    const auto decoded = wire::Decode<T>(bytes);
    if (!decoded.Ok()) {
        if (decoded.error.empty()) {
            std::abort();
        }
        return;
    }
    const wire::Bytes written = wire::Encode(*decoded.value);
    if (wire::EncodedSize(*decoded.value) != written.size()) {
        std::abort();
    }
    const auto again = wire::Decode<T>(written);
    if (!again.Ok() || wire::Encode(*again.value) != written) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const std::byte> bytes{reinterpret_cast<const std::byte*>(data), size};
    wire::EarliestTime::SetUtcOffsetProvider([] { return int64_t{0}; });

    const auto reply = wire::Decode<wire::ResponseResult>(bytes);
    if (reply.Ok()) {
        const wire::ResponseResult checked = wire::ValidateReplyForMerge(*reply.value);
        if (checked.IsSuccess && !checked.ResultData) {
            std::abort();
        }
    }
    // A state read with members left out is judged as the whole-save fetch judges it.
    const auto state = wire::Decode<std::optional<wire::ApiSaveData>>(bytes);
    if (state.Ok() && *state.value) {
        static_cast<void>(wire::RejectStateForMerge(**state.value));
        // Written out again, every member is there.
        const auto whole = wire::Decode<wire::ApiSaveData>(wire::Encode(**state.value));
        if (!whole.Ok() || !wire::Sent<&wire::ApiSaveData::PlayerInfoData>(*whole.value)) {
            std::abort();
        }
        if (!wire::RejectStateForMerge(**state.value) && !wire::RejectStateForMerge(*whole.value)) {
            const SaveData device = ApiResponseDataHelper::MergeApiSaveData(std::optional(*whole.value));
            SaveData merged = device;
            merged.PlayerInfoData = std::make_shared<PlayerInfoData>(*device.PlayerInfoData);
            ApiResponseDataHelper::MergeApiSaveData(merged, *state.value);
            if (!(merged == device)) {
                std::abort();
            }
        }
    }
    DecodeAndCheck<wire::ResponseResult>(bytes);
    DecodeAndCheck<std::optional<wire::ApiSaveData>>(bytes);
    DecodeAndCheck<std::optional<wire::MapValueStateData>>(bytes);
    DecodeAndCheck<std::optional<wire::MissionValueStateData>>(bytes);
    DecodeAndCheck<std::optional<wire::BuildingValueStateData>>(bytes);
    DecodeAndCheck<std::optional<wire::CreateUserResponse>>(bytes);
    DecodeAndCheck<wire::ResponseResult_SongLibRecord>(bytes);
    DecodeAndCheck<wire::IAP_TraData>(bytes);
    DecodeAndCheck<std::optional<wire::BuildingMakeEvent>>(bytes);
    DecodeAndCheck<std::optional<wire::Vector2>>(bytes);
    DecodeAndCheck<std::optional<wire::ItemValueStateData>>(bytes);
    return 0;
}
