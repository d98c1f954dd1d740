#pragma once

// Registers the message catalogue as UiServices' IMessageCatalogue and ProfileServices'
// IMessageManager.
struct WidgetsSetup {
    static void Register();
};
