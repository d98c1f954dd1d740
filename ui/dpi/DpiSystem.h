#pragma once

#include <map>
#include <vector>

#include "core/base/Singleton.h"
#include "ui/dpi/DpiValue.h"
#include "ui/dpi/IDpiObserver.h"
#include "ui/dpi/eDPI.h"

// Sorts the screen's shape into one of seven aspect buckets and derives the reference resolution of
// the UI canvases and a camera size from it; tells its observers (the UI station).
class DpiSystem : public Singleton<DpiSystem> {
public:
    // Classifies the screen (engine::Platform's screen size) and fills the static state; notifies nobody.
    static void SetDPI();
    // The same for a given screen size in pixels (tests, the map editor).
    static void SetDPI(int screenWidth, int screenHeight);
    static eDPI NowDPI();
    // The table entry of NowDPI (not the adapted value). Only after the first SetDPI.
    static const DpiValue& GetDpiValue();
    // The screen's safe area is the whole screen.
    static bool IsSameSafe();
    // long / short rounded to 2 decimals (halves to even), x 100.
    static float Proportion();
    static bool IsNaturalDpi();
    // The adapted values handed to observers.
    static const DpiValue& NDpiValue();
    static const std::map<eDPI, DpiValue>& DpiValues();

    // Appends (once) and at once calls UpdateDPI(NDpiValue, IsSameSafe).
    void Register(IDpiObserver& observer);
    void UnRegister(IDpiObserver& observer);
    void Notify(const DpiValue& value);

    // Static state back to its initial values (engine resets call it too).
    static void Reset();

private:
    std::vector<IDpiObserver*> DpiObservers;
};
