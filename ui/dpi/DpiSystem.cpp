/*
 * Turns a screen size into an aspect bucket, canvas resolution and camera size. SetDPI computes
 * the long-to-short ratio, picks a bucket and stores the results in one static DpiState, which the
 * static getters read. Observers belong to the DpiSystem instance: Register tells a newcomer the
 * stored value at once, while Notify passes on whatever value its caller gives. SetDPI should run
 * before observers register, as they are otherwise told the initial values.
 */
#include "ui/dpi/DpiSystem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/FrameHooks.h"
#include "engine/base/Log.h"
#include "engine/base/Platform.h"

namespace {

struct DpiState {
    eDPI nowDPI = eDPI::None;
    float proportion = 0.0f;
    DpiValue nDpiValue{9.6f, 1080.0f, 1920.0f};
    bool isNaturalDpi = true;
};

DpiState& State() {
    static DpiState state;
    static const bool resetRegistered = [] {
        // Registered once, on the first call of State. Reset assigns into the same object, so
        // references handed out by NDpiValue stay valid and show the initial values.
        engine::FrameHooks::AddResetHook([] { state = DpiState{}; });
        return true;
    }();
    (void)resetRegistered;
    return state;
}

// long / short rounded to two decimals (halves to even), x 100. Rounding the hundredths directly keeps
// the result a whole number, so the bucket bounds compare exactly.
float ProportionOf(int width, int height) {
    const float longSide = static_cast<float>(std::max(width, height));
    const float shortSide = static_cast<float>(std::min(width, height));
    const float ratio = longSide / shortSide;
    return static_cast<float>(std::nearbyint(static_cast<double>(ratio) * 100.0));
}

// The ranges overlap, so the order of the tests decides: the first upper bound that fits wins.
// 1920x1080 gives 178 and stops at 189 (16:9); 2400x1080 gives 222 and stops at 225 (DPI_195_90).
// 233 and above fall through to 21:9.
eDPI BucketOf(float p) {
    if (p <= 141.0f)
        return eDPI::DPI_4_3;
    if (p > 133.0f && p <= 155.0f)
        return eDPI::DPI_3_2;
    if (p > 150.0f && p <= 169.0f)
        return eDPI::DPI_16_10;
    if (p > 160.0f && p <= 189.0f)
        return eDPI::DPI_16_9;
    if (p > 178.0f && p <= 208.0f)
        return eDPI::DPI_18_9;
    if (p > 200.0f && p <= 225.0f)
        return eDPI::DPI_195_90;
    if (p > 217.0f && p < 233.0f)
        return eDPI::DPI_195_90;
    return eDPI::DPI_21_9;
}

}  // namespace

const std::map<eDPI, DpiValue>& DpiSystem::DpiValues() {
    static const std::map<eDPI, DpiValue> values{
        {eDPI::DPI_4_3, DpiValue(9.6f, 1440.0f, 1920.0f)},
        {eDPI::DPI_3_2, DpiValue(9.6f, 1280.0f, 1920.0f)},
        {eDPI::DPI_16_10, DpiValue(9.6f, 1200.0f, 1920.0f)},
        {eDPI::DPI_16_9, DpiValue(9.6f, 1080.0f, 1920.0f)},
        {eDPI::DPI_18_9, DpiValue(11.5f, 1150.0f, 2300.0f)},
        {eDPI::DPI_195_90, DpiValue(11.7f, 1080.0f, 2340.0f)},
        {eDPI::DPI_21_9, DpiValue(13.43f, 1150.0f, 2686.0f)},
    };
    return values;
}

void DpiSystem::SetDPI() {
    SetDPI(engine::Platform::ScreenWidth(), engine::Platform::ScreenHeight());
}

void DpiSystem::SetDPI(int screenWidth, int screenHeight) {
    if (screenWidth <= 0 || screenHeight <= 0) {
        engine::Log::Warning("DpiSystem: screen size " + std::to_string(screenWidth) + "x" +
                             std::to_string(screenHeight) + " is not usable; 1920x1080 assumed");
        // Both sides are replaced even if just one is bad, which keeps the divisions below away
        // from zero and the ratio a true 16:9.
        screenWidth = 1920;
        screenHeight = 1080;
    }
    DpiState& state = State();
    state.proportion = ProportionOf(screenWidth, screenHeight);
    state.nowDPI = BucketOf(state.proportion);
    const float width = static_cast<float>(screenWidth);
    const float height = static_cast<float>(screenHeight);
    switch (state.nowDPI) {
        case eDPI::DPI_4_3:
        case eDPI::DPI_3_2:
        case eDPI::DPI_16_10:
            // Only one axis is adapted in each branch. 1024x768 gives 1920 / 1.333 = 1440 for x.
            state.nDpiValue.Resolutions.x = 1920.0f / (width / height);
            break;
        default:
            // 2340x1080 gives 1080 / 0.4615 = 2340 for y.
            state.nDpiValue.Resolutions.y = 1080.0f / (height / width);
            break;
    }
    state.nDpiValue.CameraSize = DpiValues().at(state.nowDPI).CameraSize;
    // The enum's number is the bucket's nominal ratio. 2400x1080 lies 5 away from 217 and is not
    // natural; 2340x1080 rounds to 217 and is.
    state.isNaturalDpi = std::fabs(state.proportion - static_cast<float>(state.nowDPI)) < 2.0f;
}

eDPI DpiSystem::NowDPI() {
    return State().nowDPI;
}

const DpiValue& DpiSystem::GetDpiValue() {
    const auto& values = DpiValues();
    // None has no table entry, so the lookup fails until SetDPI has chosen a bucket.
    auto found = values.find(State().nowDPI);
    if (found != values.end())
        return found->second;
    engine::Log::Warning("DpiSystem: GetDpiValue before SetDPI; the 16:9 values are used");
    return values.at(eDPI::DPI_16_9);
}

bool DpiSystem::IsSameSafe() {
    const engine::Rect safe = engine::Platform::SafeArea();
    // Compares sizes only; the position of the safe area plays no part.
    return safe.width == static_cast<float>(engine::Platform::ScreenWidth()) &&
           safe.height == static_cast<float>(engine::Platform::ScreenHeight());
}

float DpiSystem::Proportion() {
    return State().proportion;
}

bool DpiSystem::IsNaturalDpi() {
    return State().isNaturalDpi;
}

const DpiValue& DpiSystem::NDpiValue() {
    return State().nDpiValue;
}

void DpiSystem::Register(IDpiObserver& observer) {
    // Observers are told apart by address and kept as plain pointers, so one must unregister
    // before it is destroyed.
    if (std::find(DpiObservers.begin(), DpiObservers.end(), &observer) != DpiObservers.end())
        return;
    DpiObservers.push_back(&observer);
    observer.UpdateDPI(NDpiValue(), IsSameSafe());
}

void DpiSystem::UnRegister(IDpiObserver& observer) {
    std::erase(DpiObservers, &observer);
}

void DpiSystem::Notify(const DpiValue& value) {
    // A copy: an observer may register or leave while it is told.
    const std::vector<IDpiObserver*> observers = DpiObservers;
    const bool sameSafe = IsSameSafe();
    for (IDpiObserver* observer : observers)
        observer->UpdateDPI(value, sameSafe);
}

void DpiSystem::Reset() {
    State() = DpiState{};
}
