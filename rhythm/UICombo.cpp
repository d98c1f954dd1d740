/*
 * Keeps the worst grade so far, turns each judged hit into counter text, label and colour, and
 * animates the pop and the break burst. ComboSet takes a hit: it lowers the worst grade, then
 * restarts the pop or, when the count is zero, hands over to ComboClear. Update advances both
 * animations from two timers in which a negative value means idle. The component sits on the root,
 * with counter and burst as children, so hiding either leaves Update running.
 */
#include "rhythm/UICombo.h"

#include <cmath>
#include <numbers>

#include "anim/UIAnimation.h"
#include "core/localization/LocalizationManager.h"
#include "engine/base/Time.h"
#include "rhythm/MGSysteam.h"
#include "rhythm/NoteArt.h"
#include "ui/flow/FlowLayout.h"

namespace {

constexpr float ReleaseTime = 0.3f;
const engine::Color White{1.0f, 1.0f, 1.0f, 1.0f};
const engine::Color BreakColor{1.0f, 0.45f, 0.35f, 0.9f};

}  // namespace

void UICombo::Start() {
    BuildGradeStrings();
    SetLabelColor(AllPerfectColor);
}

void UICombo::BuildGradeStrings() {
    for (int i = 0; i < 5; ++i) {
        const std::string text =
            LocalizationManager::GetTranslation(LocalizationTable::MainGame, "Grade" + std::to_string(i));
        GradeString[static_cast<size_t>(i)] = text;
        GradeStringFC[static_cast<size_t>(i)] = "◁" + text + "▷";
        GradeStringAP[static_cast<size_t>(i)] = "◁" + text + "▷";
    }
    // Only grade 4 gets filled arrows. The loop gave it hollow ones like the rest, so this line
    // has to follow it.
    GradeStringAP[4] = "◀" + LocalizationManager::GetTranslation(LocalizationTable::MainGame, "Grade4") + "▶";
}

void UICombo::SetLabelColor(engine::Color color) {
    if (UI_GradeText)
        UI_GradeText->SetColor(color);
}

void UICombo::ComboSet(int HitGrade) {
    if (HitGrade < 0 || HitGrade > 4)
        return;
    // Here the worst grade can only go down. From 4, a hit of 2 makes it 2 with AllGreatColor; a
    // later 3 changes neither, and its label reads GradeStringFC[3].
    if (HitGrade < AllGrade && AllGrade >= 1 && AllGrade <= 4) {
        AllGrade = HitGrade;
        switch (AllGrade) {
            case 0:
                SetLabelColor(White);
                break;
            case 1:
                SetLabelColor(AllGoodColor);
                break;
            case 2:
                SetLabelColor(AllGreatColor);
                break;
            default:
                SetLabelColor(AllPerfectColor);
                break;
        }
    }
    // The count is read here, not advanced, so the caller must have updated it for this hit first.
    const int combo = MGSysteam::Combo();
    if (ComboText)
        ComboText->SetText(std::to_string(combo));
    if (combo > 0) {
        if (ComboObj && !ComboObj->ActiveSelf())
            ComboObj->SetActive(true);
        if (UI_GradeText) {
            const size_t grade = static_cast<size_t>(HitGrade);
            if (AllGrade >= 1 && AllGrade <= 3)
                UI_GradeText->SetText(GradeStringFC[grade]);
            else if (AllGrade == 0)
                UI_GradeText->SetText(GradeString[grade]);
            else
                UI_GradeText->SetText(GradeStringAP[grade]);
        }
        popTime_ = 0.0f;
        return;
    }
    // A zero count with the counter already hidden does nothing, so a row of misses plays one
    // burst.
    if (Showing())
        ComboClear();
}

void UICombo::ComboClear() {
    ComboColse();
    if (FX_Particle_Break) {
        FX_Particle_Break->GetGameObject().SetActive(true);
        breakTime_ = 0.0f;
    }
}

// Hides a running combo without the burst that ComboClear plays.
void UICombo::ComboEnd() {
    if (MGSysteam::Combo() > 0)
        ComboColse();
}

void UICombo::ComboColse() {
    // Stops the pop and restores scale one before hiding, so the counter does not reappear at a
    // size left mid-pop.
    popTime_ = -1.0f;
    if (ComboObj) {
        ComboObj->GetTransform().SetLocalScale(engine::Vector3::One());
        ComboObj->SetActive(false);
    }
}

void UICombo::AllPerfectReset() {
    AllGrade = 4;
    SetLabelColor(AllPerfectColor);
}

void UICombo::Update() {
    const float dt = engine::Time::DeltaTime();
    if (popTime_ >= 0.0f && ComboObj) {
        // Out-sine press to 1.2 over half the pop time, then the click-1 release back to 1.
        popTime_ += dt;
        const float press = PopTime / 2.0f;
        float scale = 1.0f;
        if (popTime_ < press) {
            // With PopRate 1.2 and a press of 0.1 s, 0.05 s gives 1 + 0.2 * sin(45 degrees), about
            // 1.14.
            scale = 1.0f + (PopRate - 1.0f) * std::sin(popTime_ / press * std::numbers::pi_v<float> / 2.0f);
        } else if (popTime_ < press + ReleaseTime) {
            scale = UIAnimation::EaseClick1(PopRate, 1.0f, (popTime_ - press) / ReleaseTime);
        } else {
            // Past 0.4 s in all, scale is still the 1 set above, so the last write leaves the
            // counter at rest size.
            popTime_ = -1.0f;
        }
        ComboObj->GetTransform().SetLocalScale({scale, scale, 1.0f});
    }
    if (breakTime_ >= 0.0f && FX_Particle_Break) {
        breakTime_ += dt;
        const float t = std::min(breakTime_ / BreakTime, 1.0f);
        // Grows from 1 to 2.5 while alpha falls from 0.9 to 0: at 0.175 s, t is 0.5, scale 1.75
        // and alpha 0.45.
        const float scale = 1.0f + 1.5f * t;
        FX_Particle_Break->GetGameObject().GetTransform().SetLocalScale({scale, scale, 1.0f});
        FX_Particle_Break->SetAlpha(BreakColor.a * (1.0f - t));
        if (t >= 1.0f) {
            breakTime_ = -1.0f;
            FX_Particle_Break->GetGameObject().SetActive(false);
        }
    }
}

UICombo& UICombo::Build(engine::GameObject& parent) {
    engine::GameObject& root = FlowLayout::Node("UI_Combo", parent, {0, 330}, {600, 260});
    engine::GameObject& counter = FlowLayout::Node("ComboObj", root, {0, 0}, {600, 260});
    const engine::Color none{0, 0, 0, 0};
    NoteArt::Dress(FlowLayout::Panel("Plate", counter, {0, 20}, {560, 194}, none), "StageComboPlate");
    NoteArt::Dress(FlowLayout::Panel("LabelStrip", counter, {0, -90}, {460, 76}, none), "StageComboLabel");
    engine::ui::Text& number = FlowLayout::Label("ComboText", counter, {0, 20}, {600, 170}, "0", 150, White);
    engine::ui::Text& grade = FlowLayout::Label("UI_GradeText", counter, {0, -90}, {600, 70}, "", 48, White);
    engine::ui::Image& burst = FlowLayout::Panel("FX_Particle_Break", root, {0, 0}, {260, 260}, BreakColor);
    NoteArt::Dress(burst, "StageComboBreak", {}, BreakColor);
    counter.SetActive(false);
    burst.GetGameObject().SetActive(false);
    UICombo& combo = root.AddComponent<UICombo>();
    combo.ComboObj = counter;
    combo.ComboText = number;
    combo.UI_GradeText = grade;
    combo.FX_Particle_Break = burst;
    return combo;
}
