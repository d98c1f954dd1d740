#pragma once

#include <functional>

// The developer tool popup as the settings screen's developer row opens it. Implemented by the
// development tools (tools/dev, development builds only) and registered in SettingsScreenServices;
// without it the row stays hidden.
class IDeveloperToolPopup {
public:
    virtual ~IDeveloperToolPopup() = default;
    // Shows the popup; `closed` runs as it starts to close.
    virtual void Open(std::function<void()> closed) = 0;
};
