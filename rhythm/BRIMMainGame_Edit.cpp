/*
 * Runs a play from the time the music player stands at, and stops it again. EditStart_RunGame
 * shows the stage, loads the pattern, seeks with NoteIdReset, then sets the phase clock back by a
 * lead and waits that long before the music. playGeneration_ ties each wait to its own play.
 */
#include <algorithm>

#include "core/presentation/SceneBgObj.h"
#include "core/settings/MGSetting.h"
#include "engine/audio/AudioSource.h"
#include "engine/tasks/Awaitables.h"
#include "rhythm/BRIMMainGame.h"
#include "rhythm/BRIMShowNote_Obj.h"
#include "rhythm/MGControlSystem.h"
#include "rhythm/MGSysteam.h"
#include "rhythm/NoteFXSystem.h"
#include "rhythm/UICombo.h"

namespace {

// The first index of `rows` whose row `keep` accepts, scanning from 0 while `skip` holds.
template <typename Skip>
int FirstNotSkipped(const BRIMMainGame::Rows& rows, Skip skip) {
    // An empty list gives 0 and a list skipped to its end gives its size, so the result may be one
    // past the last row.
    int id = 0;
    while (id < static_cast<int>(rows.size()) && skip(*rows[static_cast<size_t>(id)]))
        ++id;
    return id;
}

}  // namespace

engine::Task<> BRIMMainGame::EditStart_RunGame(int BGId) {
    EnsureInitialized();
    const unsigned play = ++playGeneration_;
    CheckLineInitShowSet(nullptr);
    if (MainScene)
        MainScene->SetActive(true);
    for (auto* group : {UITopCanvas.Get(), UIBgCanvas.Get(), GameBgCanvas.Get()}) {
        if (group != nullptr) {
            group->SetAlpha(1.0f);
            group->GetGameObject().SetActive(true);
        }
    }
    SceneBgObj& background = SceneBgObj::Instance();
    background.GetGameObject().SetActive(true);
    background.SwitchAlbumPicture(BGId, false);
    background.BlurIn(0.5f, engine::Color{0.5f, 0.5f, 0.5f, 0.5f});
    background.BGCoverOut(0.5f);
    background.BGCoverGridOut(0.5f);
    PatternLoad();
    NoteDelayTimeSet();
    const double start = BGMPlayer != nullptr ? BGMPlayer->TimeSeconds() : 0.0;
    NoteIdReset(static_cast<float>(start));
    MGSysteam::Pause = false;
    const float lead = std::max(NoteDelayTime, FallNoteDelayTime);
    // With a start of 30 and a lead of 2 the clock is set to 28, leaving the notes their approach
    // time before the music; from a start of 0 it begins below zero.
    SetPhaseTimer(start - static_cast<double>(lead));
    if (TipGuides.HasGuides())
        TipGuides.StartCheck(PhaseTimer());
    musicStarted_ = false;
    co_await engine::DelaySeconds(lead);
    // A stop or a newer start during the wait has raised the count, and this older run must not
    // start the music.
    if (play != playGeneration_)
        co_return;
    PlayMusic();
}

void BRIMMainGame::EditStopGame() {
    // Makes a start still in its lead wait give up when it resumes.
    ++playGeneration_;
    SceneBgObj::Instance().GetGameObject().SetActive(false);
    ComboClose();
    MGSysteam::Pause = true;
    NoteReset();
    if (MainScene)
        MainScene->SetActive(false);
    if (UITopCanvas)
        UITopCanvas->GetGameObject().SetActive(false);
    if (UIBgCanvas)
        UIBgCanvas->GetGameObject().SetActive(false);
    NoteFXSystem::Instance().ResetPos();
}

void BRIMMainGame::NoteIdReset(float Nowtime) {
    // The comparison is strict, so a row exactly at Nowtime is still to come.
    auto before = [Nowtime](const GameNoteData& row) { return row.time < Nowtime; };
    GameNoteId = FirstNotSkipped(GameNoteDatas, before);
    FallGameNoteId = FirstNotSkipped(FallGameNoteDatas, before);
    BgNoteId = FirstNotSkipped(BgNoteDatas, before);
    // Only holds show a big word; a hold still on show at Nowtime is kept.
    BigWordId = FirstNotSkipped(BigWordDatas, [Nowtime](const GameNoteData& row) {
        return row.Type != static_cast<int>(NoteType::HoldNote) || row.time + row.NoteValue < Nowtime;
    });
    CheckLineId = FirstNotSkipped(CheckLineDatas, before);
    // The last row already passed decides the line's state; with none passed, null hides it.
    CheckLineInitShowSet(CheckLineId > 0 ? CheckLineDatas[static_cast<size_t>(CheckLineId - 1)] : nullptr);
    CameraId = FirstNotSkipped(CameraDatas, before);
    // Tweens stop first, then the rest pose is set, then the last passed row goes on top; a row
    // type that CameraInitShowSet doesn't handle thus leaves the camera at rest.
    StopCameraMoves();
    CameraInitShowSet(nullptr);
    if (CameraId > 0)
        CameraInitShowSet(CameraDatas[static_cast<size_t>(CameraId - 1)]);
    TipGuides.Seek(Nowtime);
}
