/*
 * Logs show and hide requests without tracking whether the page is up.
 */
#include "core/services/defaults/DefaultLoadingPopup.h"

#include "core/services/defaults/DefaultServiceLog.h"

void DefaultLoadingPopup::Show() {
    LogDefaultService("PopupUI_Loading.Show");
}

void DefaultLoadingPopup::Hide() {
    LogDefaultService("PopupUI_Loading.Hide");
}
