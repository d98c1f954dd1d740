#pragma once

// The templates of the stage's own objects: the link line (styled like the notes, "Note/DoubleLine1")
// and the panels and banners of the game scene. All live in one template group.
struct StageTemplates {
    static constexpr const char* Group = "BRIMStage";

    // Styled (NoteTemplates::Styled with MGSetting::NoteStyle()).
    static constexpr const char* DoubleLine = "Note/DoubleLine";

    // UI roots (built under the parent they are cloned into).
    static constexpr const char* ReadyPanel = "Stage/UIReadyObj";
    static constexpr const char* PausePanel = "Stage/UIPauseOptionObj";
    static constexpr const char* ComboCounter = "Stage/UICombo";
    static constexpr const char* FullComboBanner = "Stage/FullComboObjA";
    static constexpr const char* ConditionPanel = "Stage/GroupConditionRateGame";
    // A world object of the play field.
    static constexpr const char* AllPerfectBanner = "Stage/FullComboObjB";

    // Registers (or replaces) every template of the group.
    static void Register();
};
