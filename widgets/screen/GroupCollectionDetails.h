#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "ui/station/eUIStatus.h"

// The music-coin breakdown of the play just finished, opened from the top bar's tip button.
class GroupCollectionDetails : public engine::Behaviour {
public:
    static constexpr float FadeSeconds = 0.5f;

    eUIStatus Status = eUIStatus::Hide;
    engine::ObjRef<engine::ui::CanvasGroup> Root;
    engine::ObjRef<engine::ui::Text> TextClear;
    engine::ObjRef<engine::ui::Text> TextRank;
    engine::ObjRef<engine::ui::Text> TextFullcombo;
    engine::ObjRef<engine::ui::Text> TextSkillBonus;
    engine::ObjRef<engine::ui::Text> TextTotal;
    engine::ObjRef<engine::GameObject> SkillDetails;
    engine::ObjRef<engine::ui::Text> SkillTitle;
    engine::ObjRef<engine::ui::Text> SkillInfo;
    engine::ObjRef<engine::GameObject> SkillAchieved;

    // The five figures of the current play, then the music-skill line.
    void SetData();
    void SkillDetailsSet();
    // Opens (nothing while shown): active, Wait, 0.5 s, Show; the panel fades in meanwhile.
    void Show();
    // Only while shown: Wait, fade out over 0.5 s, then Hide.
    void HideAction();
    // At once: Hide, inactive.
    void Hide();

protected:
    void Awake() override;
};
