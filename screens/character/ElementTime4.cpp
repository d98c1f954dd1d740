/*
 * Shows a running work's remaining time as text above a bar that grows with the elapsed share, or
 * a state word in place of the time. ShowRemaining derives the seconds left from the clock and
 * feeds both bar and text; nothing here runs by itself, so the caller repeats the call to keep the
 * display moving. The timer and the waiting look both set the label size and the clock icon, so
 * one instance can switch between them.
 */
#include "screens/character/ElementTime4.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/localization/LocalizationGameManager.h"
#include "core/localization/LocalizationManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "widgets/screen/ScreenLayout.h"

ElementTime4& ElementTime4::Build(engine::GameObject& parent, const char* name, engine::Vector2 position) {
    using L = ScreenLayout;
    engine::GameObject& node = L::Node(parent, name, position, {340.0f, 60.0f});
    auto& time = node.AddComponent<ElementTime4>();
    engine::ui::Image& icon = L::Box(node, "ObjectTimeIcon", {-140.0f, 0.0f}, {40.0f, 40.0f}, L::Title);
    L::AtlasSprite(icon, "ScreenAtlas", "Icon_Clock");
    time.ObjectTimeIcon = &icon.GetGameObject();
    engine::ui::Image& track = L::Box(node, "SliderTime", {30.0f, -24.0f}, {164.0f, 10.0f}, L::Ink);
    engine::ui::Image& fill =
        L::Box(track.GetGameObject(), "Fill", {-80.0f, 0.0f}, {0.0f, 6.0f}, {0.40f, 0.80f, 1.0f, 1.0f});
    fill.GetGameObject().GetRectTransform()->SetPivot({0.0f, 0.5f});
    time.SliderFill = fill.GetGameObject().GetRectTransform();
    time.TextTime = &L::Label(node, "TextTime", {30.0f, 4.0f}, time.Size_Timer, 30);
    return time;
}

bool ElementTime4::ShowRemaining(int totalSecond, engine::DateTime end) {
    // Measured against UTC now, so `end` has to be a UTC time as well.
    const double left = (end - engine::DateTime::UtcNow()).TotalSeconds();
    // Nothing is redrawn once the time is over; the last text and bar stay until the caller acts
    // on the false.
    if (left <= 0.0)
        return false;
    SetSlider(totalSecond, static_cast<int>(left));
    // The fraction is cut off: with 0.4 seconds left the display gets 0, yet the result is still
    // true.
    SetData(static_cast<int>(left));
    return true;
}

void ElementTime4::SetSlider(int maxSecond, int remainSecond) {
    sliderMax_ = static_cast<float>(maxSecond);
    // The bar holds the elapsed time, not the rest: 600 seconds with 450 left give 150, a share of
    // 0.25 and, at a SliderWidth of 160, a fill of 40. A total of 0 or less skips the division and
    // empties the bar.
    sliderValue_ = static_cast<float>(maxSecond - remainSecond);
    const float share = maxSecond <= 0 ? 0.0f : std::clamp(sliderValue_ / sliderMax_, 0.0f, 1.0f);
    if (SliderFill)
        SliderFill->SetSizeDelta({SliderWidth * share, SliderFill->SizeDelta().y});
}

void ElementTime4::SetData(int totalSecond) {
    SizeText(Size_Timer);
    if (ObjectTimeIcon)
        ObjectTimeIcon->SetActive(true);
    // Size and icon are already set at this point, so the dashes for a negative time also appear
    // in the timer look.
    if (totalSecond < 0) {
        SetNull();
        return;
    }
    SetString(LocalizationGameManager::GetTimeFormat(totalSecond));
}

void ElementTime4::SetData(engine::TimeSpan span) {
    const double seconds = std::trunc(span.TotalSeconds());
    constexpr double Low = std::numeric_limits<int>::min();
    constexpr double High = std::numeric_limits<int>::max();
    // Limited while still a double, because casting a value outside the range of int is undefined
    // behaviour.
    SetData(static_cast<int>(std::fmax(Low, std::fmin(High, seconds))));
}

void ElementTime4::SetNull() {
    SetString("-----");
}

void ElementTime4::SetString(const std::string& s) {
    if (TextTime)
        TextTime->SetText(s);
}

void ElementTime4::SetWaitChallenge(int taskFinish) {
    SizeText(Size_WaitChallenge);
    if (taskFinish == -1)
        SetString(LocalizationManager::GetTranslation(LocalizationTable::UI, "Fail"));
    else if (taskFinish == 1)
        SetString(LocalizationManager::GetTranslation(LocalizationTable::UI, "Success"));
    else if (taskFinish == 0)
        SetString(LocalizationManager::GetTranslation(LocalizationTable::UI, "WorkState_WaitChallenge"));
    if (ObjectTimeIcon)
        ObjectTimeIcon->SetActive(false);
}

void ElementTime4::SizeText(engine::Vector2 size) {
    if (TextTime)
        TextTime->GetGameObject().GetRectTransform()->SetSizeDelta(size);
}
