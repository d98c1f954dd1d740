/*
 * Checks a requested change to a user's wire-format state and, once the checks pass, writes it
 * straight into that state. A refusal goes back as a code with a message, and an empty optional
 * means success. Profile fields hold the names, unlock lists and daily counters, while music coins
 * and money sit in the account's item dictionary, keyed by the decimal text of the item id. The
 * chart purchase, the daily grant and the paid reset each read a balance there first and adjust it
 * afterwards. The avatar and chart changes also depend on loaded catalogue data and refuse without
 * it.
 */
#include "tools/devserver/PlayerInfoRules.h"

#include <algorithm>
#include <array>
#include <vector>

#include "data/save/SaveDataSystem.h"
#include "data/tables/manager/TableManager.h"
#include "rhythm/MusicScore.h"
#include "songs/SongData.h"
#include "songs/SongLib.h"
#include "songs/SongResults.h"

namespace {

// The chart prices by coin level are the catalogue's.
constexpr const auto& ChartUnlockValue = SongData::ChartUnlockValue;

wire::PlayerInfoData& Profile(wire::ApiSaveData& state) {
    if (!state.PlayerInfoData)
        state.PlayerInfoData.emplace();
    return *state.PlayerInfoData;
}

// The pointer aims into the profile passed in, so a push through it changes the stored state. Null
// stands for a difficulty outside 2 to 5, which the caller turns into a refusal.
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

// A negative count takes items away. There is no lower or upper limit here, so callers compare the
// balance or the remaining room first. A missing dictionary or record is made with count 0 before
// the count is applied.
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

// A missing dictionary, a missing key and a key with a null record all read as 0, and reading
// creates none of them.
int32_t PlayerInfoRules::ItemCount(const wire::ApiSaveData& state, int32_t id) {
    if (!state.ItemValueStateDatas)
        return 0;
    const std::optional<wire::ItemValueStateData>* item = state.ItemValueStateDatas->Find(std::to_string(id));
    return item != nullptr && *item ? (*item)->Cnt : 0;
}

std::optional<PlayerInfoRules::Refusal> PlayerInfoRules::SetNickName(wire::ApiSaveData& state,
                                                                     const wire::NullableString& nickName) {
    // The length is counted in bytes, not characters: 85 three-byte characters fit (255 bytes), 86
    // do not (258).
    if (!nickName || nickName->empty() || nickName->size() > MaxNickNameBytes)
        return Refused(0, "a nickname has 1 to 256 bytes");
    Profile(state).NickName = *nickName;
    return std::nullopt;
}

bool PlayerInfoRules::HeadExists(int32_t headID) {
    const auto& newSave = SaveDataSystem::NewSaveHeads;
    if (std::find(newSave.begin(), newSave.end(), headID) != newSave.end())
        return true;
    const auto& products = TableManager::IAP_PlayerHeadTable;
    return std::any_of(products.ListID().begin(), products.ListID().end(),
                       [&](const std::string& id) { return products.GetData(id)->Headid == headID; });
}

std::optional<PlayerInfoRules::Refusal> PlayerInfoRules::SetPlayerHead(wire::ApiSaveData& state,
                                                                       int32_t headID) {
    if (!TableManager::IsInit())
        return Refused(0, NoTablesMessage);
    if (!HeadExists(headID))
        return Refused(0, "no such avatar");
    wire::PlayerInfoData& profile = Profile(state);
    const auto& owned = profile.PlayerHeadList;
    // A profile without an avatar list counts as owning none, so the list is tested before it is
    // searched.
    if (!owned || std::find(owned->begin(), owned->end(), headID) == owned->end())
        return Refused(0, "the player does not own the avatar");
    profile.PlayerHeadId = headID;
    return std::nullopt;
}

std::optional<PlayerInfoRules::Refusal> PlayerInfoRules::BuyChartUnlock(wire::ApiSaveData& state, int32_t SID,
                                                                        int32_t Diff, int32_t CoinLv) {
    if (SongLib::Songs().empty())
        return Refused(0, NoTablesMessage);
    const SongLib::SongPtr song = SongLib::Find(SID);
    if (!song)
        return Refused(0, "no such song");
    wire::NullableList<int32_t>* list = ChartList(Profile(state), Diff);
    if (list == nullptr)
        return Refused(0, "no such difficulty");
    // The price level is the catalogue's; a request that names another is refused.
    const int level = song->GetChartUnlockLv(Diff);
    // This range test is also what makes the price lookup below a valid index, since CoinLv must
    // then equal level.
    if (level < 0 || level >= static_cast<int>(ChartUnlockValue.size()))
        return Refused(0, "the chart is not sold for music coins");
    if (CoinLv != level)
        return Refused(0, "the price level is not the chart's");
    // Tested before the price, so repeating a purchase is refused instead of charging the coins a
    // second time.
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

int32_t PlayerInfoRules::MostCoinsOfOnePlay() {
    // A play of one Perfect+ note: the best score, rank and full combo there are.
    MusicScore best(1);
    best.Perfect_P = 1;
    best.MaxCombo = 1;
    return MusicScore::CalMusicCoin(best);
}

std::optional<PlayerInfoRules::Refusal> PlayerInfoRules::AddDailyMusicCoin(wire::ApiSaveData& state,
                                                                           int32_t add) {
    if (add < 1)
        return Refused(0, "at least one music coin is added");
    if (add > MostCoinsOfOnePlay())
        return Refused(0, "more music coins than one song pays");
    wire::PlayerInfoData& profile = Profile(state);
    // Computed in 64 bits so a large level cannot overflow: level 3 gives 3 x 50 + 500 = 650.
    const int64_t cap = int64_t{profile.DailyMusicCoinLv} * 50 + 500;
    if (profile.DailyMusicCoin >= cap)
        return Refused(1102, "the day's music coins are collected");
    const int64_t room = int64_t{SongResults::WalletCap} - ItemCount(state, MusicCoinID);
    if (room < 1)
        return Refused(1102, "the music coins held are at their limit");
    // What the day's allowance and the wallet leave, as the result screen cuts it.
    const auto granted = static_cast<int32_t>(std::min({int64_t{add}, cap - profile.DailyMusicCoin, room}));
    // The checks above leave each of the three limits at 1 or more, so granted is at least 1. At
    // level 0 with 480 collected, a request for 40 with ample wallet room grants 500 - 480 = 20.
    // The day's counter and the wallet rise by that same amount.
    profile.DailyMusicCoin += granted;
    AddItem(state, MusicCoinID, granted);
    return std::nullopt;
}

std::optional<PlayerInfoRules::Refusal> PlayerInfoRules::ResetDailyMusicCoin_Ads(wire::ApiSaveData& state) {
    wire::PlayerInfoData& profile = Profile(state);
    if (profile.Ads_DMCReset >= AdsResetMax)
        return Refused(DailyMusicCoinRules::LimitReachedCode, DailyMusicCoinRules::LimitReachedMessage);
    // Only the day's counter returns to zero, which opens the full allowance again; the coins
    // already in the wallet stay.
    profile.DailyMusicCoin = 0;
    ++profile.Ads_DMCReset;
    return std::nullopt;
}

std::optional<PlayerInfoRules::Refusal> PlayerInfoRules::ResetDailyMusicCoin_Money(wire::ApiSaveData& state) {
    wire::PlayerInfoData& profile = Profile(state);
    if (profile.M_DMCReset >= MoneyResetMax)
        return Refused(DailyMusicCoinRules::LimitReachedCode, DailyMusicCoinRules::LimitReachedMessage);
    // The reset count is tested before the balance, so a player at the limit gets the limit's code
    // even when short of money.
    if (ItemCount(state, MoneyID) < MoneyResetPrice)
        return Refused(DailyMusicCoinRules::MoneyShortCode, "Money Not Enough");
    profile.DailyMusicCoin = 0;
    ++profile.M_DMCReset;
    // The balance check above keeps this from going below zero.
    AddItem(state, MoneyID, -MoneyResetPrice);
    return std::nullopt;
}
