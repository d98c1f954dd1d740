#include "tools/devserver/PlayerInfoRules.h"

#include <algorithm>
#include <array>
#include <vector>

#include "songs/SongData.h"

namespace {

// The chart prices by coin level are the catalogue's.
constexpr const auto& ChartUnlockValue = SongData::ChartUnlockValue;

wire::PlayerInfoData& Profile(wire::ApiSaveData& state) {
    if (!state.PlayerInfoData)
        state.PlayerInfoData.emplace();
    return *state.PlayerInfoData;
}

wire::NullableList<int32_t>* ChartList(wire::PlayerInfoData& profile, int32_t diff) {
    switch (diff) {
        case 2:
            return &profile.ChartNUnlockList;
        case 3:
            return &profile.ChartHUnlockList;
        case 4:
            return &profile.ChartMUnlockList;
        case 5:
            return &profile.ChartSPUnlockList;
        default:
            return nullptr;
    }
}

void AddItem(wire::ApiSaveData& state, int32_t id, int32_t count) {
    if (!state.ItemValueStateDatas)
        state.ItemValueStateDatas.emplace();
    std::optional<wire::ItemValueStateData>& item = (*state.ItemValueStateDatas)[std::to_string(id)];
    if (!item)
        item = wire::ItemValueStateData{id, 0};
    item->Cnt += count;
}

PlayerInfoRules::Refusal Refused(int32_t code, std::string message) {
    return PlayerInfoRules::Refusal{code, std::move(message)};
}

}  // namespace

int32_t PlayerInfoRules::ItemCount(const wire::ApiSaveData& state, int32_t id) {
    if (!state.ItemValueStateDatas)
        return 0;
    const std::optional<wire::ItemValueStateData>* item = state.ItemValueStateDatas->Find(std::to_string(id));
    return item != nullptr && *item ? (*item)->Cnt : 0;
}

std::optional<PlayerInfoRules::Refusal> PlayerInfoRules::SetNickName(wire::ApiSaveData& state,
                                                                     const wire::NullableString& nickName) {
    if (!nickName || nickName->empty() || nickName->size() > MaxNickNameBytes)
        return Refused(0, "a nickname has 1 to 256 bytes");
    Profile(state).NickName = *nickName;
    return std::nullopt;
}

std::optional<PlayerInfoRules::Refusal> PlayerInfoRules::SetPlayerHead(wire::ApiSaveData& state,
                                                                       int32_t headID) {
    if (headID < 0)
        return Refused(0, "no such avatar");
    Profile(state).PlayerHeadId = headID;
    return std::nullopt;
}

std::optional<PlayerInfoRules::Refusal> PlayerInfoRules::BuyChartUnlock(wire::ApiSaveData& state, int32_t SID,
                                                                        int32_t Diff, int32_t CoinLv) {
    if (CoinLv < 0 || CoinLv >= static_cast<int32_t>(ChartUnlockValue.size()))
        return Refused(0, "no such price level");
    wire::NullableList<int32_t>* list = ChartList(Profile(state), Diff);
    if (list == nullptr)
        return Refused(0, "no such difficulty");
    if (*list && std::find((*list)->begin(), (*list)->end(), SID) != (*list)->end())
        return Refused(0, "the chart is unlocked already");
    const int32_t price = ChartUnlockValue[static_cast<size_t>(CoinLv)];
    if (ItemCount(state, MusicCoinID) < price)
        return Refused(102, "Music Coin Not Enough");
    AddItem(state, MusicCoinID, -price);
    if (!*list)
        list->emplace();
    (*list)->push_back(SID);
    return std::nullopt;
}

std::optional<PlayerInfoRules::Refusal> PlayerInfoRules::AddDailyMusicCoin(wire::ApiSaveData& state,
                                                                           int32_t add) {
    if (add < 1)
        return Refused(0, "at least one music coin is added");
    wire::PlayerInfoData& profile = Profile(state);
    const int64_t cap = int64_t{profile.DailyMusicCoinLv} * 50 + 500;
    if (profile.DailyMusicCoin >= cap)
        return Refused(1102, "the day's music coins are collected");
    const auto granted = static_cast<int32_t>(std::min<int64_t>(add, cap - profile.DailyMusicCoin));
    profile.DailyMusicCoin += granted;
    AddItem(state, MusicCoinID, granted);
    return std::nullopt;
}

std::optional<PlayerInfoRules::Refusal> PlayerInfoRules::ResetDailyMusicCoin_Ads(wire::ApiSaveData& state) {
    wire::PlayerInfoData& profile = Profile(state);
    if (profile.Ads_DMCReset >= AdsResetMax)
        return Refused(DailyMusicCoinRules::LimitReachedCode, DailyMusicCoinRules::LimitReachedMessage);
    profile.DailyMusicCoin = 0;
    ++profile.Ads_DMCReset;
    return std::nullopt;
}

std::optional<PlayerInfoRules::Refusal> PlayerInfoRules::ResetDailyMusicCoin_Money(wire::ApiSaveData& state) {
    wire::PlayerInfoData& profile = Profile(state);
    if (profile.M_DMCReset >= MoneyResetMax)
        return Refused(DailyMusicCoinRules::LimitReachedCode, DailyMusicCoinRules::LimitReachedMessage);
    if (ItemCount(state, MoneyID) < MoneyResetPrice)
        return Refused(DailyMusicCoinRules::MoneyShortCode, "Money Not Enough");
    profile.DailyMusicCoin = 0;
    ++profile.M_DMCReset;
    AddItem(state, MoneyID, -MoneyResetPrice);
    return std::nullopt;
}
