// libFuzzer target for the reader of the server records: any input must decode to a value or to a
// failure message, a decoded value must write (in the size it was measured at) and read back to the
// same bytes, and the merge checks must run on whatever was decoded, members left out included. A state
// read with members left out (at any depth), merged into the save made from its whole form, changes
// nothing: what it left out keeps the device's copy, and what it carried is what the save holds. A
// state or a successful reply the checks pass, written out again with one of its records, lists or
// dictionaries (chosen by the input) sent as nil, is refused, unless that member is one whose nil means
// "none".
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "net/wire/EnvelopeRecords.h"
#include "net/wire/MessagePackReader.h"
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

// A map or an array inside a value, by its bytes, with the key it stands under ("" in a list).
struct Container {
    size_t begin = 0;
    size_t end = 0;
    std::string key;
};

uint32_t BigEndian(std::span<const std::byte> bytes, size_t at, size_t width) {
    uint32_t value = 0;
    for (size_t i = 0; i < width; ++i)
        value = (value << 8) | std::to_integer<uint8_t>(bytes[at + i]);
    return value;
}

// Walks the value at `at` of bytes this build wrote, noting every map and array below the top; the
// position after the value.
size_t Walk(std::span<const std::byte> bytes, size_t at, std::string_view key, bool top,
            std::vector<Container>& found) {
    const uint8_t code = std::to_integer<uint8_t>(bytes[at]);
    bool map = false;
    uint32_t count = 0;
    size_t header = 1;
    if ((code & 0xe0) == 0x80) {
        map = (code & 0xf0) == 0x80;
        count = code & 0x0f;
    } else if (code == 0xdc || code == 0xde) {
        map = code == 0xde;
        count = BigEndian(bytes, at + 1, 2);
        header = 3;
    } else if (code == 0xdd || code == 0xdf) {
        map = code == 0xdf;
        count = BigEndian(bytes, at + 1, 4);
        header = 5;
    } else {
        wire::MessagePackReader reader(bytes.subspan(at));
        reader.Skip();
        return at + reader.Position();
    }
    size_t next = at + header;
    for (uint32_t i = 0; i < count; ++i) {
        std::string entryKey;
        if (map) {
            wire::MessagePackReader reader(bytes.subspan(next));
            std::string_view text;
            reader.ReadStringView(text);
            entryKey = text;
            next += reader.Position();
        }
        next = Walk(bytes, next, entryKey, false, found);
    }
    if (!top)
        found.push_back({at, next, std::string(key)});
    return next;
}

// The whole form of value with one of its maps or arrays, chosen by `choice`, written as nil; the key
// that container stood under. Nothing when the value holds none.
template <class T>
std::optional<std::pair<wire::Bytes, std::string>> WithOneNil(const T& value, uint32_t choice) {
    const wire::Bytes whole = wire::Encode(value);
    std::vector<Container> found;
    Walk(whole, 0, "", true, found);
    if (found.empty())
        return std::nullopt;
    const Container& chosen = found[choice % found.size()];
    wire::Bytes changed(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(chosen.begin));
    changed.push_back(std::byte{0xc0});
    changed.insert(changed.end(), whole.begin() + static_cast<std::ptrdiff_t>(chosen.end), whole.end());
    return std::pair{std::move(changed), chosen.key};
}

// The members whose nil means "none"; every other record, list and dictionary is always sent.
const std::set<std::string, std::less<>> kNilMeansNone = {
    "FestivalStateData", "SPPointData", "SPEventData", "MusicChallengeData", "EquStateData",
    // A reply's partial records and what no merge reads.
    "OldAreaValueStateData", "OldBuildingValueStateData", "TempWorkValueStateData",
    "TempMissionValueStateData", "RewardCodeData", "RewardedUserID"};

uint32_t Choice(std::span<const std::byte> bytes) {
    uint32_t hash = 2166136261u;
    for (std::byte b : bytes)
        hash = (hash ^ std::to_integer<uint8_t>(b)) * 16777619u;
    return hash;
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
        // A nil record, list or dictionary in a reply that passed is refused.
        if (checked.IsSuccess) {
            if (const auto nil = WithOneNil(checked, Choice(bytes));
                nil && !kNilMeansNone.contains(nil->second)) {
                const auto broken = wire::Decode<wire::ResponseResult>(nil->first);
                if (broken.Ok() && wire::ValidateReplyForMerge(*broken.value).IsSuccess) {
                    std::abort();
                }
            }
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
        // A nil record, list or dictionary in a state that passed is refused.
        if (!wire::RejectStateForMerge(*whole.value)) {
            if (const auto nil = WithOneNil(*whole.value, Choice(bytes));
                nil && !kNilMeansNone.contains(nil->second)) {
                const auto broken = wire::Decode<std::optional<wire::ApiSaveData>>(nil->first);
                if (broken.Ok() && *broken.value && !wire::RejectStateForMerge(**broken.value)) {
                    std::abort();
                }
            }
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
