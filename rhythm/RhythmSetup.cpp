#include "rhythm/RhythmSetup.h"

#include "rhythm/GameScene.h"
#include "rhythm/MGSysteam.h"
#include "rhythm/NoteTemplates.h"
#include "rhythm/SampleSongCatalogue.h"
#include "rhythm/StageTemplates.h"

void RhythmSetup::Register() {
    NoteTemplates::Register();
    StageTemplates::Register();
    GameScene::Register();
    if (MGSysteam::SongCatalogue() == nullptr) {
        static SampleSongCatalogue library;
        library.Load();
        MGSysteam::SetSongCatalogue(&library);
    }
}
