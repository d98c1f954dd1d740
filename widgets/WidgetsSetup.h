#pragma once

// Registers the message catalogue as UiServices' IMessageCatalogue and ProfileServices'
// IMessageManager, the failure strategies' messages (ErrorMessagePopups), the atlas icons, and the templates
// of the item frames, list cells and the game tutorial; installs the notice that progress cannot be saved.
struct WidgetsSetup {
    static void Register();
};
