/*
 * Keeps a fixed table of the desktop replacements for hosted services and looks rows up by the
 * class name of the replacement. All builds the table on its first call and hands out the same
 * vector from then on; Of searches that vector and points into it.
 */
#include "core/services/DesktopForms.h"

#include <algorithm>

const std::vector<DesktopForm>& DesktopForms::All() {
    // Rows are filled by position: service, slot, form, through, reason. An empty fourth text
    // means the form sits in the slot directly. The views refer to string literals, so they stay
    // valid for the whole run. A slot may appear twice: both ads forms are held by the one class
    // in CoreServices.AdsManager.
    static const std::vector<DesktopForm> forms = {
        {"identity", "IdentityClient.Instance", "LocalIdentityService", "",
         "no hosted sign-in answers a desktop build: accounts live in the data folder and their tokens are "
         "signed with the development key the development server shares"},
        {"network reachability", "ProfileServices.Network", "DesktopNetworkReachability", "",
         "a desktop has no reachability service of a platform's: the desktop form answers from the "
         "machine itself"},
        {"remote configuration", "RemoteSyetem.Service", "LocalFileRemoteConfigService", "",
         "there is no hosted configuration to fetch: the values are an optional file in the data folder"},
        {"payment store", "ShopServices.PaymentStore", "DesktopPaymentStore", "",
         "a desktop has no platform store: the player confirms a price in a popup, and real money is never "
         "charged"},
        {"account page platform services", "AccountPageServices.Current", "DesktopAccountPageServices",
         "MissionAccountPageServices",
         "a desktop has no platform avatar picker or clipboard service: the game opens its own picker "
         "and keeps the copied text itself"},
        {"platform game services", "CoreServices.SocialManager", "SocialPlatform_Desktop", "SocialManager",
         "a desktop has no leaderboards or achievements of a platform's: the reports are dropped and logged"},
        {"analytics", "CoreServices.AnalyticsManager", "DesktopAnalyticsService",
         "(anonymous namespace)::AnalyticsManagerService",
         "nothing is uploaded from a desktop: the events go to an owner-only file in the data folder"},
        {"mobile ads", "CoreServices.AdsManager", "DesktopMobileAdsService",
         "(anonymous namespace)::AdsManagerService", "a desktop build shows no mobile ads: every load fails"},
        {"other ads", "CoreServices.AdsManager", "DesktopOtherAdsService",
         "(anonymous namespace)::AdsManagerService",
         "a desktop build has no ad network: a stand-in video plays, which the player watches or closes"},
    };
    return forms;
}

const DesktopForm* DesktopForms::Of(std::string_view form) {
    const std::vector<DesktopForm>& forms = All();
    // Only the form column is compared, exactly and with case. "DesktopOtherAdsService" finds the
    // ninth row, while the name of its holding class finds nothing.
    const auto found = std::find_if(forms.begin(), forms.end(),
                                    [form](const DesktopForm& entry) { return entry.form == form; });
    // The address stays good because the static vector is never changed after it is built.
    return found == forms.end() ? nullptr : &*found;
}
