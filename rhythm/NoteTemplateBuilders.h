#pragma once

#include "rhythm/NoteKinds.h"

namespace engine {
class GameObject;
}

// The builders of the play field's templates (NoteTemplates::Register registers them).
struct NoteTemplateBuilders {
    static void WordNote(engine::GameObject& root, NoteType kind);
    static void FallNote(engine::GameObject& root, NoteType kind);
    static void BackgroundWord(engine::GameObject& root);
    static void MainGuide(engine::GameObject& root);
    static void FreeGuide(engine::GameObject& root);
    static void CheckArea(engine::GameObject& root);
    static void BigWord(engine::GameObject& root);
    static void FullCombo(engine::GameObject& root);
    // Effect index 0 Good ... 3 Perfect+ of a word or falling grade effect.
    static void GradeEffect(engine::GameObject& root, int grade, bool falling);
    static void ArrowEffect(engine::GameObject& root, bool falling);
    static void SingleEffect(engine::GameObject& root, bool large, bool falling);
};
