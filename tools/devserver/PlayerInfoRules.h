#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "net/wire/SaveRecords.h"
#include "player/items/ItemManager.h"
#include "player/profile/DailyMusicCoinRules.h"

// The player-info rules as the device applies them in local mode, applied to a user's server state.
// Each answers nothing when the change took effect (or had nothing to do) and the failure (code and
// text) when it was refused; nothing changes on a refusal.
class PlayerInfoRules {
public:
    struct Refusal {
        int32_t code = 0;
        std::string message;
    };
    static constexpr int32_t MusicCoinID = ItemManager::MusicCoin;
    static constexpr int32_t MoneyID = ItemManager::MoneyID;
    // The limits the reset popup shows: past them a reset is refused (DailyMusicCoinRules::LimitReachedCode).
    static constexpr int32_t AdsResetMax = DailyMusicCoinRules::Ads_DailyMusicCoinResetTime_Max;
    static constexpr int32_t MoneyResetMax = DailyMusicCoinRules::Money_DailyMusicCoinResetTime_Max;
    static constexpr int32_t MoneyResetPrice = DailyMusicCoinRules::MoneyPrice;
    static constexpr size_t MaxNickNameBytes = 256;
    static constexpr const char* NoTablesMessage =
        "the development server has no data tables (set Content in its settings)";

    static std::optional<Refusal> SetNickName(wire::ApiSaveData& state, const wire::NullableString& nickName);
    // An avatar the player owns and the game has (a new save's or a shop product's).
    static std::optional<Refusal> SetPlayerHead(wire::ApiSaveData& state, int32_t headID);
    // A song of the catalogue; difficulty 2 N, 3 H, 4 M, 5 SP; the price level must be the one the
    // catalogue gives the chart (a chart not sold for music coins is refused).
    static std::optional<Refusal> BuyChartUnlock(wire::ApiSaveData& state, int32_t SID, int32_t Diff,
                                                 int32_t CoinLv);
    // At most what one song pays, cut to the day's allowance (DailyMusicCoinLv x 50 + 500) and to
    // the music coins one can hold, as the result screen cuts it.
    static std::optional<Refusal> AddDailyMusicCoin(wire::ApiSaveData& state, int32_t add);
    static std::optional<Refusal> ResetDailyMusicCoin_Ads(wire::ApiSaveData& state);
    static std::optional<Refusal> ResetDailyMusicCoin_Money(wire::ApiSaveData& state);

    // The count of an account item (0 when absent).
    static int32_t ItemCount(const wire::ApiSaveData& state, int32_t id);
    // The music coins of the best play there is.
    static int32_t MostCoinsOfOnePlay();
    static bool HeadExists(int32_t headID);
};
