#pragma once

// Registers the message catalogue as UiServices' IMessageCatalogue and ProfileServices'
// IMessageManager, the atlas icons, and the templates of the item frames and list cells; installs the notice that
// progress cannot be saved.
struct WidgetsSetup {
    static void Register();
};
