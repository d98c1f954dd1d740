#pragma once

// Registers the ads and analytics facades with CoreServices, over the desktop back ends.
struct AppServicesSetup {
    static void Register();
};
