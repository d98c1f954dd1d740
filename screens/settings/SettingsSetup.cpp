/*
 * Registers four UI templates and then installs the rhythm settings. It has to run before the
 * settings screen is first shown, because that screen uses the rhythm settings without testing for
 * null.
 */
#include "screens/settings/SettingsSetup.h"

#include "screens/settings/CorrectionNote.h"
#include "screens/settings/MainUI_CorrectionPage.h"
#include "screens/settings/MainUI_DspBufferPage.h"
#include "screens/settings/MainUI_Setting.h"
#include "screens/settings/RhythmPlaySettings.h"
#include "screens/settings/services/SettingsScreenServices.h"

#include <memory>

void SettingsSetup::Register() {
    MainUI_Setting::RegisterTemplate();
    MainUI_CorrectionPage::RegisterTemplate();
    MainUI_DspBufferPage::RegisterTemplate();
    CorrectionNote::RegisterTemplate();
    SettingsScreenServices::SetRhythmSettings(std::make_shared<RhythmPlaySettings>());
}
