#pragma once

class DpiValue;

// Told the adapted canvas values when it registers with DpiSystem.
class IDpiObserver {
public:
    virtual ~IDpiObserver() = default;
    virtual void UpdateDPI(const DpiValue& value, bool sameAsSafeArea) = 0;
};
