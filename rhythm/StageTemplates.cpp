/*
 * Registers a builder for each stage object under one group name, so that the stage can create
 * them by template name. The builders only run the objects' own Build functions, after stretching
 * the root for the panels that fill their parent. Register has to run before the first of these
 * templates is used.
 */
#include "rhythm/StageTemplates.h"

#include "core/settings/MGSetting.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "rhythm/DoubleLine.h"
#include "rhythm/FullComboObjA.h"
#include "rhythm/FullComboObjB.h"
#include "rhythm/GroupConditionRateGame.h"
#include "rhythm/NoteTemplates.h"
#include "rhythm/UICombo.h"
#include "rhythm/UIPauseOptionObj.h"
#include "rhythm/UIReadyObj.h"

namespace {

const engine::Color FullComboColor{0.15f, 0.55f, 0.95f, 0.55f};
const engine::Color AllPerfectWords{1.0f, 0.92f, 0.35f, 1.0f};

// Anchors in opposite corners with a zero size delta make the rectangle as large as its parent,
// and it follows when the parent is resized. A root without a RectTransform is left alone.
void Stretch(engine::GameObject& root) {
    if (engine::RectTransform* rect = root.GetRectTransform()) {
        rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect->SetSizeDelta({0.0f, 0.0f});
    }
}

}  // namespace

void StageTemplates::Register() {
    // The note style is read now and becomes part of the template's name, so a later change of
    // style needs another Register before the new name exists.
    engine::Templates::Register(Group, NoteTemplates::Styled(DoubleLine, MGSetting::NoteStyle()),
                                [](engine::GameObject& root) { DoubleLine::Build(root); });
    engine::Templates::RegisterUI(Group, ReadyPanel, [](engine::GameObject& root) {
        Stretch(root);
        UIReadyObj::Build(root);
    });
    engine::Templates::RegisterUI(Group, PausePanel, [](engine::GameObject& root) {
        Stretch(root);
        UIPauseOptionObj::Build(root);
    });
    engine::Templates::RegisterUI(Group, ComboCounter, [](engine::GameObject& root) {
        Stretch(root);
        UICombo::Build(root);
    });
    engine::Templates::RegisterUI(Group, FullComboBanner, [](engine::GameObject& root) {
        Stretch(root);
        FullComboObjA::Build(root, "fullComboObjFC", {"FULL", "COM", "BO", "!"}, FullComboColor);
    });
    engine::Templates::RegisterUI(Group, ConditionPanel, [](engine::GameObject& root) {
        Stretch(root);
        GroupConditionRateGame::Build(root);
    });
    // A world object has no parent rectangle to fill, so this one uses the plain Register and is
    // not stretched.
    engine::Templates::Register(Group, AllPerfectBanner, [](engine::GameObject& root) {
        FullComboObjB::Build(root, "fullComboObjAP", {"ALL", "PER", "FECT", "!"}, AllPerfectWords);
    });
}
