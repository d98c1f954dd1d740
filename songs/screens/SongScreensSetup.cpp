#include "songs/screens/SongScreensSetup.h"

#include "rhythm/MainUI_BrimGame.h"
#include "songs/screens/MainUI_ChooseMusic.h"
#include "songs/screens/MainUI_SongInfo.h"
#include "songs/screens/MainUI_Total.h"

void SongScreensSetup::Register() {
    MainUI_ChooseMusic::RegisterTemplate();
    MainUI_SongInfo::RegisterTemplate();
    MainUI_Total::RegisterTemplate();
    MainUI_BrimGame::ResultScreenReady = true;
}
