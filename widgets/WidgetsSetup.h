#pragma once

// Registers the standard messages (MessagePopups) as UiServices' IMessageCatalogue, the notice of
// ProfileServices' IMessageManager, the atlas icons, and the templates
// of the item frames, list cells and the game tutorial; installs the notice that progress cannot be saved.
struct WidgetsSetup {
    static void Register();
};
