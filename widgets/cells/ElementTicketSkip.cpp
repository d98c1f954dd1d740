/*
 * Formats a duration as a negative amount, then floats it up, fades it out and returns the object
 * to its pool. SetData starts the animation itself, so the object must be in place before that
 * call and should not be used once the sequence has completed.
 */
#include "widgets/cells/ElementTicketSkip.h"

#include "core/localization/LocalizationManager.h"
#include "core/pool/PoolSystem.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/UiTweens.h"

namespace {
// 7 becomes "07", while 12 stays "12".
std::string TwoDigits(int value) {
    return (value <= 9 ? "0" : "") + std::to_string(value);
}
}  // namespace

void ElementTicketSkip::Awake() {
    // Taken before any fade, so ShowAnimate can restore the label's own colour on every reuse.
    if (engine::ui::Text* label = TextTime.Get())
        BaseColor = label->GetColor();
}

void ElementTicketSkip::SetData(int totalSecond) {
    SetData(engine::TimeSpan::FromSeconds(totalSecond));
}

void ElementTicketSkip::SetData(engine::TimeSpan span) {
    TimeSpanCD = span;
    Days = TwoDigits(span.Days());
    Hours = TwoDigits(span.Hours());
    Minutes = TwoDigits(span.Minutes());
    Seconds = TwoDigits(span.Seconds());
    std::string text;
    // The largest nonzero unit picks the format, and smaller ones are dropped: 3700 seconds is 1 h
    // 1 min 40 s and uses hours "01" and minutes "01". A zero span leaves the text empty.
    if (span.Days() >= 1)
        text = "-" + LocalizationManager::GetTranslation("UI", "Format_DH", {Days, Hours});
    else if (span.Hours() >= 1)
        text = "-" + LocalizationManager::GetTranslation("UI", "Format_HM", {Hours, Minutes});
    else if (span.Minutes() >= 1)
        text = "-" + LocalizationManager::GetTranslation("UI", "Format_MS", {Minutes, Seconds});
    else if (span.Seconds() >= 1)
        text = "-" + LocalizationManager::GetTranslation("UI", "Format_S", {Seconds});
    if (engine::ui::Text* label = TextTime.Get())
        label->SetText(text);
    ShowAnimate();
}

void ElementTicketSkip::ShowAnimate() {
    engine::ui::Text* label = TextTime.Get();
    engine::RectTransform* rect = RectTransformThis.Get();
    if (label == nullptr || rect == nullptr)
        return;
    // The last run ended at alpha 0, so a pooled label would otherwise start invisible.
    label->SetColor(BaseColor);
    const engine::Vector2 start = rect->AnchoredPosition();
    // The steps run one after the other: 0.5 s of rising at a constant x, then 0.5 s of fading.
    engine::Sequence::Create()
        .Append(engine::ui::UiTweens::AnchorPositionTo(*rect, {start.x, RiseToY}, StepSeconds))
        .Append(engine::ui::UiTweens::FadeTo(*label, 0.0f, StepSeconds))
        .OnComplete([this] { PoolSystem::Recover(eBundle::ElementUI, *this); })
        .SetTarget(Lifetime());
}
