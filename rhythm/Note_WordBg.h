#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "rhythm/BackgroundWord.h"

class NoteField;

namespace engine {
class Animator;
class WorldText;
}  // namespace engine

// A background lyric word: not judged; it shows a word ("TextIn"), keeps it for its hold time after
// the word's moment, plays "TextHit" and goes. It wakes up hidden; the stage places the object,
// gives it its note field and calls ShowWord, then appends it to the field's ActiveBgNoteList. Free
// again when inactive.
class Note_WordBg : public engine::Behaviour, public BackgroundWord {
public:
    engine::WorldText* WordText = nullptr;
    // States "TextIn", "TextHit".
    engine::Animator* NoteAnimator = nullptr;
    engine::Color WordOrgColor = engine::Color::White();
    engine::Vector3 WordOrgScale = engine::Vector3::One();
    float NoteTime = 1.0f;
    float HitTime = 0.0f;
    float HoldTime = 0.0f;
    engine::Vector3 StartPos{0.0f, 0.0f, 150.0f};

    // The field that lists the word while it shows.
    void SetField(NoteField* field) { field_ = field; }
    void ShowWord(const std::string& word, float holdTime);
    void NoteUpdate() override;
    // Stops the word's sequence, takes it off its field's list and hides it.
    void Close();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void RemoveFromList();

    // The hit sequence: seconds until "TextHit", then until the word goes (negative: not running).
    NoteField* field_ = nullptr;
    float hitIn_ = -1.0f;
    float goneIn_ = -1.0f;
};
