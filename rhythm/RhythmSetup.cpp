#include "rhythm/RhythmSetup.h"

#include "core/sound/SelectedSong.h"
#include "rhythm/GameScene.h"
#include "rhythm/MGSysteam.h"
#include "rhythm/NoteTemplates.h"
#include "rhythm/SampleSongCatalogue.h"
#include "rhythm/StageTemplates.h"

void RhythmSetup::Register() {
    NoteTemplates::Register();
    StageTemplates::Register();
    GameScene::Register();
    SelectedSong::SetProvider([] { return MGSysteam::SongID; });
    if (MGSysteam::SongCatalogue() == nullptr) {
        static SampleSongCatalogue library;
        library.Load();
        MGSysteam::SetSongCatalogue(&library);
    }
}
