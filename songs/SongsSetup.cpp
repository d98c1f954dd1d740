/*
 * Connects the song logic to the subsystems that use it: Register creates the adapters and hands
 * each to its slot. The two adapters defined here hold no data and read the static state of
 * SongRecordManager and MGSysteam whenever they are asked.
 */
#include "songs/SongsSetup.h"

#include <memory>
#include <string>

#include "core/services/CoreServices.h"
#include "rhythm/MGSysteam.h"
#include "rhythm/MusicScore.h"
#include "songs/ISongOwnership.h"
#include "songs/SongCatalogue.h"
#include "songs/SongLib.h"
#include "songs/SongLibrary.h"
#include "songs/SongRecordManager.h"
#include "songs/SongRewardLookup.h"
#include "widgets/popups/PopupServices.h"
#include "widgets/screen/services/ScreenWidgetServices.h"

namespace {

class RecordsForWidgets final : public ISongRecords {
public:
    float NowRating() override { return SongRecordManager::NowRating; }
    // SongDataLibStats has to run first: it refreshes the static totals that LastStats then
    // copies.
    SongRecordStats RecomputeStats() override {
        SongRecordManager::SongDataLibStats();
        return LastStats();
    }
    // Copies the totals as they stand, without recomputing, so it is the cheaper call when they
    // are known to be current.
    SongRecordStats LastStats() override {
        SongRecordStats stats;
        stats.TotalScore = SongRecordManager::TotalScore;
        stats.UnlockedChartCount = SongRecordManager::UnlockedChartCount;
        stats.TotalClear = SongRecordManager::TotalClear;
        stats.TotalFullCombo = SongRecordManager::TotalFullCombo;
        stats.TotalFullPerfect = SongRecordManager::TotalFullPerfect;
        stats.TotalTP = SongRecordManager::TotalTP;
        stats.RankStats = SongRecordManager::RankStats;
        stats.NowRating = SongRecordManager::NowRating;
        return stats;
    }
};

// The breakdown of the last play; the music-skill condition belongs to the missions.
class LastPlayCoins final : public IMusicCoinScore {
public:
    // Reads the play state's score at the time of the call, so a later play changes the answer.
    std::array<int, 5> CalMusicCoinDetails() override {
        return MusicScore::CalMusicCoinDetails(MGSysteam::musicScore);
    }
    std::optional<std::string> MusicSkillCondition() override { return std::nullopt; }
    bool CheckMusicSkill() override { return false; }
};

}  // namespace

void SongsSetup::Register() {
    CoreServices::SetSongLibrary(std::make_shared<SongLibrary>());
    SongLib::SetOwnership(std::make_shared<ProfileSongOwnership>());
    // Static because only its address is passed on: the catalogue has to outlive this function.
    static SongCatalogue catalogue;
    MGSysteam::SetSongCatalogue(&catalogue);
    PopupServices::SetSongs(&SongRewardLookup::Find);
    RegisterProfileServices();
    ScreenWidgetServices::SetSongRecords(std::make_shared<RecordsForWidgets>());
    ScreenWidgetServices::SetMusicCoinScore(std::make_shared<LastPlayCoins>());
}
