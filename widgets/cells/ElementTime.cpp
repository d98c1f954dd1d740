/*
 * Turns a count of seconds or a time span into label text; both fills end in SetString, which does
 * nothing while the label reference is empty.
 */
#include "widgets/cells/ElementTime.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "core/localization/LocalizationGameManager.h"

void ElementTime::SetData(int totalSecond) {
    if (totalSecond < 0) {
        SetNull();
        return;
    }
    SetString(LocalizationGameManager::GetTimeFormat(totalSecond));
}

void ElementTime::SetData(engine::TimeSpan span) {
    const double seconds = std::trunc(span.TotalSeconds());
    constexpr double Low = std::numeric_limits<int32_t>::min();
    constexpr double High = std::numeric_limits<int32_t>::max();
    // Clamped before the cast, since converting a double outside int's range is undefined. A span
    // of -0.5 s has become 0 and shows as a time, while -1.5 s gives the hyphens.
    SetData(static_cast<int>(std::fmax(Low, std::fmin(High, seconds))));
}

void ElementTime::SetNull() {
    SetString("------");
}

void ElementTime::SetString(const std::string& s) {
    if (engine::ui::Text* label = TextTime.Get())
        label->SetText(s);
}
