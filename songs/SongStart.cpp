/*
 * Decides what a start press leads to and writes the chosen play into the play state. ClickStart
 * takes the first check that applies and changes nothing itself, so the caller has to act on the
 * decision.
 */
#include "songs/SongStart.h"

#include "core/settings/PreferenceSystem.h"
#include "data/profile/LocalSaveDataSystem.h"
#include "data/profile/services/ProfileServices.h"
#include "data/save/SaveDataSystem.h"
#include "rhythm/MGSysteam.h"
#include "songs/SongData.h"
#include "songs/SongRecordManager.h"

SongStart::StartDecision SongStart::ClickStart(const SongData& song) {
    return ClickStart(song, MGSysteam::Difficulty);
}

SongStart::StartDecision SongStart::ClickStart(const SongData& song, int difficulty) {
    if (!song.isUnlocked())
        return StartDecision::SongLocked;
    if (song.isChartUnlocked(difficulty)) {
        // The tutorial is chosen only while TotalScore[0] is not above 0 and PlayTutorialGame() is
        // false.
        if (SongRecordManager::TotalScore[0] > 0 || PreferenceSystem::PlayTutorialGame())
            return StartDecision::Play;
        return StartDecision::Tutorial;
    }
    if (!SaveDataSystem::IsLogged())
        return StartDecision::NotLoggedIn;
    if (!ProfileServices::Network().IsReachable())
        return StartDecision::NotConnected;
    // A price below 1 marks a chart without a sale; it must be sorted out before CheckBuyChart,
    // which a balance of 0 would pass at price 0.
    if (song.GetChartUnlockCoin(difficulty) < 1)
        return StartDecision::ChartNotOpen;
    if (CheckBuyChart(song, difficulty))
        return StartDecision::BuyChart;
    return StartDecision::AddMusicCoin;
}

bool SongStart::CheckBuyChart(const SongData& song, int difficulty) {
    return SaveDataSystem::Instance().Get_MusicCoin() >= song.GetChartUnlockCoin(difficulty);
}

int SongStart::MissingMusicCoin(const SongData& song, int difficulty) {
    // With a price of 120 and 45 coins this gives 75; with 150 coins it gives -30.
    return song.GetChartUnlockCoin(difficulty) - SaveDataSystem::Instance().Get_MusicCoin();
}

void SongStart::ToGame(const SongData& song, PlayMode mode) {
    MGSysteam::SetSongID(song.SongID);
    MGSysteam::SaveDifficulty();
    if (mode == PlayMode::Song)
        MGSysteam::TasksMode = MGSysteam::GameTasksMode::None;
    else if (mode == PlayMode::Map)
        MGSysteam::TasksMode = MGSysteam::GameTasksMode::TimePush;
}

void SongStart::GiveUpPurchase() {
    LocalSaveDataSystem::IsNeedReFetchData = true;
    MGSysteam::SaveDifficulty();
}
