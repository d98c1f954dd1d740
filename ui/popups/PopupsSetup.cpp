/*
 * Wires the popups in at start-up: Register makes the popup templates known and then gives
 * CoreServices a new LoadingPopupService. RegisterTemplates does only the first half, for callers
 * that must leave the loading service as it is.
 */
#include "ui/popups/PopupsSetup.h"

#include <memory>

#include "core/services/CoreServices.h"
#include "ui/ads/PopupUI_RewardedVideo.h"
#include "ui/popups/LoadingPopupService.h"
#include "ui/popups/PopupUI_Loading.h"
#include "ui/popups/PopupUI_Message.h"
#include "ui/popups/PopupUI_NameEnter.h"
#include "ui/popups/PopupUI_NetLoading1.h"
#include "ui/popups/PopupUI_NetLoading2.h"
#include "ui/popups/PopupUI_OptionsWindow.h"
#include "ui/popups/PopupUI_Tutorial.h"

void PopupsSetup::Register() {
    RegisterTemplates();
    // Each call builds a new service object; no check is made for one set earlier.
    CoreServices::SetLoadingPopup(std::make_shared<LoadingPopupService>());
}

void PopupsSetup::RegisterTemplates() {
    PopupUI_Message::RegisterTemplate();
    PopupUI_OptionsWindow::RegisterTemplate();
    PopupUI_Loading::RegisterTemplate();
    PopupUI_NetLoading1::RegisterTemplate();
    PopupUI_NetLoading2::RegisterTemplate();
    PopupUI_NameEnter::RegisterTemplate();
    PopupUI_Tutorial::RegisterTemplate();
    PopupUI_RewardedVideo::RegisterTemplate();
}
