#include "rhythm/NoteTemplates.h"

std::string NoteTemplates::Styled(std::string_view base, int style) {
    return std::string(base) + std::to_string(style);
}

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

void NoteTemplates::Register() {}
