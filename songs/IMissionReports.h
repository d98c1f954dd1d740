#pragma once

// What a finished play reports to the missions and the platform's game services: the leaderboards,
// the achievements, the player missions' song counters and the music-challenge verdict. The missions
// module registers its implementation in SongServices.
class IMissionReports {
public:
    virtual ~IMissionReports() = default;
    // The sum of the best scores of difficulty 1 to 3 to that difficulty's leaderboard.
    virtual void ReportScore_Diff(long long totalScore, int difficulty) = 0;
    virtual void ReportScore_Total(long long totalScore) = 0;
    virtual void ReportProgress_FullCombo(int difficulty) = 0;
    virtual void ReportProgress_AllPerfect() = 0;
    virtual void ReportProgress_FinishSong(int difficulty) = 0;
    virtual void ReportProgress_PlayedCharts() = 0;
    // The player missions' song counters from the song records, once the result is recorded.
    virtual void SetProgressSinger() = 0;
    // The running music challenge's condition holds for a play of that score.
    virtual bool CheckChallengeClear(double score) = 0;
};
