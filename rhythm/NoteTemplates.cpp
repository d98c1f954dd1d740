/*
 * Gives the play stage's templates their names and ties each name to the builder that fills its
 * root object. Register joins the two halves: the name functions choose a base name for a note
 * kind, Styled adds the style number, and the result is registered in one group together with a
 * callable. Code that asks for a styled template must form its name with the same style number
 * that was current when Register ran.
 */
#include "rhythm/NoteTemplates.h"

#include <array>

#include "core/settings/MGSetting.h"
#include "engine/core/Templates.h"
#include "rhythm/NoteFXSystem.h"
#include "rhythm/NoteTemplateBuilders.h"

// Appends the number without a separator or padding: base "Note/FallNoteA" with style 2 gives
// "Note/FallNoteA2".
std::string NoteTemplates::Styled(std::string_view base, int style) {
    return std::string(base) + std::to_string(style);
}

// A null result must be checked before it goes to Styled, since a string_view cannot be built from
// a null pointer.
const char* NoteTemplates::WordTemplate(NoteType type) {
    switch (type) {
        case NoteType::DragNote:
            return WordDragNote;
        case NoteType::Normal:
            return WordNote;
        case NoteType::Double:
            return WordEXNote;
        case NoteType::ArrowNote:
            return WordArrowNote;
        case NoteType::HoldNote:
            return WordHoldNote;
        case NoteType::BigNote:
            return WordBigNote;
        default:
            return nullptr;
    }
}

const char* NoteTemplates::FallTemplate(NoteType type) {
    switch (type) {
        case NoteType::DragNote:
            return FallDragNote;
        case NoteType::Normal:
            return FallNoteA;
        case NoteType::Double:
            return FallEXNote;
        case NoteType::ArrowNote:
            return FallArrowNote;
        case NoteType::HoldNote:
            return FallHoldNote;
        case NoteType::BigNote:
            return FallBigNote;
        default:
            return nullptr;
    }
}

void NoteTemplates::Register() {
    using engine::Templates;
    using B = NoteTemplateBuilders;
    // Read once for the whole registration. After a change of style the new names exist only when
    // Register has run again.
    const int style = MGSetting::NoteStyle();
    // Every kind listed here has a case in both WordTemplate and FallTemplate, so the loop never
    // passes null to Styled. A kind added here needs its two cases first.
    static constexpr std::array<NoteType, 6> Kinds{NoteType::Normal,    NoteType::Double,
                                                   NoteType::BigNote,   NoteType::DragNote,
                                                   NoteType::ArrowNote, NoteType::HoldNote};
    for (NoteType kind : Kinds) {
        // The lambda captures kind by value because it is called after this loop's variable is
        // gone.
        Templates::Register(Group, Styled(WordTemplate(kind), style),
                            [kind](engine::GameObject& root) { B::WordNote(root, kind); });
        Templates::Register(Group, Styled(FallTemplate(kind), style),
                            [kind](engine::GameObject& root) { B::FallNote(root, kind); });
    }
    Templates::Register(Group, Styled(WordBgNote, style), B::BackgroundWord);
    Templates::Register(Group, Styled(MainTipPiont, style), B::MainGuide);
    Templates::Register(Group, Styled(TipPiontObj, style), B::FreeGuide);
    // Unqualified, CheckArea is the name constant of NoteTemplates; B::CheckArea is the builder
    // function. This name and the ones after it carry no style number.
    Templates::Register(Group, CheckArea, B::CheckArea);
    Templates::Register(Group, BigWordObj, B::BigWord);
    Templates::Register(Group, FullComboBrim, B::FullCombo);
    for (int grade = 0; grade < 4; ++grade) {
        // The same index selects the path and the row of the grade table in GradeEffect, so both
        // must keep the order from Good at 0 to Perfect+ at 3.
        Templates::Register(Group, NoteFXSystem::NoteFXPaths[static_cast<size_t>(grade)],
                            [grade](engine::GameObject& root) { B::GradeEffect(root, grade, false); });
        Templates::Register(Group, NoteFXSystem::FallNoteFXPaths[static_cast<size_t>(grade)],
                            [grade](engine::GameObject& root) { B::GradeEffect(root, grade, true); });
    }
    Templates::Register(Group, NoteFXSystem::NoteFXArrowPaths[0],
                        [](engine::GameObject& root) { B::ArrowEffect(root, false); });
    Templates::Register(Group, NoteFXSystem::FallNoteFXArrowPaths[0],
                        [](engine::GameObject& root) { B::ArrowEffect(root, true); });
    // The first flag selects the large effect and the second the falling variant, which gives the
    // four combinations registered from here on.
    Templates::Register(Group, NoteFXSystem::PerfectPMaxPath,
                        [](engine::GameObject& root) { B::SingleEffect(root, true, false); });
    Templates::Register(Group, NoteFXSystem::PerfectPMinPath,
                        [](engine::GameObject& root) { B::SingleEffect(root, false, false); });
    Templates::Register(Group, NoteFXSystem::FallPerfectPMaxPath,
                        [](engine::GameObject& root) { B::SingleEffect(root, true, true); });
    Templates::Register(Group, NoteFXSystem::FallPerfectPMinPath,
                        [](engine::GameObject& root) { B::SingleEffect(root, false, true); });
}
