#pragma once

#include "core/services/ILoadingPopup.h"

// Until the UI station exists: the loading page is only logged.
class DefaultLoadingPopup : public ILoadingPopup {
public:
    void Show() override;
    void Hide() override;
};
