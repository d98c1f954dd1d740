#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "rhythm/HoldLookNote.h"

namespace engine {
class Animator;
class ParticleSystem;
class WorldText;
}  // namespace engine
class FilledSpriteRenderer;

// The lyric word note of the play field: it stands still where the stage put it, announces itself
// with an approach circle that shrinks onto it, shows its word (or a dot) and is judged as a tap,
// EX, arrow, drag or hold note. One template per kind (NoteTemplates::WordTemplate).
//
// The stage places the object at its origin plus the row's Pos, sets isLinke and calls RestNote with
// the row; OnEndEvent is called once when the note ends (the stage closes a link line with it).
class Note_Word2 : public HoldLookNote {
public:
    using NoteEndEvent = std::function<void()>;

    engine::Vector3 NoteOrgScale = engine::Vector3::One();
    // Drag template: the stage turns each drag note toward the next one.
    bool LookNextNote = false;
    bool isWord = false;
    engine::WorldText* WordText = nullptr;
    // States "TextDef", "TextHit", "TextOut".
    engine::Animator* WordAnimator = nullptr;
    engine::Color WordOrgColor = engine::Color::White();
    engine::Color WordHitColor = engine::Color::White();
    engine::Vector3 WordOrgScale = engine::Vector3::One();
    engine::Transform* TipCircle = nullptr;
    engine::SpriteRenderer* TipCircleSpriteRenderer = nullptr;
    engine::Vector3 TipCircleOrgScale = engine::Vector3::One();
    engine::SpriteRenderer* NotePoint = nullptr;
    bool UseNotePoint = false;
    FilledSpriteRenderer* HoldTip = nullptr;
    std::vector<std::shared_ptr<const engine::Sprite>> HoldTipSprite;
    engine::Transform* HoldBar = nullptr;
    engine::GameObject* HoldBar2 = nullptr;
    float NoteDelayTime = 0.5f;
    float AutoCheckTime = 1.0f;
    NoteEndEvent OnEndEvent;

    // Colour of a word hit better than Good, by effect style.
    static engine::Color HitColorOf(int fxStyle);
    // Font size of a word by its length in UTF-16 units (background words: `background`).
    static int FontSizeOf(const std::string& word, bool background = false);

    void NoteZoomOut() override;
    void HoldLineUpdate() override;
    void HoldNoteAction() override;
    void NoteInitSet() override;
    void RestNote(const GameNoteData& row) override;
    void RestNoteSet() override;
    void NoteUpdate() override;
    void DelNote(int FXID) override;
    void DelNote_action(int FXID) override;
    void NotePause() override;
    void NoteResume() override;

    // The approach circle's scale factor for a time difference (1 at the note's time, at most 5).
    static float CircleScale(float checkTime, float noteTime);

protected:
    void Awake() override;
    void StepLooks(float seconds) override;

private:
    // The hold tip and the note picture take the hold look.
    void SetHoldLook(engine::Color color) override;
    void SetWordAlpha(float alpha);

    NoteTween<float> circleAlpha_;
    NoteTween<engine::Vector3> holdPulse_;
    NoteTween<float> wordAlpha_;
    NoteTween<float> pointAlpha_;
    NoteTween<float> ringAlpha_;
};
