/*
 * Makes the song screens available in one call: first their templates, then the flag and the
 * services through which other parts reach them.
 */
#include "songs/screens/SongScreensSetup.h"

#include <memory>

#include "rhythm/MainUI_BrimGame.h"
#include "songs/SongServices.h"
#include "songs/screens/GroupCollectRewards.h"
#include "songs/screens/GroupConditionRate.h"
#include "songs/screens/GroupRating.h"
#include "songs/screens/MainUI_ChooseMusic.h"
#include "songs/screens/MainUI_SongInfo.h"
#include "songs/screens/MainUI_Total.h"
#include "songs/screens/SongSelectExits.h"
#include "songs/screens/SongUnlockPopups.h"
#include "widgets/screen/services/ScreenWidgetServices.h"

void SongScreensSetup::Register() {
    MainUI_ChooseMusic::RegisterTemplate();
    MainUI_SongInfo::RegisterTemplate();
    MainUI_Total::RegisterTemplate();
    GroupRating::RegisterTemplate();
    GroupConditionRate::RegisterTemplate();
    GroupCollectRewards::RegisterTemplate();
    // Set after MainUI_Total's template is registered, so the flag does not announce a result
    // screen before its template is there.
    MainUI_BrimGame::ResultScreenReady = true;
    // Register keeps no reference to either service object; the receiver holds it from here on.
    SongServices::SetUnlockPresentation(std::make_shared<SongUnlockPopups>());
    ScreenWidgetServices::SetSceneExits(std::make_shared<SongSelectExits>());
}
