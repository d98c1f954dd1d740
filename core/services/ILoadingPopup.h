#pragma once

// The full-page loading popup shown around moves into and out of the island map.
// Implemented by ui/ (PopupUI_Loading through UIStation), registered in CoreServices at start-up.
class ILoadingPopup {
public:
    virtual ~ILoadingPopup() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};
