#pragma once

#include <string>
#include <string_view>

#include "rhythm/NoteKinds.h"

// The templates of the play stage's own objects: the word and falling notes of every kind, the
// background word, the guide markers, the hit effects, the touch area with its play field, the big
// word and the full-combo effect. All live in one template group.
//
// The note and guide names carry the note style's number at the end (style 1: "Note/WordNoteA1");
// the others have none.
struct NoteTemplates {
    static constexpr const char* Group = "BRIMGame";

    // Styled names (Styled(base, MGSetting::NoteStyle())).
    static constexpr const char* WordNote = "Note/WordNoteA";
    static constexpr const char* WordEXNote = "Note/WordEXNote";
    static constexpr const char* WordBigNote = "Note/WordBigNote";
    static constexpr const char* WordDragNote = "Note/WordDragNote";
    static constexpr const char* WordArrowNote = "Note/WordArrowNote";
    static constexpr const char* WordHoldNote = "Note/WordHoldNote";
    static constexpr const char* WordBgNote = "Note/WordBgNote";
    static constexpr const char* MainTipPiont = "TipPiont/MainTipPiont";
    static constexpr const char* TipPiontObj = "TipPiont/TipPiontObj";
    static constexpr const char* FallNoteA = "Note/FallNoteA";
    static constexpr const char* FallEXNote = "Note/FallEXNote";
    static constexpr const char* FallBigNote = "Note/FallBigNote";
    static constexpr const char* FallDragNote = "Note/FallDragNote";
    static constexpr const char* FallArrowNote = "Note/FallArrowNote";
    static constexpr const char* FallHoldNote = "Note/FallHoldNote";

    // Unstyled names.
    // The touch area (CheckArea_Word) with the play-field collider on PlayFieldLayer and one drag
    // trigger area (CheckArea_Word_Drag).
    static constexpr const char* CheckArea = "Stage/CheckArea";
    // GameBigWord with its text labels and its pictures ("a1" ... "a3").
    static constexpr const char* BigWordObj = "Stage/BigWordObj";
    // FullComboObj_Brim with its effect and its two sounds.
    static constexpr const char* FullComboBrim = "Stage/FullComboBrim";

    // The layer of the play-field collider that touches are cast against.
    static constexpr int PlayFieldLayer = 6;

    // "<base><style>".
    static std::string Styled(std::string_view base, int style);
    // The template base of a word or falling note kind; null for a kind that has none.
    static const char* WordTemplate(NoteType type);
    static const char* FallTemplate(NoteType type);

    // Registers every template of the group (replacing earlier ones). Start-up calls it once; calling
    // it again is harmless.
    static void Register();
};
