/*
 * Turns a save into indented JSON text and back, leaving the work to engine::JsonText.
 */
#include "data/save/store/SaveDocument.h"

std::string SaveDocument::Write(const SaveData& saveData) {
    return engine::JsonText::Write(saveData, engine::JsonStyle::Indented);
}

engine::JsonReadResult<SaveData> SaveDocument::Read(std::string_view text) {
    return engine::JsonText::Read<SaveData>(text);
}
