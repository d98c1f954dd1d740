#pragma once

// Screen-aspect adaptation.
// Implemented by ui/ (DpiSystem), registered in CoreServices at start-up.
class IDpiSystem {
public:
    virtual ~IDpiSystem() = default;
    // Classifies the screen into its aspect bucket and fills the adapted values.
    virtual void SetDPI() = 0;
};
