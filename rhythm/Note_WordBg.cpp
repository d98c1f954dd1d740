/*
 * Runs a background word on two clocks. ShowWord resets and shows the object, then NoteUpdate
 * counts note time up to the word's moment and hands over by setting hitIn_. From there Update
 * counts engine time, first hitIn_ and then goneIn_, and finally unlists and hides the word.
 */
#include "rhythm/Note_WordBg.h"

#include <algorithm>

#include "engine/base/Time.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/WorldText.h"
#include "rhythm/MGControlSystem.h"
#include "rhythm/MGSysteam.h"
#include "rhythm/NoteField.h"
#include "rhythm/Note_Word2.h"

namespace {

constexpr float GoneAfterHit = 1.0f;

}  // namespace

void Note_WordBg::Awake() {
    if (WordText != nullptr) {
        WordOrgColor = WordText->GetColor();
        WordOrgScale = WordText->GetTransform().LocalScale();
    }
    GetGameObject().SetActive(false);
}

void Note_WordBg::Start() {
    NoteTime = MGSysteam::NoteDelayTime(NoteMoveType::WordNote);
}

void Note_WordBg::ShowWord(const std::string& word, float holdTime) {
    MyStatus = Status::Normal;
    HitTime = 0.0f;
    HoldTime = holdTime;
    // Read again for each word, because the object is reused and Start does not run again.
    NoteTime = MGSysteam::NoteDelayTime(NoteMoveType::WordNote);
    hitIn_ = -1.0f;
    goneIn_ = -1.0f;
    if (WordText != nullptr) {
        WordText->SetColor(WordOrgColor);
        WordText->GetTransform().SetLocalScale(WordOrgScale);
    }
    GetGameObject().SetActive(true);
    if (WordText != nullptr) {
        WordText->SetText(word);
        WordText->SetFontSize(Note_Word2::FontSizeOf(word, true));
    }
    if (NoteAnimator != nullptr)
        NoteAnimator->Play("TextIn");
}

void Note_WordBg::NoteUpdate() {
    if (MyStatus != Status::Normal)
        return;
    HitTime += MGControlSystem::Instance().NoteDeltaTime;
    if (HitTime >= NoteTime) {
        MyStatus = Status::Death;
        // A negative hold is raised to 0, since a negative hitIn_ means "not running" and the word
        // would stay on screen.
        hitIn_ = std::max(0.0f, HoldTime);
    }
}

void Note_WordBg::Update() {
    const float seconds = engine::Time::DeltaTime();
    if (hitIn_ >= 0.0f) {
        hitIn_ -= seconds;
        if (hitIn_ < 0.0f) {
            if (NoteAnimator != nullptr)
                NoteAnimator->Play("TextHit");
            goneIn_ = GoneAfterHit;
        }
        // Leaves before the second countdown, so the frame that plays "TextHit" does not also
        // shorten the full GoneAfterHit second.
        return;
    }
    if (goneIn_ >= 0.0f) {
        goneIn_ -= seconds;
        if (goneIn_ < 0.0f) {
            RemoveFromList();
            GetGameObject().SetActive(false);
        }
    }
}

void Note_WordBg::RemoveFromList() {
    if (field_ != nullptr)
        field_->RemoveBgNote(*this);
}

void Note_WordBg::Close() {
    hitIn_ = -1.0f;
    goneIn_ = -1.0f;
    RemoveFromList();
    GetGameObject().SetActive(false);
}
