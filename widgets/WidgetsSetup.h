#pragma once

// Registers the message catalogue as UiServices' IMessageCatalogue and ProfileServices'
// IMessageManager, and the templates of the item frames and list cells.
struct WidgetsSetup {
    static void Register();
};
