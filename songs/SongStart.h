#pragma once

#include <functional>
#include <memory>

#include "core/services/ServerAPIResultOf.h"
#include "engine/tasks/Task.h"

class SongData;

// The start of a play from song select and the purchase of a locked chart: the decision what a start
// press does, the choice written into the play state, and the purchase call with its outcome. The
// screens present each decision; these calls hold no screen state.
class SongStart {
public:
    enum class StartDecision {
        SongLocked,    // error sound, nothing else
        Play,          // start the play
        Tutorial,      // the game tutorial first, then the play
        NotLoggedIn,   // chart locked, no signed-in account
        NotConnected,  // chart locked, no network
        ChartNotOpen,  // chart locked and not for sale
        BuyChart,      // enough music coins: ask whether to buy
        AddMusicCoin,  // too few music coins: offer the missing ones
    };

    enum class PlayMode { Song = 0, Map = 1 };

    // The purchase's outcome.
    enum class BuyOutcome {
        Unlocked,     // the chart is unlocked and the profile stored
        NotUnlocked,  // the call succeeded without unlocking (too few coins, already unlocked)
        Failed,       // the call failed: Result holds the code and message for the failure handler
    };
    struct BuyResult {
        BuyOutcome Outcome = BuyOutcome::Failed;
        ServerAPIResultOf<bool> Result;
    };

    // What pressing start on the selected chart of `song` (MGSysteam::Difficulty) does.
    static StartDecision ClickStart(const SongData& song);
    static StartDecision ClickStart(const SongData& song, int difficulty);
    // The player's music coins cover the chart's price.
    static bool CheckBuyChart(const SongData& song, int difficulty);
    // Music coins still missing for the chart (0 or less: none).
    static int MissingMusicCoin(const SongData& song, int difficulty);

    // The song and difficulty stored (MGSysteam, "LastSongID", "LastDifficulty") and the reason of the
    // play set: None from song select, TimePush from the island.
    static void ToGame(const SongData& song, PlayMode mode);

    // Buys the chart with music coins through the profile manager of the game API. A repeat passes
    // isRepeatApi true and carries the first attempt's request token.
    static engine::Task<BuyResult> DoBuyChartUnlock(std::shared_ptr<const SongData> song, int difficulty,
                                                    bool isRepeatApi);
    // The give-up of a failed purchase: the save is re-fetched at the next lobby entry.
    static void GiveUpPurchase();
};
