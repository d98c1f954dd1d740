#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/tasks/Task.h"

class MusicScore;

// What a finished play leaves behind: the music coins it earns, the challenge verdict, the stored
// record and rating, the upload of the records and the reports. The result screen calls these and
// presents what they return. Main thread only.
class SongResults {
public:
    // A grant never takes the wallet to 10,000 coins or more.
    static constexpr int WalletCap = 9999;
    static constexpr int UploadSettleMs = 100;

    // The coins of one play.
    struct CoinGrant {
        // The play may earn coins (online, signed in, rank 2 or better), whatever the caps leave.
        bool HaveCollectMusicCoin = false;
        // What the caps left to grant (0 or less: nothing was asked for).
        int Requested = 0;
        // What the grant added; nothing when no grant was asked for or when it failed.
        std::optional<int> Granted;
        // The records were uploaded before the grant was asked for.
        bool RecordsSent = false;
    };

    // The outcome of recording one play.
    struct RecordOutcome {
        float RatingBefore = 0.0f;
        float RatingAfter = 0.0f;
        float ChartRating = 0.0f;
        // The chart's best result or the recent ratings changed; the records were stored.
        bool Improved = false;
        float RatingAdd() const { return RatingAfter - RatingBefore; }
    };

    // Process-wide: the first result of the run reports every achievement earned so far.
    static inline bool isInitUploadAchievement = false;

    // The play's coins before the caps.
    static int CalMusicCoinAdd(MusicScore& musicScore);
    static int DailyMusicCoinMax();
    // The coins the caps leave for a play (may be 0 or less).
    static int CappedMusicCoin(MusicScore& musicScore);
    // Grants the play's coins through the profile manager of the game API and returns what was added.
    // A play with automatic play earns nothing. `beforeGrant`, when given, learns the amount the caps
    // leave (0 when nothing is asked for) before the grant changes the wallet. The server pays coins
    // only for a play it was told of: the records, with the play recorded by ResultSave before, are
    // uploaded first (progress gets the texts to show).
    static engine::Task<CoinGrant> CollectMusicCoinSet(
        MusicScore musicScore, std::function<void(int)> beforeGrant = nullptr,
        std::function<void(const std::string&)> progress = nullptr);

    // The running challenge's verdict for a play of that score (false for plays not made for one).
    static bool CheckChallenge(double score);

    // Records the play of the current song (MGSysteam's song and difficulty) into its chart record,
    // the recent ratings and the best table, and stores the records when something changed.
    static RecordOutcome ResultSave(MusicScore& musicScore);
    // As ResultSave for a given song and chart (false Improved for a song not in the catalogue).
    static RecordOutcome ResultSave(int songId, int difficulty, MusicScore& musicScore);
    // After ResultSave: uploads the records of an improving play, or of any play handed to a work
    // (SongHandOver::HandsOverToWork: the server takes a push, a challenge or a game task's progress only
    // for a play it was told of), online and signed in only (progress gets the texts to show), unless the
    // coins' grant sent them already; waits UploadSettleMs, then reports to the leaderboards and
    // achievements.
    static engine::Task<void> FinishResultSave(int difficulty, MusicScore musicScore, RecordOutcome outcome,
                                               std::function<void(const std::string&)> progress,
                                               bool pushesWork = false, bool recordsSent = false);
    // The record upload alone: only online and signed in; false when nothing was sent.
    static engine::Task<bool> UploadSongLibRecord(std::function<void(const std::string&)> progress);

    static void UploadLeaderboard(int difficulty);
    static void UploadAchievement(int difficulty, MusicScore& musicScore);
    static void InitUploadAchievement();

    // Counts one finished result ("GamePlayTimes"); true on exactly the third: ask for a store rating.
    static bool RequestReview();

    // The device reports a network connection and a player is signed in.
    static bool IsOnlineAndSignedIn();
};
