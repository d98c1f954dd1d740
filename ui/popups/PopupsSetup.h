#pragma once

// Registers the system popups' templates (message, options window, loading pages, nickname entry,
// the island tutorial) and the loading page as CoreServices' ILoadingPopup.
struct PopupsSetup {
    static void Register();
    // The templates alone.
    static void RegisterTemplates();
};
