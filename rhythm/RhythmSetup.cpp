/*
 * Wires the rhythm templates, scene and song services into the application in one call.
 */
#include "rhythm/RhythmSetup.h"

#include "core/services/CoreServices.h"
#include "rhythm/GameScene.h"
#include "rhythm/MGSysteam.h"
#include "rhythm/NoteTemplates.h"
#include "rhythm/SampleSongCatalogue.h"
#include "rhythm/SongLyricsLibService.h"
#include "rhythm/StageTemplates.h"

void RhythmSetup::Register() {
    NoteTemplates::Register();
    StageTemplates::Register();
    GameScene::Register();
    CoreServices::SetSongLyricsLib(std::make_shared<SongLyricsLibService>());
    // An installed catalogue is kept; the sample one is static because MGSysteam receives only its
    // address.
    if (MGSysteam::SongCatalogue() == nullptr) {
        static SampleSongCatalogue library;
        library.Load();
        MGSysteam::SetSongCatalogue(&library);
    }
}
