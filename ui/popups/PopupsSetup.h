#pragma once

// Registers the system popups' templates (message, options window, loading pages, nickname entry,
// the island tutorial), the loading page as CoreServices' ILoadingPopup and the island tutorial as
// ProfileServices' ITutorialPopup.
struct PopupsSetup {
    static void Register();
    // The templates alone.
    static void RegisterTemplates();
};
