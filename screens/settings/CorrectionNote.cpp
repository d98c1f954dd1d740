/*
 * Moves a pooled note by elapsed time and tells the calibration page when it lands. The page's
 * Tick takes a Ready note and calls ResetNote, Update then feeds the frame time to Step, and the
 * arrival raises the page's hit event and makes the note Ready again. MyStatus carries this cycle:
 * Step moves a note only in Normal, and the page restarts it only from Ready.
 */
#include "screens/settings/CorrectionNote.h"

#include "core/assets/eBundle.h"
#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "screens/settings/MainUI_CorrectionPage.h"
#include "screens/settings/services/SettingsScreenServices.h"
#include "widgets/screen/ScreenArt.h"
#include "widgets/screen/ScreenLayout.h"

float CorrectionNote::StartHeight(float fallSpeedLv) {
    // The fall time is fixed, so a higher start means a faster fall: level 3 gives (3 - 1) * 200 +
    // 500 = 900.
    return (fallSpeedLv - 1.0f) * 500.0f * 0.4f + 500.0f;
}

void CorrectionNote::Awake() {
    MyTransform = &GetGameObject().GetTransform();
    if (MyStatus == Status::Ready)
        GetGameObject().SetActive(false);
}

void CorrectionNote::ResetNote() {
    StartPos.y = StartHeight(SettingsScreenServices::RhythmSettings()->FallSpeedLv());
    GetGameObject().GetTransform().SetLocalPosition({StartPos.x, StartPos.y, StartPos.z});
    // Set before the activation below, because Awake hides a note that is still Ready.
    MyStatus = Status::Normal;
    HitTime = 0.0f;
    GetGameObject().SetActive(true);
    if (NoteSprite) {
        // A fade left from the previous fall would fight the new one over the alpha.
        engine::Tweens::Kill(NoteSprite.Get());
        engine::Color color = NoteSprite->GetColor();
        color.a = 0.0f;
        NoteSprite->SetColor(color);
        engine::ui::UiTweens::FadeTo(*NoteSprite, 1.0f, FadeInSeconds);
    }
}

void CorrectionNote::CloseNote() {
    MyStatus = Status::Ready;
    GetGameObject().SetActive(false);
}

void CorrectionNote::Update() {
    Step(engine::Time::DeltaTime());
}

void CorrectionNote::Step(float deltaTime) {
    if (MyStatus != Status::Normal)
        return;
    HitTime += deltaTime;
    // The height comes from the total time, not from the last height, so frame lengths add no
    // error. The cap at 1 keeps a long frame from carrying the note below the line. From 500,
    // after 0.25 s: 500 + (-200 - 500) * 0.25 = 325.
    const float progress = HitTime < NoteTime ? HitTime / NoteTime : 1.0f;
    GetGameObject().GetTransform().SetLocalPosition(
        {StartPos.x, StartPos.y + (HitLineY - StartPos.y) * progress, StartPos.z});
    if (HitTime >= NoteTime) {
        MainUI_CorrectionPage::OnHitNote();
        CloseNote();
    }
}

void CorrectionNote::RegisterTemplate() {
    engine::Templates::RegisterUI(
        std::string(BundleName(eBundle::ElementUI)), TemplateName, [](engine::GameObject& root) {
            root.GetRectTransform()->SetSizeDelta({220.0f, 70.0f});
            engine::ui::Image& picture = ScreenLayout::Box(root, "NoteSprite", {0.0f, 0.0f}, {220.0f, 70.0f},
                                                           engine::Color{0.98f, 0.62f, 0.18f, 1.0f});
            ScreenLayout::AtlasSprite(picture, ScreenArt::Atlas, ScreenArt::CorrectionNote);
            auto& note = root.AddComponent<CorrectionNote>();
            note.NoteSprite = picture;
        });
}
