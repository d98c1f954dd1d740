#pragma once

#include "engine/ui/Text.h"
#include "rhythm/ShowNoteGroup.h"

// A character slot of the show-note display: placed and sized by the screen shape, mirrored on the
// right half, with an optional line of speech.
class ShowNoteGroup_Role : public ShowNoteGroup {
public:
    engine::ObjRef<engine::ui::Text> TextDialogue;

    ShowNoteGroup_Role() = default;
    ShowNoteGroup_Role(engine::ui::Image& picture, engine::ui::Text* dialogue);

    void ShowSet(const GameNoteData& N) override;
    void DataUpdate(float NowTime) override;

private:
    void SetSpeechShown(bool shown);
};
